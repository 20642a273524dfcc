/*
 * Follows one level's statistics object from StartLevel through boosters, purchases and card
 * counts to EndLevel, and checks what it remembers at each stage. A fixed price table takes the
 * place of the game's facts, and a static counter on the change listeners shows which calls raise
 * the event. The last two tests feed stored JSON back in through SetState, which also accepts an
 * older spelling of the keys.
 */
#include <gtest/gtest.h>

#include "cardgame/logic/solitaire_game_data.h"
#include "content/statistics/game_facts.h"
#include "content/statistics/solitaire_statistics.h"
#include "content/statistics/statistics_fixture.h"

namespace {

using peaks::BoosterId;
using peaks::SolitaireStatistics;

class Prices : public peaks::GameFacts {
public:
    // Two Undos and a Joker cost 2 * 100 + 150 = 350, the sum the first test expects.
    int32_t BoosterPrice(BoosterId id) override { return id == BoosterId::Undo ? 100 : 150; }
};

class SolitaireStatisticsTest : public test::StatisticsTest {
protected:
    void SetUp() override {
        StatisticsTest::SetUp();
        // The base SetUp clears the facts, so the prices have to be set after it.
        peaks::GameFacts::Set(std::make_unique<Prices>());
        // The listener list belongs to the class and not to one object, so TearDown must take the
        // handler off again or it would go on counting in later tests.
        SolitaireStatistics::OnChangeListeners().Add(&SolitaireStatisticsTest::Count);
        changes_ = 0;
    }
    void TearDown() override {
        SolitaireStatistics::OnChangeListeners().Remove(&SolitaireStatisticsTest::Count);
        StatisticsTest::TearDown();
    }
    void Start(SolitaireStatistics& s, float streaks = 0.35f) {
        engine::OrderedMap<peaks::PrestartBoosterId, int64_t> infinite{{peaks::PrestartBoosterId::Fan, 60}};
        s.StartLevel("level_7", 3, peaks::PrematchBoosterType::Fan, peaks::PrematchBoosterType::Unknown, infinite, 28,
                     24, streaks, 0.5f, true, "Easy", 99);
    }
    static void Count(SolitaireStatistics*) { ++changes_; }
    static inline int changes_ = 0;
};

TEST_F(SolitaireStatisticsTest, ALevelRunsFromStartToEnd) {
    SolitaireStatistics s;
    Start(s);
    EXPECT_TRUE(s.LastGameNotFinished());
    s.UseBooster(BoosterId::Undo);
    s.UseBooster(BoosterId::Undo);
    s.UseBooster(BoosterId::Joker);
    EXPECT_EQ(s.CalcCoinsSpentOnBoosters(), 350);
    SetNow(kStartTime + 95);
    s.EndLevel(s.CalcCoinsSpentOnBoosters(), peaks::SolitaireGameData{});
    EXPECT_FALSE(s.LastGameNotFinished());
    EXPECT_EQ(s.Duration(), 95);
    EXPECT_EQ(s.Spent["SpendBoostersInCoins"], 350);
    EXPECT_EQ(s.GetNumUsingBooster(BoosterId::AdditionalCard), 0);
}

TEST_F(SolitaireStatisticsTest, OnlyTheSavedChangesRaiseTheEvent) {
    SolitaireStatistics s;
    Start(s);
    s.OnCollectStreak();
    s.UseBooster(BoosterId::Joker);
    s.SetCardsLeft(3, 9);
    // Start, the streak, the booster and the card counts make 4 changes. The calls below alter
    // fields too, but leave the count at 4.
    EXPECT_EQ(changes_, 4);
    s.BuyMoves(50);
    s.Earn("Coins", 10);
    s.Spend("Hint", 5);
    s.SetNumUsingSteps(12);
    s.EmptiedHand = true;
    EXPECT_EQ(changes_, 4);
    EXPECT_EQ(s.Spent["MovesByCoins"], 50);
    EXPECT_EQ(s.NumBuyingMoves, 1);
}

TEST_F(SolitaireStatisticsTest, ASecondLevelForgetsTheFirst) {
    SolitaireStatistics s;
    Start(s);
    s.UseBooster(BoosterId::Joker);
    s.BuyMoves(50);
    s.Earn("Coins", 10);
    s.EmptiedHand = true;
    s.SetNumUsingSteps(4);
    // The object is started again with no EndLevel between, so StartLevel itself has to clear the
    // boosters, sums and flags of the level before.
    Start(s);
    EXPECT_EQ(s.GetNumUsingBooster(BoosterId::Joker), 0);
    EXPECT_TRUE(s.Spent.Empty());
    EXPECT_TRUE(s.Earned.Empty());
    EXPECT_FALSE(s.EmptiedHand);
    EXPECT_EQ(s.NumUsingSteps, 0);
    EXPECT_EQ(s.NowPlayingLevel, "level_7");
}

TEST_F(SolitaireStatisticsTest, StoredFormComesBackWhole) {
    SolitaireStatistics live;
    Start(live, 0.35f);
    live.UseBooster(BoosterId::Undo);
    live.SetCardsLeft(4, 11);
    SolitaireStatistics checker;
    checker.SaveState(live);
    // Through text, as the saved game keeps it.
    auto text = engine::json::Write(checker.GetState());
    auto read = engine::json::Parse(text)->as_object();
    SolitaireStatistics restored;
    restored.SetState(&read);
    // Compared exactly, so the JSON text must keep enough digits of 0.35f to give the same float
    // back.
    EXPECT_EQ(restored.StreaksFactor, 0.35f);
    EXPECT_EQ(restored.GetNumUsingBooster(BoosterId::Undo), 1);
    EXPECT_EQ(restored.CardsLeftInLibrary, 11);
    EXPECT_EQ(restored.NowPlayingLevel, "level_7");
    EXPECT_EQ(restored.StartTime, kStartTime);
    EXPECT_TRUE(restored.LastGameNotFinished());
    EXPECT_EQ(restored.PrematchBoosters, peaks::PrematchBoosterType::Fan);
    EXPECT_EQ(*restored.PrestartBoostersInfin.Find(peaks::PrestartBoosterId::Fan), 60);
    EXPECT_TRUE(restored.GetState().empty()); // SetState fills the fields only
}

TEST_F(SolitaireStatisticsTest, StoredBoosterKeysMayCarryTheirOldPrefix) {
    struct Case {
        const char* stored;
        int undo;
        bool throws;
    };
    // The prefix is dropped on reading, so both spellings give Undo = 2. A name that matches no
    // booster throws, and so does a pair of spellings for the same booster: the counts 1 and 1 are
    // not added up.
    const Case cases[] = {
        {R"({"Boosters":{"booster_Undo":2}})", 2, false},
        {R"({"Boosters":{"Undo":2}})", 2, false},
        {R"({"Boosters":{"Shovel":2}})", 0, true},
        {R"({"Boosters":{"Undo":1,"booster_Undo":1}})", 0, true},
        {R"({"PrestartBoostersInfin":{"preBooster_Fan":5}})", 0, false},
        {R"({"PrestartBoostersInfin":{"Basket":5}})", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        auto stored = engine::json::Parse(c.stored)->as_object();
        SolitaireStatistics s;
        if (c.throws) {
            EXPECT_ANY_THROW(s.SetState(&stored));
        } else {
            s.SetState(&stored);
            EXPECT_EQ(s.GetNumUsingBooster(BoosterId::Undo), c.undo);
        }
    }
    SolitaireStatistics s;
    s.SetState(nullptr);
    EXPECT_EQ(s.StartTime, 0);
}

} // namespace
