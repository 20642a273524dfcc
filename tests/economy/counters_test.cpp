/*
 * Checks the coin counter's arithmetic, change events and stored form. Hidden coins are held but
 * not yet shown: the visible count is the count minus the hidden part.
 */
#include <gtest/gtest.h>

#include "economy/coins_manager.h"
#include "engine/base/json.h"
#include "engine/base/object.h"

namespace {

// Subscribes itself on construction, so events covers each change made by a test.
struct Counted : engine::Object {
    peaks::CoinsManager coins;
    int events = 0;
    void On() { ++events; }
    Counted() { coins.OnChangeListeners.Add(this, &Counted::On); }
};

TEST(Counters, SettingTheSameCountIsSilentButSettingTheSameHiddenPartIsNot) {
    Counted c;
    c.coins.SetCount(0);
    EXPECT_EQ(c.events, 0);
    c.coins.SetHidden(0);
    EXPECT_EQ(c.events, 1);
}

TEST(Counters, SpendingMoreThanHeldRaisesAndKeepsTheCount) {
    Counted c;
    c.coins.SetCount(10);
    // Spending goes through SetCount with the new total, here 10 - 11 = -1, which is refused
    // before anything changes.
    EXPECT_THROW(c.coins.Spend(11), std::invalid_argument);
    EXPECT_EQ(c.coins.Count(), 10);
    try {
        c.coins.Spend(11);
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Cant SetCount(-1)");
    }
    c.coins.Spend(10);
    EXPECT_EQ(c.coins.Count(), 0);
}

TEST(Counters, AHiddenGrantShowsOnlyWhenRevealed) {
    Counted c;
    c.coins.SetCount(100);
    c.coins.AddHidden(50);
    // Hiding 50 before adding 50 keeps the visible count at 100 throughout.
    c.coins.Add(50);
    EXPECT_EQ(c.coins.Count(), 150);
    EXPECT_EQ(c.coins.CountVisible(), 100);
    c.coins.RemoveHidden(30);
    EXPECT_EQ(c.coins.CountVisible(), 130);
    EXPECT_THROW(c.coins.RemoveHidden(30), std::invalid_argument) << "only 20 are still hidden";
    EXPECT_EQ(c.coins.CountHidden(), 20);
    // Without an argument the whole hidden rest is revealed.
    c.coins.RemoveHidden();
    EXPECT_EQ(c.coins.CountVisible(), 150);
}

TEST(Counters, StatesKeepOnlyTheCount) {
    Counted c;
    c.coins.SetCount(70);
    c.coins.AddHidden(20);
    EXPECT_EQ(engine::json::Write(c.coins.GetStates()), R"({"count":70})");

    peaks::CoinsManager read;
    // A count of 5 beforehand shows that reading resets the counter instead of leaving it alone.
    read.SetCount(5);
    engine::json::object no_count{{"other", 3}};
    read.ReadStates(&no_count);
    EXPECT_EQ(read.Count(), 0);
    read.SetCount(5);
    read.ReadStates(nullptr);
    EXPECT_EQ(read.Count(), 0);
    engine::json::object stored = c.coins.GetStates();
    read.ReadStates(&stored);
    EXPECT_EQ(read.Count(), 70);
    EXPECT_EQ(read.CountHidden(), 0) << "nothing is hidden after a restart";
}

} // namespace
