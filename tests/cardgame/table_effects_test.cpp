#include <gtest/gtest.h>

#include <stdexcept>

#include "cardgame/display/booster_effects.h"
#include "cardgame/display/booster_views.h"
#include "cardgame/display/card_state_effects.h"
#include "cardgame/display/effect.h"
#include "cardgame/logic/field_lottery.h"
#include "table_fixture.h"

namespace peaks::testing {
namespace {

struct Counter : engine::Object {
    int count = 0;
    void On(Effect*) { ++count; }
};

// The plane releases the logic at 0.85 s and completes at 2.43 s: one effect shows both ends of
// the critical count.
TEST_F(TableTest, EarlyReleaseThenCompletionCountEachEffectOnce) {
    auto* plane = NewEffect<PlaneBoosterEffect>(EffectType::PlaneBooster);
    plane->Start();
    EXPECT_TRUE(view->Effects()->Playing());
    int frames = FramesUntilCalm();
    EXPECT_NEAR(frames * kFrame, 0.85f, kFrame + 0.001f);
    EXPECT_TRUE(view->Effects()->HasAliveEffects());
    for (int i = 0; i < 120 && view->Effects()->HasAliveEffects(); ++i) Frame();
    EXPECT_FALSE(view->Effects()->HasAliveEffects());
    EXPECT_EQ(view->Effects()->NumCriticalEffects(), 0);
    EXPECT_TRUE(plane->IsDead());
    // The next plane is the same object out of the shared pool.
    EXPECT_EQ(view->Effects()->Create(EffectType::PlaneBooster), plane);
}

// The joker pair keeps its 3.25 s for two jokers, and waits for the last trail when there are
// so many that it is still flying then.
TEST_F(TableTest, TheJokerPairWaitsForItsLastTrail) {
    Build(kTablePeak);
    ASSERT_TRUE(RunUntilCalm());
    const std::vector<Card*> two{BoardCard(0), BoardCard(1)};
    std::vector<Card*> many;
    for (int i = 0; i < 6; ++i)
        for (size_t k = 0; k < 3; ++k) many.push_back(BoardCard(k));
    for (const auto& [targets, seconds] : {std::pair{two, 3.25f}, std::pair{many, 17 * 0.1f + 1.25f + 0.6f}}) {
        NewEffect<DoubleJokerBoosterEffect>(EffectType::DoubleJokerBooster)->Start(targets);
        int frames = 0;
        for (; frames < 400 && view->Effects()->HasAliveEffects(); ++frames) Frame();
        EXPECT_NEAR(frames * kFrame, seconds, kFrame + 0.001f) << targets.size() << " targets";
    }
}

// The pre-match boosters' views show only while their effects play: a level left halfway hides
// them with the rest.
TEST_F(TableTest, LeavingHidesTheBoostersInFlight) {
    Build(kTablePeak);
    ASSERT_TRUE(RunUntilCalm());
    NewEffect<PlaneBoosterEffect>(EffectType::PlaneBooster)->Start();
    NewEffect<PeekBoosterEffect>(EffectType::PeekBooster)->Start();
    const std::vector<Card*> targets{BoardCard(0), BoardCard(1)};
    NewEffect<DoubleJokerBoosterEffect>(EffectType::DoubleJokerBooster)->Start(targets);
    Frames(30);
    const std::vector<engine::Node*> boosters{view->GetPlaneBoosterView()->GetNode(),
                                              view->GetPeekBoosterView()->GetNode(),
                                              view->GetDoubleJokerBoosterView()->GetNode()};
    for (engine::Node* node : boosters) ASSERT_TRUE(node->ActiveSelf()) << node->Name();
    field->Clear();
    for (engine::Node* node : boosters) EXPECT_FALSE(node->ActiveSelf()) << node->Name();
}

TEST_F(TableTest, UnknownTypesAndSecondKillsAreRefused) {
    EXPECT_THROW(view->Effects()->Create(EffectType::CardMatch), std::out_of_range);
    auto* effect = NewEffect<CardRevealEffect>(EffectType::CardReveal);
    effect->Kill();
    try {
        effect->Kill();
        FAIL() << "a second kill passed";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "ActView already Killed. CardRevealEffect");
    }
    EXPECT_EQ(view->Effects()->NumEffectsTotal(), 0);
}

// Leaving the level drops the effects in flight: the logic is let go at once, no continuation
// runs, and an owner that still holds one sees it gone instead of killing it a second time.
TEST_F(TableTest, ClearDropsEffectsWithoutListenersAndOwnersSeeThemGone) {
    Build(kTablePeak);
    Frames(5);
    ASSERT_TRUE(view->Effects()->Playing());
    Counter completions;
    for (Effect* effect : view->Effects()->Effects()) effect->OnCompleteListeners.Add(&completions, &Counter::On);
    engine::Ref<Effect> held = view->Effects()->Effects().front();
    field->Clear();
    EXPECT_FALSE(view->Effects()->Playing());
    EXPECT_FALSE(view->Effects()->HasAliveEffects());
    EXPECT_FALSE(held);
    Frames(120);
    EXPECT_EQ(completions.count, 0);
    EXPECT_TRUE(view->Views()->Views().Size() == 0);
}

// A refused click plays while the player leaves: the card's own clear meets a dropped effect.
TEST_F(TableTest, LeavingDuringAFakeMatchRaisesNothing) {
    Build(kTablePeak);
    ASSERT_TRUE(RunUntilCalm());
    BoardCard(2)->PlayFakeMatchEffect();
    Frames(10);
    ASSERT_TRUE(view->Effects()->Playing());
    EXPECT_NO_THROW(field->Clear());
    field.reset();
}

// The draw pile settles into place only once the lottery ticket has flown in and let the deal go
// on: the two never move at once.
TEST_F(TableTest, TheDrawPileSettlesAfterTheLotteryTicketHasLanded) {
    level = SolitaireLevelData::Load(kTablePeak);
    field = std::make_unique<Field>(nullptr, view, &bridge);
    field->Lottery->SetSpawnFlag(true);
    field->Logic->ConstructField(level, 7, 0.5f, 0.5f, false);
    bool ticket_seen = false;
    for (int i = 0; i < 600 && view->Effects()->Playing(); ++i) {
        bool ticket_flying = false;
        bool pile_moving = false;
        for (Effect* effect : view->Effects()->Effects()) {
            if (effect->Type() == EffectType::LotteryTicketCreate && !effect->CompletedCritical()) ticket_flying = true;
            if (effect->Type() == EffectType::CardMove) pile_moving = true;
        }
        ticket_seen = ticket_seen || ticket_flying;
        ASSERT_FALSE(ticket_flying && pile_moving) << "frame " << i;
        Frame();
    }
    EXPECT_TRUE(ticket_seen);
}

} // namespace
} // namespace peaks::testing
