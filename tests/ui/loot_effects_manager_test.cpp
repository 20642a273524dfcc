/*
 * Drives the game's shared loot effect queue from adding an effect to its landing, watching the
 * queue, its showing state and the number of input locks. Effects that land on command pin down
 * the bookkeeping when several fly at once, while real ticket flights run on simulated frames to
 * check the timing and the landing point. The queue owns what is added, so the tests keep plain
 * pointers that hold good only until the queue is emptied.
 */
#include "ui/loot_effects_manager.h"

#include "core/game.h"
#include "events/challenge_fortune_wheel.h"
#include "ui/effects/loot_fly_effect.h"
#include "ui/panels/hud/fortune_wheel_panel.h"
#include "ui/panels/panels_list.h"
#include "ui_fixture.h"

namespace {

using peaks::Game;
using peaks::LootEffect;

// An effect that shows when told to and calls back when the test says so.
class HeldEffect : public LootEffect {
public:
    // With can_show false the effect can be queued and loaded but is never told to show, like one
    // whose reason has gone by the time the queue runs.
    explicit HeldEffect(std::string name, bool can_show = true) : LootEffect(std::move(name)), can_show_(can_show) {}
    bool CanShow() const override { return can_show_; }
    // Nothing moves here: the effect counts as showing from this call until Land, however many
    // frames pass between them.
    void Show(Done callback) override {
        IsShowing = true;
        ++shown;
        done_ = std::move(callback);
    }
    std::vector<std::string> GetIdsToLoad() const override { return {"FlyingKeyView"}; }
    // The flag drops before the callback, so whoever is called back already finds this effect
    // finished. The callback is moved into a local first because the call may empty the queue that
    // owns this effect, and a member could go with it while still running.
    void Land() {
        IsShowing = false;
        Done done = std::move(done_);
        done();
    }
    int shown = 0;

private:
    bool can_show_;
    Done done_;
};

class LootEffectsTest : public test::UiTest {
protected:
    // The pointer is taken before the move, which leaves the unique_ptr empty, and keeps the
    // concrete type so that a test can reach Land and shown.
    template <class T>
    T* Queue(std::unique_ptr<T> effect) {
        T* raw = effect.get();
        Game::LootEffects().Add(std::move(effect));
        return raw;
    }
};

// A count of 0 is not yet a reward: the effect stays queued for a later try, and since nothing
// flies the input must not be locked, as no landing would come to release it.
TEST_F(LootEffectsTest, TicketsOfNoCountWaitWithoutLockingTheInput) {
    peaks::ChallengeFortuneWheel wheel;
    Queue(std::make_unique<peaks::FortuneWheelLootEffect>(&wheel, 0));
    Game::LootEffects().TryShowListEffects();
    EXPECT_EQ(Locks(), 0);
    EXPECT_FALSE(Game::LootEffects().IsShowing());
    EXPECT_EQ(Game::LootEffects().Effects.size(), 1u);
    EXPECT_TRUE(Game::LootEffects().HasNotShownEffect<peaks::FortuneWheelLootEffect>());
}

TEST_F(LootEffectsTest, EffectsFlyTogetherAndTheLaterOneReleasesTheInputAndEmptiesTheQueue) {
    HeldEffect* keys = Queue(std::make_unique<HeldEffect>("Keys"));
    HeldEffect* tickets = Queue(std::make_unique<HeldEffect>("Tickets"));
    HeldEffect* ended = Queue(std::make_unique<HeldEffect>("Ended", false));
    // Each kind loads once; the second of a kind joins at once.
    HeldEffect* more_keys = Queue(std::make_unique<HeldEffect>("Keys"));
    // Four effects but three names: the second "Keys" adds no new entry. "Ended" is there too, so
    // loading does not depend on whether an effect can show.
    EXPECT_EQ(Game::LootEffects().LoadedEffectsNames, (std::vector<std::string>{"Keys", "Tickets", "Ended"}));
    EXPECT_EQ(Game::LootEffects().Effects.size(), 4u);

    Game::LootEffects().TryShowListEffects();
    EXPECT_EQ(Locks(), 1) << "locked once for all";
    EXPECT_EQ(keys->shown + tickets->shown + more_keys->shown, 3);
    EXPECT_EQ(ended->shown, 0);
    EXPECT_TRUE(Game::LootEffects().IsShowing());

    // Two of the three flights are down, yet nothing is released or removed: the queue keeps all
    // four entries and the one lock until the last flight lands.
    keys->Land();
    more_keys->Land();
    EXPECT_EQ(Locks(), 1);
    EXPECT_EQ(Game::LootEffects().Effects.size(), 4u);
    tickets->Land();
    EXPECT_EQ(Locks(), 0);
    EXPECT_TRUE(Game::LootEffects().Effects.empty()) << "the effect that could not show goes with the queue";
    Run(0.1f);
}

// The same cycle with a real effect of three tickets: lock and showing state are set within the
// call itself, and two seconds of frames are enough for the landing to clear both.
TEST_F(LootEffectsTest, RealFlightLandsAndCallsBack) {
    peaks::ChallengeFortuneWheel wheel;
    Queue(std::make_unique<peaks::FortuneWheelLootEffect>(&wheel, 3));
    Game::LootEffects().TryShowListEffects();
    EXPECT_TRUE(Game::LootEffects().IsShowing());
    EXPECT_EQ(Locks(), 1);
    Run(2.0f);
    EXPECT_FALSE(Game::LootEffects().IsShowing());
    EXPECT_EQ(Locks(), 0);
    EXPECT_TRUE(Game::LootEffects().Effects.empty());
}

// On the map the loot sets off in the frame after the HUD has slid back in, before the canvas has
// laid the panels out again; the tickets must still land on the wheel's panel as it is drawn.
TEST_F(LootEffectsTest, TicketsLandOnTheWheelsPanelWhereItIsDrawn) {
    // The panel is anchored to the middle of the parent's left edge, so its place on screen comes
    // out of the canvas layout and not from its anchored position alone.
    peaks::ui_res::SetBuilder("FortuneWheelPanel", [](engine::Node* parent) {
        engine::Node* node = parent->CreateChild("FortuneWheelPanel");
        auto* rect = node->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({150, 0});
        return node;
    });
    peaks::ui_res::SetBuilder(peaks::LootFlyEffect::TicketPrefabName, [](engine::Node* parent) {
        engine::Node* node = parent->CreateChild(peaks::LootFlyEffect::TicketPrefabName);
        node->AddComponent<engine::RectTransform>();
        return node;
    });
    peaks::PanelsList list("Map", false);
    auto* panel = list.Add(std::make_unique<peaks::FortuneWheelPanel>());
    list.Open();
    Run(0.3f);
    peaks::ChallengeFortuneWheel wheel;
    wheel.SetPanel(panel);
    // Its rectangle moved since the canvas last laid it out, as a slide's last step leaves it.
    panel->Transform()->SetAnchoredPosition({400, 0});
    Queue(std::make_unique<peaks::FortuneWheelLootEffect>(&wheel, 1));
    Game::LootEffects().TryShowListEffects();
    // At 1.3 seconds the ticket must have reached its target but still be in the loot container,
    // or there would be no node to measure.
    Run(1.3f);
    // The target is read only after a fresh layout, so it is the drawn place of the moved
    // rectangle. A flight aimed at the old place, with x at 150 instead of 400, would miss by far
    // more than the tolerance.
    canvas_->Layout();
    const glm::vec3 target = panel->GetPosition();
    engine::Node* ticket = Game::Interfaces().LootContainer()->Find(peaks::LootFlyEffect::TicketPrefabName);
    ASSERT_TRUE(ticket);
    EXPECT_NEAR(ticket->WorldPosition().x, target.x, 1e-3);
    EXPECT_NEAR(ticket->WorldPosition().y, target.y, 1e-3);
    // Lets the flight run out while the wheel and the panel, both owned by this test, still exist.
    Run(0.5f);
}

} // namespace
