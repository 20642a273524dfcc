/*
 * Checks how a price is built from its settings record, when it can be paid and what paying takes
 * from the player. The tests create prices through Price::TryCreate, set the held amounts in the
 * shared Game managers and read those managers again after Spend. Spend answers through a
 * callback, and Completion counts those answers, so a missing answer and a doubled one both show.
 * The cash test also installs a global store and forces the network state, and withdraws both at
 * its end.
 */
#include <gtest/gtest.h>

#include "content/purchases/purchases_manager.h"
#include "core/game.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/gems_manager.h"
#include "economy/price.h"
#include "economy_fixture.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/services/store.h"

using peaks::Game;
using peaks::Price;
using peaks::PriceJson;

namespace {

class Prices : public test::EconomyFixture {};

struct Completion : engine::Object {
    int calls = 0;
    bool result = false;
    void On(bool ok) {
        ++calls;
        result = ok;
    }
};

// Each kind spends exactly once and completes at once.
TEST_F(Prices, EveryKindThatCompletesAtOnceSpendsOnce) {
    // Keys must be listed with a condition that holds, because a currency whose access is False
    // cannot be spent however much of it is held.
    Game::Currencies().ReadSettings(R"({"List": [{"Type": "Keys", "Access": {"Type": "True"}}]})");
    struct Case {
        PriceJson json;
        const char* text;
    };
    const Case cases[] = {
        {{"Coins", 100, ""}, "<sprite=1>100"},
        {{"Gems", 3, ""}, "<sprite=2>3"},
        {{"Currency", 2, "Keys"}, "<sprite=4> 2"},
        {{"Free", 0, ""}, ""},
    };
    for (const auto& c : cases) {
        // Balances are set anew for each row, as the rows before have spent from them. Each
        // balance is larger than its row's price (150 for 100, 5 for 3, 3 for 2), so a price that
        // emptied its counter would show.
        Game::Coins().SetCount(150);
        Game::Gems().SetCount(5);
        Game::Currencies().SetCount(peaks::CurrencyType::Keys, 3);
        auto price = Price::TryCreate(c.json);
        ASSERT_NE(price, nullptr);
        if (c.json.Type != "Free") {
            EXPECT_EQ(price->GetBtnText(), c.text);
        }
        ASSERT_TRUE(price->CanSpend()) << c.json.Type;
        Completion done;
        price->Spend(engine::Callback<void(bool)>(&done, &Completion::On));
        EXPECT_EQ(done.calls, 1);
        EXPECT_TRUE(done.result);
        const int spent_coins = 150 - Game::Coins().Count();
        const int spent_gems = 5 - Game::Gems().Count();
        const int spent_keys = 3 - Game::Currencies().GetCount(peaks::CurrencyType::Keys);
        // The three differences are added so that one check serves all the rows: for Gems 0 + 3 +
        // 0 must equal 3, and for Free the sum must be 0.
        EXPECT_EQ(spent_coins + spent_gems + spent_keys, c.json.Count) << c.json.Type;
    }
}

TEST_F(Prices, CanSpendCountsWhatIsHeldIncludingHiddenAndEnabledCurrencies) {
    // One price object is asked again after each change of the balance, so CanSpend has to read
    // the counter at the call and not when the price is created.
    auto coins = Price::TryCreate(PriceJson{"Coins", 100, ""});
    Game::Coins().SetCount(100);
    EXPECT_TRUE(coins->CanSpend());
    Game::Coins().SetCount(99);
    EXPECT_FALSE(coins->CanSpend());
    Game::Coins().SetCount(150);
    Game::Coins().AddHidden(60);
    EXPECT_TRUE(coins->CanSpend()) << "coins still flying are the player's";

    // The 50 cards held are ten times the price, so only the False condition can be the reason for
    // the refusal.
    Game::Currencies().ReadSettings(R"({"List": [{"Type": "GoldCards", "Access": {"Type": "False"}}]})");
    Game::Currencies().SetCount(peaks::CurrencyType::GoldCards, 50);
    EXPECT_FALSE(Price::TryCreate(PriceJson{"Currency", 5, "GoldCards"})->CanSpend());
}

TEST_F(Prices, RecordsWithoutATypeMeanNoPriceAndCashIgnoresCounts) {
    // Null is the normal answer for a record that names no type, and callers have to check for it.
    // A type that is named but unknown throws instead.
    EXPECT_EQ(Price::TryCreate(PriceJson{}), nullptr);
    EXPECT_EQ(Price::TryCreate(static_cast<const PriceJson*>(nullptr)), nullptr);
    auto cash = Price::TryCreate(PriceJson{"Cash", 5, "coins_pack_1"});
    EXPECT_EQ(cash->Count, 0);
    EXPECT_EQ(static_cast<peaks::PriceCash&>(*cash).Name, "coins_pack_1");
    EXPECT_FALSE(cash->CanSpend()) << "no store purchase can run offline";
    EXPECT_THROW(Price::TryCreate(PriceJson{"coins", 5, ""}), std::invalid_argument);
    EXPECT_THROW(peaks::PriceFactory::Create(static_cast<peaks::PriceType>(9)), std::invalid_argument);

    // A type given as a number is that value; one outside the enumeration is the factory's error.
    auto by_number = Price::TryCreate(PriceJson{"2", 7, ""});
    ASSERT_NE(by_number, nullptr);
    EXPECT_EQ(by_number->Type, peaks::PriceType::Gems);
    EXPECT_EQ(by_number->Count, 7);
    try {
        // The catch is written out because EXPECT_THROW cannot look at the message, which must
        // carry the number. ADD_FAILURE covers the case where nothing is thrown.
        Price::TryCreate(PriceJson{"7", 1, ""});
        ADD_FAILURE() << "no error for the type 7";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "PriceFactory cant create Price. Unknown type 7");
    }
}

