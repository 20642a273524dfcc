/*
 * Reads small shop and coin pack settings built as JSON text and checks slot order, lookup by
 * store product and the wording of errors. Slot() writes one list entry, and each case makes its
 * own manager instead of using Game, so nothing carries over between cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "economy/coins_manager.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "economy/shop_manager.h"
#include "economy_fixture.h"

namespace {

// The price is pasted in as raw JSON and must be a complete object, such as {} or {"Type":
// "Cash"}, while the type is put in quotes here.
std::string Slot(int id, const std::string& price, const std::string& type = "Coins") {
    return R"({"Id": )" + std::to_string(id) + R"(, "Type": ")" + type + R"(", "Buying": {"Price": )" + price +
           R"(, "Reward": {"Items": [{"Type": "Coins", "Count": 10}]}}})";
}

TEST(Shop, SlotsKeepTheirOrderAndAreFoundByTheirStoreProduct) {
    peaks::ShopManager shop;
    // The ids are out of order on purpose: sorting by id would put 3 first instead of 9. Three
    // slots share the name "pack"; 9 costs coins, so the search must return 3, the first cash slot
    // in list order, and not 4.
    shop.ReadSettings(R"({"List": [)" + Slot(9, R"({"Type": "Coins", "Count": 5, "Name": "pack"})") + "," +
                      Slot(3, R"({"Type": "Cash", "Name": "pack"})", "PackHuge") + "," +
                      Slot(4, R"({"Type": "Cash", "Name": "pack"})") + "," + Slot(5, R"({"Type": ""})") + "]}");
    const auto all = shop.GetAllSettings();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->Id, 9);
    EXPECT_EQ(all[1]->Type, peaks::ShopSlotType::PackHuge);
    ASSERT_NE(shop.FindSettingsByPurchaseName("pack"), nullptr);
    EXPECT_EQ(shop.FindSettingsByPurchaseName("pack")->Id, 3) << "coin prices are skipped";
    EXPECT_EQ(shop.FindSettingsByPurchaseName("other"), nullptr);
    EXPECT_EQ(shop.FindSettings(5)->Buying.Price, nullptr) << "an empty type is no price";
    EXPECT_NE(shop.FindSettings(5)->Buying.Reward, nullptr);
}

TEST(Shop, BadSettingsNameTheFileAndTheField) {
    struct Case {
        std::string text;
        const char* file;
        const char* field;
        bool coins;
    };
    // A repeated id is reported at its second use, List[1]. A bad price or reward type is reported
    // at the enclosing Buying, not at the inner field.
    const Case cases[] = {
        {R"({"List": [)" + Slot(1, "{}") + "," + Slot(1, "{}") + "]}", "shop_settings", "$.List[1].Id", false},
        {R"({"List": [)" + Slot(1, "{}", "Gold") + "]}", "shop_settings", "$.List[0].Type", false},
        {R"({"List": [)" + Slot(1, R"({"Type": "Rubies"})") + "]}", "shop_settings", "$.List[0].Buying", false},
        {R"({"List": [{"Id": 1}, {"Id": 1}]})", "coins_settings", "$.List[1].Id", true},
        {R"({"List": [{"Id": 1, "Buying": {"Reward": {"Items": [{"Type": "Coin"}]}}}]})", "coins_settings",
         "$.List[0].Buying", true},
    };
    for (const auto& c : cases) {
        try {
            if (c.coins) {
                peaks::CoinsManager coins;
                coins.ReadSettings(c.text);
            } else {
                peaks::ShopManager shop;
                shop.ReadSettings(c.text);
            }
            // Reached only if reading didn't throw. It records the failure and lets the loop go on
            // to the next case.
            ADD_FAILURE() << "no error for " << c.field;
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

} // namespace
