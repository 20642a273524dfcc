/*
 * Checks the random list helpers, the angle and scale maths, and the daily mission counters. The
 * random helpers are tested on inputs where any seed must give the same result, or by replaying
 * the shared Field::Random from a fixed seed. The mission test takes one FieldDailyMissions
 * through an abandoned level, a Clear and a won level, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "cardgame/logic/cardgame_utils.h"
#include "cardgame/logic/field_daily_missions.h"
#include "cardgame/logic/random.h"
#include "field_fixture.h"

namespace peaks {
namespace {

TEST(CardgameUtils, RandomInsertionsAndChoicesKeepTheirPromises) {
    for (int32_t seed = 1; seed <= 20; ++seed) {
        Field::Random().Prepare(seed);
        // With two elements, the one order that leaves neither in its place is the swap, so the
        // result holds for each seed.
        std::vector<int> pair{1, 2};
        Array::ShuffleExceptSelf(pair);
        EXPECT_EQ(pair, (std::vector<int>{2, 1}));

        std::list<int> one{1};
        LinkedListExtension::InsertAfterRandomElement(one, 2);
        EXPECT_EQ(one, (std::list<int>{1, 2}));

        std::list<int> three{1, 2, 3};
        LinkedListExtension::RandomlyInsertBeforeNthElement(three, 1, 9);
        EXPECT_EQ(three, (std::list<int>{1, 9, 2, 3}));

        // Asking for 5 of 3 elements gives all 3, without repeats. Their order is random, hence
        // the sort before comparing.
        std::vector<int> all = LinkedListExtension::TakeRandomElementsControlled(std::vector<int>{1, 2, 3}, 5);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{1, 2, 3}));
    }
    std::list<int> list{1};
    // Index 2 lies beyond a list of one element, which is refused with an exception instead of
    // being clamped.
    EXPECT_THROW(LinkedListExtension::RandomlyInsertBeforeNthElement(list, 2, 0), std::invalid_argument);
}

TEST(CardgameUtils, ControlledDrawsReplayFromTheSeed) {
    auto draw = [] {
        Field::Random().Prepare(11);
        std::vector<int> cards{1, 2, 3, 4, 5, 6, 7, 8};
        Array::ShuffleControlled(cards);
        // One number per index, the last included, then the next draw.
        return std::make_pair(cards, Field::Random().Next());
    };
    auto first = draw();
    EXPECT_EQ(draw(), first);
    // Eight cards use up eight numbers, so the ninth must equal the one drawn after the shuffle. A
    // shuffle that skipped the last index would use seven and shift later draws for the same seed.
    Field::Random().Prepare(11);
    for (int i = 0; i < 8; ++i) Field::Random().Next();
    EXPECT_EQ(Field::Random().Next(), first.second);
}

TEST(CardgameUtils, AnglesAndScales) {
    EXPECT_FLOAT_EQ(Angles::ClampAngle(-90.0f), 270.0f);
    // Two full turns come off: 725 - 720 = 5.
    EXPECT_FLOAT_EQ(Angles::ClampAngle(725.0f), 5.0f);
    EXPECT_FLOAT_EQ(Angles::ClampAngle(0.0f), 0.0f);
    // 5 lies halfway through 0..10, so the result lies halfway through 100..200.
    EXPECT_FLOAT_EQ(Floats::ScaleTo(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(Floats::ScaleTo(20.0f, 0.0f, 10.0f, 0.0f, 1.0f), 2.0f); // no clamping
    // Equal limits leave one possible angle, 90 degrees, which points straight up. The cosine of a
    // float 90 degrees is not exactly zero, hence the tolerance.
    glm::vec2 v = RandomVector2::GetRandomVector2(90.0f, 90.0f);
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
}

TEST(DailyMissions, ALevelNotWonReportsBoosterUsesAndStreaksButNoCards) {
    testing::RecordingBridge bridge;
    Field field(nullptr, nullptr, &bridge);
    FieldDailyMissions& missions = *field.DailyMissions;
    Card card;
    card.Rank = CardRank::Ace;
    card.Suit = CardSuit::Spades;
    // The true flag counts a joker on top of the card's own rank and suit.
    missions.UpdateDataWithCard(card, true);
    missions.UndoUsed();
    missions.CardStreak();
    EXPECT_EQ(missions.Ace, 1);
    EXPECT_EQ(missions.Spades, 1);
    EXPECT_EQ(missions.Jokers, 1);

    // Without a call to Win, the report first zeroes the card counters and keeps Jokers, Undo and
    // CardStreaks.
    missions.UpdateMissionsValue(); // the player left
    EXPECT_EQ(missions.TotalCards, 0);
    EXPECT_EQ(missions.Ace, 0);
    EXPECT_EQ(missions.Jokers, 1);
    EXPECT_EQ(missions.Undo, 1);
    EXPECT_EQ(missions.CardStreaks, 1);
    EXPECT_EQ(bridge.Count("UpdateDailyMissions"), 1);

    // The field taken down after the exit reports nothing more.
    missions.UpdateMissionsValue();
    EXPECT_EQ(bridge.Count("UpdateDailyMissions"), 1);

    // Clear starts the counters afresh and lets the missions report again: the joker added below
    // gives 1, not 2, and the bridge gets its second call.
    field.Clear();
    missions.UpdateDataWithCard(card, true);
    missions.UndoUsed();
    missions.CardStreak();
    missions.Win();
    missions.UpdateMissionsValue();
    EXPECT_EQ(missions.TotalCards, 1);
    missions.UpdateMissionsValue(); // taken down after the win
    EXPECT_EQ(bridge.Count("UpdateDailyMissions"), 2);

    // The season pass's record takes the counters by name; it never counts down.
    missions.Two = -3;
    const DailyMissionData data = DailyMissionConverter::Convert(missions);
    EXPECT_EQ(data.IsWin, DailyMissionIsWin::True);
    EXPECT_EQ(data.TotalCards, 1);
    EXPECT_EQ(data.Ace, 1);
    EXPECT_EQ(data.Spades, 1);
    EXPECT_EQ(data.Jokers, 1);
    EXPECT_EQ(data.Undo, 1);
    EXPECT_EQ(data.CardStreaks, 1);
    EXPECT_EQ(data.Two, 0);
    EXPECT_EQ(data.Coins, 0);
    EXPECT_FALSE(data.PreJokers || data.Fan || data.Plane);
    field.Clear();
}

} // namespace
} // namespace peaks