// A cash price takes nothing from the counters: the store's answer completes it, once, and no
// other cash purchase can start meanwhile.
TEST_F(Prices, ACashPriceCompletesOnceWithTheStoresAnswer) {
    engine::Services::Network().SetOverride(true);
    auto owned = std::make_unique<engine::SandboxStore>(std::string());
    // The reference is taken before ownership moves into Store::Set. It may be used only while
    // that store stays installed.
    engine::SandboxStore& store = *owned;
    engine::Store::Set(std::move(owned));
    Game::Purchases().ReadSettings(R"({"List": [{"Name": "coins_pack_1", "Price": 4.99, "ItemId": 1,
        "StoreId": "com.peaks.coins1", "Category": "Coins", "SubCategory": "Pack"}]})");
    Game::Purchases().Init();
    Game::Coins().SetCount(500);
    auto cash = Price::TryCreate(PriceJson{"Cash", 0, "coins_pack_1"});
    ASSERT_TRUE(cash->CanSpend());

    // One price goes through both answers, so the second pass also shows that a finished purchase
    // leaves the price ready for another.
    for (const auto answer : {engine::SandboxStore::Answer::Buy, engine::SandboxStore::Answer::Cancel}) {
        store.SetAnswer(answer);
        // Only the bought pass holds its delivery, to look at the state between order and
        // delivery. The cancelled one is answered before Spend returns.
        store.SetHoldDeliveries(answer == engine::SandboxStore::Answer::Buy);
        Completion done;
        cash->Spend(engine::Callback<void(bool)>(&done, &Completion::On));
        if (answer == engine::SandboxStore::Answer::Buy) {
            EXPECT_EQ(done.calls, 0) << "not before the store delivers";
            EXPECT_FALSE(cash->CanSpend()) << "one purchase at a time";
            store.SetHoldDeliveries(false);
            store.DeliverHeld();
        }
        EXPECT_EQ(done.calls, 1);
        EXPECT_EQ(done.result, answer == engine::SandboxStore::Answer::Buy);
        EXPECT_EQ(Game::Coins().Count(), 500);
        EXPECT_TRUE(cash->CanSpend());
    }
    // Store and network state are global, so the test withdraws what it set. An empty optional
    // lifts the override, whereas false would force the network off.
    engine::Store::Set(nullptr);
    engine::Services::Network().SetOverride(std::nullopt);
}

} // namespace
