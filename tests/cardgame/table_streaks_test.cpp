#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "cardgame/display/streak_effect.h"
#include "cardgame/display/streaks_counter_view.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_streaks.h"
#include "core/access/access_enums.h"
#include "engine/scene/node.h"
#include "table_fixture.h"

namespace peaks::testing {
namespace {

struct FlyListener : engine::Object {
    int arrivals = 0;
    void OnArrived() { ++arrivals; }
};

class StreakCounterTest : public TableTest {
protected:
    StreakEffect* Streak() { return NewEffect<StreakEffect>(EffectType::Streak); }
    StreaksCounterView* Counter() const { return view->Streaks(); }
};

TEST_F(StreakCounterTest, ValuesPlayTheirSoundAndABrokenRunPlaysTheReset) {
    struct Case {
        int before, value;
        const char* sound;
    };
    const Case cases[] = {{0, 3, "sc_streak_3"}, {2, 0, "sc_streak_reset"}, {0, 0, nullptr}, {4, 7, "sc_streak_5"}};
    for (const Case& c : cases) {
        Counter()->SetStreakValue(c.before);
        bridge.sounds.clear();
        Streak()->SetStreak(c.value, false);
        EXPECT_FALSE(view->Effects()->HasAliveEffects()) << c.value;
        EXPECT_EQ(Counter()->CurrentStreak, c.value);
        if (c.sound) {
            EXPECT_EQ(bridge.sounds, std::vector<std::string>{c.sound}) << c.value;
        } else {
            EXPECT_TRUE(bridge.sounds.empty());
        }
    }
    // The counter's lamps follow the value.
    Counter()->SetStreakValue(2);
    EXPECT_TRUE(Counter()->GetNode()->Find("Pips/Pip2/On")->ActiveSelf());
    EXPECT_FALSE(Counter()->GetNode()->Find("Pips/Pip3/On")->ActiveSelf());
}

// A claim holds the logic until the counter's claim animation has played to its end.
TEST_F(StreakCounterTest, AClaimWaitsForTheCountersAnimation) {
    auto* claim = Streak();
    claim->SetStreak(0, true);
    EXPECT_EQ(bridge.Played("sc_streak_5"), 1);
    EXPECT_TRUE(view->Effects()->Playing());
    Frames(10);
    EXPECT_TRUE(view->Effects()->Playing());
    EXPECT_TRUE(RunUntilCalm(3));
    EXPECT_TRUE(claim->IsDead());
}

// A second claim while the first one's animation plays: the first is completed at once, so no
// effect waits for an animation that the second has taken over.
TEST_F(StreakCounterTest, ASecondClaimCompletesThePendingOne) {
    auto* first = Streak();
    first->SetStreak(0, true);
    Frames(5);
    auto* second = Streak();
    second->SetStreak(0, true);
    EXPECT_TRUE(first->IsDead());
    EXPECT_EQ(view->Effects()->NumCriticalEffects(), 1);
    EXPECT_TRUE(RunUntilCalm(3));
    EXPECT_FALSE(view->Effects()->HasAliveEffects());
}

// A level left during a claim: the counter forgets the claim, and the animation's end that still
// comes finds nothing to call.
TEST_F(StreakCounterTest, ResetForgetsAPendingClaim) {
    auto* claim = Streak();
    claim->SetStreak(0, true);
    Frames(3);
    view->Clear();
    EXPECT_FALSE(Counter()->HasPendingClaim());
    // The effect object goes back into use for something else before the animation ends.
    auto* next = Streak();
    next->SetStreak(2, false);
    EXPECT_NO_THROW(Counter()->OnStreakRewardAnimComplete());
    EXPECT_NO_THROW(Frames(80));
    EXPECT_FALSE(view->Effects()->Playing());
}

// The key leaves at 0.2 s and the ticket at 0.7 s; the report comes once, as the ticket lands.
TEST_F(StreakCounterTest, CurrencyIconsFlyOneAfterAnotherAndReportOnce) {
    Streak()->SetRewardType(StreakRewardType::Card, CurrencyType::Keys, CurrencyType::FortuneTickets);
    ASSERT_EQ(Counter()->Animators.size(), 2u);
    FlyListener listener;
    auto* claim = Streak();
    claim->OnCurrencyFlyCompleteListeners.Add(&listener, &FlyListener::OnArrived);
    claim->SetStreak(0, true);
    int frames = 0;
    while (listener.arrivals == 0 && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 1.35f, kFrame + 0.001f);
    Frames(100);
    EXPECT_EQ(listener.arrivals, 1);
}

// Once a currency icon has flown to the vault it is back on the counter for the next claim, and a
// level left while it flies puts it back there too.
TEST_F(StreakCounterTest, CurrencyIconsComeBackToTheCounter) {
    engine::Node* key = Counter()->CurrencyKeyIcon;
    ASSERT_TRUE(key);
    const glm::vec3 home = key->LocalPosition();
    for (bool leave : {false, true}) {
        Streak()->SetRewardType(StreakRewardType::Card, CurrencyType::Keys, CurrencyType::None);
        Streak()->SetStreak(0, true);
        Frames(leave ? 25 : 100);
        if (leave) view->Clear();
        Frames(5);
        EXPECT_TRUE(key->ActiveInHierarchy()) << leave;
        EXPECT_FLOAT_EQ(key->LocalScale().x, 1.0f) << leave;
        EXPECT_NEAR(glm::distance(key->LocalPosition(), home), 0.0f, 1e-4f) << leave;
        Counter()->OnStreakRewardAnimComplete();
        Frames(5);
    }
}

// The counter holds one lamp for each card of the run that pays, so it is full exactly when the
// streak is claimed: five by default, the level's own length, and one fewer with the plane.
TEST_F(StreakCounterTest, TheLampsAreTheCardsOfTheRunThatPays) {
    struct Case {
        const char* streak_settings;
        bool plane;
        int lamps;
    };
    const Case cases[] = {{"", false, 5},
                          {R"("StreakSettings": {"MaxStreakNumber": 6},)", false, 6},
                          {"", true, 4},
                          {R"("StreakSettings": {"MaxStreakNumber": 6},)", true, 5}};
    for (const Case& c : cases) {
        if (field) field->Clear();
        view->Clear();
        Build("{" + std::string(c.streak_settings) + kTablePeak.substr(1));
        ASSERT_TRUE(RunUntilCalm());
        if (c.plane) {
            field->Streaks->AddModifier(-1);
            field->Streaks->PlayBoosterEffect();
        }
        ASSERT_EQ(field->Streaks->CurrentMaxStreak(), c.lamps);
        engine::Node* pips = Counter()->GetNode()->Find("Pips");
        std::vector<engine::Node*> shown;
        for (size_t k = 0; k < pips->ChildCount(); ++k)
            if (pips->Child(k)->ActiveSelf()) shown.push_back(pips->Child(k));
        ASSERT_EQ(static_cast<int>(shown.size()), c.lamps) << c.streak_settings << c.plane;
        // In order along the counter's row, centred where the usual five stand.
        for (size_t k = 1; k < shown.size(); ++k)
            EXPECT_GT(shown[k]->LocalPosition().x, shown[k - 1]->LocalPosition().x + 0.3f) << c.lamps;
        EXPECT_NEAR(shown.front()->LocalPosition().x + shown.back()->LocalPosition().x, 2 * -0.56f, 1e-4f);
        // One card short of the claim every lamp but the last is lit; the next card claims.
        field->Streaks->SetEnabled(true);
        field->Streaks->SetStreak(c.lamps - 1);
        for (size_t k = 0; k < shown.size(); ++k)
            EXPECT_EQ(shown[k]->Find("On")->ActiveSelf(), static_cast<int>(k) < c.lamps - 1) << c.lamps << " " << k;
        field->Streaks->AddStreak();
        EXPECT_EQ(Counter()->CurrentStreak, 0);
        EXPECT_TRUE(RunUntilCalm());
    }
}

} // namespace
} // namespace peaks::testing
