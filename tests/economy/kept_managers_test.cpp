/*
 * Drives the timestamp and currency managers fetched from Game, counting change events through a
 * listener and comparing saved states as written JSON. Both managers take their state from a JSON
 * object keyed by decimal ids or currency names, and content they cannot place can make the read
 * throw std::invalid_argument. Where a test crosses Rebuild, it copies the state out first and
 * fetches the manager again afterwards instead of using the earlier reference.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "economy/currencies_manager.h"
#include "economy/timestamps_manager.h"
#include "economy_fixture.h"

using peaks::CurrencyType;
using peaks::Game;

namespace {

class Timestamps : public test::EconomyFixture {};

TEST_F(Timestamps, SetGetRemoveAndTheirEvents) {
    auto& stamps = Game::Timestamps();
    test::EventCount events;
    stamps.OnChangeListeners.Add(&events, &test::EventCount::On);
    // An id that was not set reads as -1 and is not held, and removing it raises no event.
    EXPECT_EQ(stamps.Get(peaks::TimestampId::IntroCartoon), -1);
    EXPECT_FALSE(stamps.Has(peaks::TimestampId::IntroCartoon));
    stamps.Remove(peaks::TimestampId::IntroCartoon);
    EXPECT_EQ(events.count, 0);
    // The second Set of the same id raises an event as well, so listeners cannot take an event to
    // mean that the id is new.
    stamps.Set(peaks::TimestampId::StartLevelTime);
    stamps.Set(peaks::TimestampId::StartLevelTime);
    EXPECT_EQ(events.count, 2);
    EXPECT_EQ(stamps.Get(15), Now());
    stamps.Remove(15);
    EXPECT_EQ(events.count, 3);
}

TEST_F(Timestamps, StatesAreTheIdsInDecimal) {
    auto& stamps = Game::Timestamps();
    // The ids come out in the order 2, 15; sorting the keys as text would put "15" first.
    engine::json::object stored{{"2", 100}, {"15", 250}};
    stamps.ReadStates(&stored);
    EXPECT_EQ(stamps.Get(peaks::TimestampId::IntroCartoon), 100);
    EXPECT_EQ(engine::json::Write(stamps.GetStates()), R"({"2":100,"15":250})");
    engine::json::object bad_key{{"intro", 1}};
    EXPECT_THROW(stamps.ReadStates(&bad_key), std::invalid_argument);
    engine::json::object bad_value{{"2", "soon"}};
    EXPECT_THROW(stamps.ReadStates(&bad_value), std::invalid_argument);
    stamps.ReadStates(nullptr);
    EXPECT_FALSE(stamps.Has(2));
}

class Currencies : public test::EconomyFixture {};

TEST_F(Currencies, CountsTotalsAndIgnoredOverspending) {
    auto& currencies = Game::Currencies();
    test::EventCount events;
    currencies.OnChangeListeners.Add(&events, &test::EventCount::On);
    currencies.Add(CurrencyType::Keys, 5); // no entry yet: stored silently
    EXPECT_EQ(currencies.GetCount(CurrencyType::Keys), 5);
    EXPECT_EQ(currencies.GetTotalCount(CurrencyType::Keys), 5);
    EXPECT_EQ(events.count, 0);
    currencies.Spend(CurrencyType::Keys, 10);
    EXPECT_EQ(currencies.GetCount(CurrencyType::Keys), 5) << "overspending is ignored";
    EXPECT_EQ(events.count, 0);
    // The entry exists by now, so this Add raises the first event and the Spend of all 12 raises
    // the second.
    currencies.Add(CurrencyType::Keys, 7);
    EXPECT_EQ(currencies.GetTotalCount(CurrencyType::Keys), 12);
    currencies.Spend(CurrencyType::Keys, 12);
    EXPECT_EQ(currencies.GetCount(CurrencyType::Keys), 0);
    EXPECT_EQ(currencies.GetTotalCount(CurrencyType::Keys), 0) << "a count set to 0 clears its total";
    EXPECT_EQ(events.count, 2);
}

TEST_F(Currencies, SettingsEnableAndStatesRoundTrip) {
    auto& currencies = Game::Currencies();
    currencies.ReadSettings(R"({"List": [{"Type": "Keys", "Icon": "icon_key", "CostInCoins": 20,
                                          "Access": {"Type": "False"}},
                                         {"Type": "GoldCards", "CostInCoins": 10}]})");
    EXPECT_FALSE(currencies.IsCurrencyEnabled(CurrencyType::Keys));
    EXPECT_TRUE(currencies.IsCurrencyEnabled(CurrencyType::GoldCards)) << "no condition holds";
    EXPECT_FALSE(currencies.IsCurrencyEnabled(CurrencyType::FortuneTickets)) << "no settings";
    EXPECT_EQ(currencies.GetCurrencySettings(CurrencyType::Keys).CostInCoins, 20);
    EXPECT_THROW(currencies.GetCurrencySettings(CurrencyType::LotteryTicket), std::out_of_range);
    currencies.Add(CurrencyType::Keys, 3);
    // GoldCards is listed in the settings but was not added, so its count is written as 0 while
    // _total holds just Keys. FortuneTickets, which has no settings, is left out.
    EXPECT_EQ(engine::json::Write(currencies.GetStates()), R"({"Keys":3,"GoldCards":0,"_total":{"Keys":3}})");

    const auto saved = currencies.GetStates();
    Rebuild();
    Game::Currencies().ReadStates(&saved);
    EXPECT_EQ(engine::json::Write(Game::Currencies().GetStates()), engine::json::Write(saved));

    // The total is not derived from the count: 2 keys without a _total give a total of 0, and the
    // 3 read before does not linger.
    engine::json::object no_total{{"Keys", 2}};
    Game::Currencies().ReadStates(&no_total);
    EXPECT_EQ(Game::Currencies().GetCount(CurrencyType::Keys), 2);
    EXPECT_EQ(Game::Currencies().GetTotalCount(CurrencyType::Keys), 0);
    engine::json::object two_unknown{{"Pearls", 1}, {"Shells", 2}};
    EXPECT_THROW(Game::Currencies().ReadStates(&two_unknown), std::invalid_argument);
    EXPECT_EQ(peaks::CurrencyHelper::GetFontIcon(CurrencyType::BattlepassPoints), "");
}

} // namespace
