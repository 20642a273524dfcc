/*
 * Checks how a key and the lock of its group leave the board together, when a tap on the key is
 * refused, and what the pair pays. Every test starts from the same level, with two flags choosing
 * which covers really block. After an unlock or a blow-away, Frames() runs before deaths and coins
 * are read.
 */
#include <gtest/gtest.h>

#include "cardgame/field_fixture.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/key_lock_cards.h"

namespace peaks::testing {
namespace {

// A key (0) and its lock (1), each under a cover card (2 over the key, 3 over the lock), and a
// plain card (4) under the lock. The draw pile holds Fives.
std::string KeyLockLevel(bool cover_key, bool cover_lock) {
    // With both flags off the Sixes are still dealt but block nothing. The lock's own entry over
    // card 4 is written in every case, so the comma before it depends on whether a cover entry
    // came first: (false, true) gives 3 over 1, then 1 over 4.
    std::string blocks;
    if (cover_key) blocks += R"({"Index": 2, "Blocks": [0]})";
    if (cover_lock) blocks += std::string(blocks.empty() ? "" : ",") + R"({"Index": 3, "Blocks": [1]})";
    blocks += std::string(blocks.empty() ? "" : ",") + R"({"Index": 1, "Blocks": [4]})";
    return R"({"Cards": [{"Type": "Key", "Group": 1, "Position": {"x": -3, "y": 0}},
                         {"Type": "Lock", "Group": 1, "Position": {"x": 3, "y": 0}, "Layer": 1},)" +
           CardJson("Six", -3, 0, 1) + "," + CardJson("Six", 3, 0, 2) + "," + CardJson("Nine", 3, -1, 0) +
           R"(], "Library": [)" + CardJson("Five", 0, 0) + "," + CardJson("Five", 0, 0) + "," + CardJson("Five", 0, 0) +
           R"(], "Blocks": [)" + blocks + "]}";
}

class KeysAndLocksTest : public FieldTest {
protected:
    KeyCard* Key() const { return key_; }
    LockCard* Lock() const { return lock_; }
    void Start(bool cover_key, bool cover_lock) {
        BuildAndStart(KeyLockLevel(cover_key, cover_lock));
        key_ = dynamic_cast<KeyCard*>(BoardCard(0));
        lock_ = dynamic_cast<LockCard*>(BoardCard(1));
        ASSERT_TRUE(key_ && lock_);
    }
    // Kept as pointers because list positions shift when cards leave. The tests also read them
    // after the pair is dead, so they rely on removed cards staying allocated until the field is
    // torn down.
    KeyCard* key_ = nullptr;
    LockCard* lock_ = nullptr;
};

TEST_F(KeysAndLocksTest, ThePairIsMadeByGroupAndOneTapTakesBothAndFreesTheirCards) {
    Start(false, false);
    ASSERT_EQ(Key()->Lock, Lock());
    ASSERT_EQ(Lock()->Key, Key());
    // Fetched before the tap: once cards 0 and 1 are gone, this card sits at position 2.
    Card* under_lock = BoardCard(4);
    const int32_t board = field->Board->CardsCount();
    field->Logic->Match(Key());
    Frames();
    EXPECT_TRUE(Key()->IsDead());
    EXPECT_TRUE(Lock()->IsDead());
    EXPECT_EQ(field->Board->CardsCount(), board - 2);
    EXPECT_TRUE(under_lock->IsOpen());
    EXPECT_EQ(field->Undo->UndoSteps(), 0) << "unlocking cannot be taken back";
}

TEST_F(KeysAndLocksTest, ACoveredLockRefusesTheKeyWithoutAnUndoStepUntilItOpens) {
    Start(false, true);
    Card* cover = BoardCard(3);
    const int32_t steps = field->Undo->UndoSteps();
    field->Logic->Match(Key());
    EXPECT_EQ(field->Undo->UndoSteps(), steps);
    EXPECT_FALSE(Key()->IsDead());
    EXPECT_EQ(Key()->State, CardState::OnBoard);

    // Take the cover (a Six on the Five in hand), and the same tap now opens the lock.
    field->Logic->Match(cover);
    ASSERT_TRUE(Lock()->IsOpen());
    field->Logic->Match(Key());
    Frames();
    EXPECT_TRUE(Key()->IsDead());
    EXPECT_TRUE(Lock()->IsDead());
}

TEST_F(KeysAndLocksTest, AKeyWhoseLockAFanTookBlowsItselfAwayWhenItOpens) {
    Start(true, false);
    Lock()->DestroyedByFan = true;
    field->Board->RemoveCard(Lock());
    Lock()->Kill(false, true);
    Card* cover = BoardCard(1); // the Six over the key, now that the lock has left the list
    ASSERT_EQ(cover->Blocks.front(), Key());
    const int32_t coins = field->Vault->CoinsCount();
    // The key itself is never tapped. Playing the Six on the Five in hand opens it, and opening
    // without a lock is what makes it go.
    field->Logic->Match(cover);
    Frames();
    EXPECT_TRUE(Key()->IsDead());
    EXPECT_EQ(field->Vault->CoinsCount(), coins) << "a key that blows away pays nothing";
    EXPECT_EQ(field->Undo->UndoSteps(), 0);
}

TEST_F(KeysAndLocksTest, FixedRewardsPayNothingAndOtherwiseBothPay) {
    for (bool fixed : {true, false}) {
        Start(false, false);
        field->Vault->SetEnabled(true);
        field->Vault->SetFixedRewards(fixed);
        const int32_t coins = field->Vault->CoinsCount();
        field->Logic->Match(Key());
        Frames();
        // Fixed rewards need both amounts at zero; otherwise they must not both be zero. The next
        // check ties the amounts to the coins that reached the vault.
        EXPECT_EQ(Key()->RewardForKey == 0 && Key()->RewardForLock == 0, fixed);
        EXPECT_EQ(field->Vault->CoinsCount() - coins, Key()->RewardForKey + Key()->RewardForLock);
        // Called by hand so the second pass starts without the first field. GoogleTest calls it
        // again after the body, so TearDown has to cope with running twice in a row.
        TearDown();
    }
}

} // namespace
} // namespace peaks::testing
