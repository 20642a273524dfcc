#include <gtest/gtest.h>

#include <algorithm>

#include "bonus_kinds_fixture.h"
#include "cardgame/logic/booster_fan_card.h"
#include "cardgame/logic/bubbles_cards.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/rank_suit_pair.h"

namespace peaks::testing {
namespace {

// Five open cards in a row, the middle one a gold card once converted; a pile of four.
std::string Row(int plain) {
    std::string cards;
    for (int i = 0; i < plain; ++i) cards += (i ? ", " : "") + CardJson("", -3.0f + 1.5f * i, 0);
    return R"({"Cards": [)" + cards + R"(], "Library": [)" + CardJson("", 0, 0) + ", " + CardJson("", 0, 0) + ", " +
           CardJson("", 0, 0) + ", " + CardJson("", 0, 0) + "]}";
}

class BoosterFanTest : public BonusKindsTest {
protected:
    // Puts a fan on top of the pile, as if the shuffle had put it there, and draws it.
    BoosterFanCard* DrawFan() {
        auto* fan = static_cast<BoosterFanCard*>(field->Cards->Create(CardType::BoosterFan));
        fan->InitForLibrary(RankSuitPair(CardRank::Default, CardSuit::Unknown));
        field->Hand->AddCardToLibrary(fan);
        field->Logic->TakeCard();
        Frames();
        return fan;
    }
};

TEST_F(BoosterFanTest, BlowsThreeCardsSpecialOnesFirstAndTheHandGetsItsCardBack) {
    BuildWith(Row(5), false, 1);
    Card* gold = OnBoard(CardType::GoldCard);
    ASSERT_NE(gold, nullptr);
    Card* before = Current();
    const size_t board_before = field->Board->GetCards().size();

    BoosterFanCard* fan = DrawFan();
    EXPECT_TRUE(fan->IsDead());
    EXPECT_FALSE(IsOnBoard(gold));
    EXPECT_EQ(field->Board->GetCards().size(), board_before - 3);
    EXPECT_EQ(field->Undo->UndoSteps(), 0);
    // The blown cards passed through the hand; the fan itself is nowhere.
    EXPECT_NE(Current(), fan);
    EXPECT_NE(Current(), before);
    for (Card* card : field->Hand->GetDiscarded()) EXPECT_NE(card->Type, CardType::BoosterFan);
    for (Card* card : field->Hand->GetLibrary()) EXPECT_NE(card->Type, CardType::BoosterFan);
}

TEST_F(BoosterFanTest, WithNothingToBlowTheCurrentCardComesBack) {
    BuildWith(Row(0), false);
    Card* before = Current();
    BoosterFanCard* fan = DrawFan();
    EXPECT_TRUE(fan->IsDead());
    EXPECT_EQ(Current(), before);
    EXPECT_EQ(field->Undo->UndoSteps(), 0);
}

TEST_F(BoosterFanTest, PicksAtMostThreeOrderedLeftToRight) {
    BuildWith(Row(5), false);
    auto* fan = static_cast<BoosterFanCard*>(field->Cards->Create(CardType::BoosterFan));
    fan->PrepareCardsToDestroy();
    ASSERT_EQ(fan->CardsToDestroy.size(), 3u);
    EXPECT_TRUE(std::is_sorted(fan->CardsToDestroy.begin(), fan->CardsToDestroy.end(),
                               [](Card* a, Card* b) { return a->StartingPosition.x < b->StartingPosition.x; }));
    fan->Kill(false, false);
}

TEST_F(BoosterFanTest, PassesOverACardStillWrappedInBubbles) {
    BuildWith(Row(2), false);
    // An open card in its bubbles: it refuses a match, so the fan must not count it as blown.
    auto* wrapped = static_cast<BubblesCard*>(field->Cards->Create(CardType::BubblesCard));
    CardData data;
    data.Type = CardType::BubblesCard;
    data.Position = {3.0f, 0.0f, 0.0f};
    wrapped->InitByData(data);
    wrapped->State = CardState::OnBoard;
    wrapped->BubblesActive = true;
    field->Board->AddCard(wrapped);

    auto* fan = static_cast<BoosterFanCard*>(field->Cards->Create(CardType::BoosterFan));
    fan->PrepareCardsToDestroy();
    EXPECT_EQ(fan->CardsToDestroy.size(), 2u);
    EXPECT_EQ(std::find(fan->CardsToDestroy.begin(), fan->CardsToDestroy.end(), wrapped), fan->CardsToDestroy.end());
    fan->Kill(false, false);
}

// An open key and its open lock beside two plain cards. Blowing the key takes its lock along with
// no streak step of its own; a lock that the fan picked itself goes by its own hit instead.
TEST_F(BoosterFanTest, ABlownKeyTakesItsOpenLockUnlessTheLockWasPickedToo) {
    const std::string level = R"({"Cards": [{"Type": "Key", "Group": 1, "Position": {"x": -3, "y": 0}},
                                            {"Type": "Lock", "Group": 1, "Position": {"x": 3, "y": 0}},)" +
                              CardJson("", -1, 0) + "," + CardJson("", 1, 0) + R"(], "Library": [)" +
                              CardJson("", 0, 0) + "," + CardJson("", 0, 0) + "]}";
    struct Case {
        bool lock_picked;
        int32_t streak_steps;
    };
    for (const Case& c : {Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(c.lock_picked ? "lock picked" : "key alone");
        BuildWith(level, false);
        Card* key = OnBoard(CardType::Key);
        Card* lock = OnBoard(CardType::Lock);
        ASSERT_TRUE(key && lock && key->IsOpen() && lock->IsOpen());
        const int32_t streak = field->Streaks->CurrentStreak();
        const int32_t board = field->Board->CardsCount();
        auto* fan = static_cast<BoosterFanCard*>(field->Cards->Create(CardType::BoosterFan));
        fan->CardsToDestroy = {key};
        if (c.lock_picked) fan->CardsToDestroy.push_back(lock);
        for (size_t i = 0; i < fan->CardsToDestroy.size(); ++i) fan->DestroyRandomCard(static_cast<int32_t>(i));
        Frames();
        EXPECT_TRUE(key->IsDead());
        EXPECT_TRUE(lock->IsDead());
        EXPECT_EQ(field->Board->CardsCount(), board - 2);
        EXPECT_EQ(field->Streaks->CurrentStreak(), streak + c.streak_steps);
        fan->Kill(false, false);
    }
}

} // namespace
} // namespace peaks::testing
