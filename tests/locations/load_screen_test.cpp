/*
 * Drives a real load screen inside a locations manager and checks its bar, its percentage line,
 * its sign and the fate of its object when the game moves on. The set-up puts the screen's object
 * into the scene by hand, lets the screen take it up and then hands the screen to the manager, so
 * a fixture test begins standing on it. Tests report progress, step the clock with Run and read
 * the outcome from the drawn width, the label, the sign's alpha and a counter of completions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/dummy_location.h"
#include "locations/effects/location_switch_effect.h"
#include "locations/load_screen.h"
#include "locations/locations_fixture.h"
#include "ui/popups/popup.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::LoadScreen;
using peaks::LocationId;

struct Counter : engine::Object {
    int calls = 0;
    void Hit() { ++calls; }
};

// A load screen whose object the start-up scene already holds: a bar 5.6 units long.
class LoadScreenTest : public test::LocationsTest {
protected:
    static constexpr float kBarWidth = 5.6f;

    // The percentage line reads the game's texts.
    void SetUp() override {
        peaks::Game::Build();
        LocationsTest::SetUp();
        // The object and its children have to stand in the scene before CheckCreated below, which
        // must leave the screen created without a switch having run.
        engine::Node* object = scene_->Root()->CreateChild(LoadScreen::ObjectName);
        auto* bar = object->CreateChild("Bar")->AddComponent<engine::SpriteRenderer>();
        bar->SetMode(engine::SpriteRenderer::DrawMode::Sliced);
        bar->SetSize({kBarWidth, 0.34f});
        bar_ = bar;
        label_ = object->CreateChild("ProgressText")->AddComponent<engine::WorldText>();
        sign_ = object->CreateChild(LoadScreen::SignName)->AddComponent<engine::SpriteRenderer>();
        screen_ = static_cast<LoadScreen*>(manager_->FindOrCreate(LocationId::LoadScreen));
        // Attached before the screen is started, so that an early completion would be counted too.
        screen_->OnCompleteListeners.Add(&complete_, &Counter::Hit);
        screen_->CheckCreated();
        ASSERT_TRUE(screen_->Created());
        manager_->StartFromCreatedLoadScreen(screen_);
    }
    void TearDown() override {
        LocationsTest::TearDown();
        peaks::Game::Teardown();
    }
    // Works back from the drawn width to the filled share: a width of MinX, the empty bar, gives 0
    // and the full 5.6 gives 1.
    float Shown() const {
        return (bar_->Size().x - peaks::LoadScreenBar::MinX) / (kBarWidth - peaks::LoadScreenBar::MinX);
    }

    LoadScreen* screen_ = nullptr;
    engine::SpriteRenderer* bar_ = nullptr;
    engine::WorldText* label_ = nullptr;
    engine::SpriteRenderer* sign_ = nullptr;
    Counter complete_;
};

// An open popup that is never shown: it only counts.
struct Blocker : peaks::Popup {
    void OnBlackScreenClick() override {}
    void OnBackClick() override {}
};

// The save choice opens over the load screen: the sign at the top goes while it stands there, and
// comes back when it has gone.
TEST_F(LoadScreenTest, TheSignStepsBackWhileAPopupStandsOverTheScreen) {
    Run(0.5f);
    EXPECT_FLOAT_EQ(sign_->GetColor().a, 1.0f);
    peaks::Game::Popups().CreateToOpen("Blocker", [] { return std::unique_ptr<peaks::Popup>(new Blocker()); });
    // Ten frames more than the fade lasts, so that it has ended even if it begins a little late.
    Run(LoadScreen::SignFadeDuration + 0.1f);
    EXPECT_FLOAT_EQ(sign_->GetColor().a, 0.0f);
    peaks::Game::Popups().DecCountOpened();
    Run(LoadScreen::SignFadeDuration + 0.1f);
    EXPECT_FLOAT_EQ(sign_->GetColor().a, 1.0f);
}

TEST_F(LoadScreenTest, ObjectFromTheSceneIsShownAtOnceAndDestroyedOnLeaving) {
    EXPECT_EQ(manager_->Current(), screen_);
    EXPECT_EQ(manager_->Effect(), nullptr);
    EXPECT_EQ(screen_->GameObject()->Name(), "LoadScreen");
    EXPECT_EQ(screen_->EnterCounts, 1);
    EXPECT_FLOAT_EQ(bar_->Size().x, peaks::LoadScreenBar::MinX) << "a new bar starts empty";
    EXPECT_FALSE(screen_->GameObject()->FindDeep("ProgressText")->ActiveSelf());

    // A Ref can still be asked through Valid after the node is gone; a plain pointer kept across
    // the switch would dangle.
    engine::Ref<engine::Node> object = screen_->GameObject();
    manager_->Goto(LocationId::Au18);
    EXPECT_EQ(manager_->Effect()->Type, peaks::LocationSwitchEffectType::BlackScreen);
    Run(1);
    EXPECT_EQ(manager_->GetCurrentLocationId(), LocationId::Au18);
    EXPECT_FALSE(object.Valid());
    EXPECT_EQ(screen_->GameObject(), nullptr);
    EXPECT_EQ(screen_->Bar(), nullptr);
}

TEST_F(LoadScreenTest, BarCreepsBetweenReportsAndFillsFastToEachReport) {
    Run(1);
    EXPECT_GT(Shown(), 0.0f) << "the slow fill runs from the start";
    EXPECT_LT(Shown(), 0.05f);
    // The time to a report depends on what is already filled: had the creep reached 0.02, the rest
    // would take (0.5 - 0.02) × 2 = 0.96 s, past the check at 0.9 s and within the one at 1.0 s.
    screen_->GotoProgress(0.5f);
    Run(0.9f);
    EXPECT_LT(screen_->Bar()->Progress(), 0.49f) << "(0.5 - fill) × 2 s, nearly a second";
    Run(0.1f);
    EXPECT_NEAR(screen_->Bar()->Progress(), 0.5f, 0.01f);
    EXPECT_EQ(complete_.calls, 0);
    screen_->GotoProgress(0.3f);
    const float held = screen_->Bar()->Progress();
    Run(1);
    EXPECT_FLOAT_EQ(screen_->Bar()->Progress(), held) << "a lower report holds the bar";
    Run(30);
    EXPECT_EQ(complete_.calls, 0) << "only a full bar completes";
}

TEST_F(LoadScreenTest, FullProgressFillsTheBarAndCompletesOnce) {
    struct Case {
        bool text;
        float seconds; // from an empty bar
    };
    for (const Case c : {Case{false, 2.0f}, Case{true, 0.1f}}) {
        SCOPED_TRACE(c.text ? "with the percentage" : "bar only");
        // Both cases share one screen, so the bar and the counter go back to zero. The text case
        // has to come second, as nothing here turns the percentage off again.
        screen_->SetProgress(0);
        if (c.text) screen_->EnableLoadText();
        complete_.calls = 0;
        screen_->GotoProgress(1);
        // Looks 0.03 s before the expected end and 0.02 s after it: at 1.97 s and 2.02 s for the
        // bar alone, at 0.07 s and 0.12 s with the text.
        Run(c.seconds - 0.03f);
        EXPECT_EQ(complete_.calls, 0);
        Run(0.05f);
        EXPECT_EQ(complete_.calls, 1);
        EXPECT_FLOAT_EQ(bar_->Size().x, kBarWidth);
        Run(5);
        EXPECT_EQ(complete_.calls, 1);
    }
    EXPECT_TRUE(screen_->GameObject()->FindDeep("ProgressText")->ActiveSelf());
}

TEST(LoadScreenPercent, RoundsUpOnTheDecimalDigits) {
    // 0.37 is the delicate case: the nearest float lies slightly above it, so rounding up its
    // exact product with 100 would give 38.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"}, {0.37f, "37"}, {0.371f, "38"}, {0.999f, "100"}, {1.0f, "100"}, {0.5f, "50"}, {0.0001f, "1"},
    };
    for (const auto& [progress, shown] : cases) EXPECT_EQ(LoadScreen::Percent(progress), shown) << progress;
}

TEST_F(LoadScreenTest, PercentageTextFollowsTheReports) {
    peaks::Game::Texts().Read(
        R"({"List":[{"Id":"DownloadContentProgressBar_Status","Text":"Loading [percent]%, [percent] of 100"}]})");
    screen_->EnableLoadText();
    // No frame runs before the label is read: the text follows the report itself, not the bar on
    // its way there.
    screen_->GotoProgress(0.37f);
    EXPECT_EQ(label_->GetText(), "Loading 37%, 37 of 100");
}

TEST_F(LoadScreenTest, PassThroughGoesOnToTheMapItWasGiven) {
    auto* dummy = static_cast<peaks::DummyLocation*>(manager_->FindOrCreate(LocationId::Dummy));
    dummy->MapLocationId = LocationId::Au19;
    dummy->NextLocationId = LocationId::Au19;
    manager_->Goto(LocationId::Dummy);
    // Long enough for two switches, the one into the pass-through and the one it asks for when it
    // starts.
    Run(5);
    EXPECT_EQ(manager_->GetCurrentLocationId(), LocationId::Au19);
    EXPECT_EQ(manager_->Map(), manager_->FindOrCreate(LocationId::Au19));
}

} // namespace
