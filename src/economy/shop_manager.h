#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/buying_settings.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

enum class ShopSlotType : int32_t { Coins = 0, CoinsChoice = 1, CoinsBest = 2, PackSlight = 3, PackHuge = 4 };
BOOST_DESCRIBE_ENUM(ShopSlotType, Coins, CoinsChoice, CoinsBest, PackSlight, PackHuge)

struct ShopTitleSettingsJson {
    std::string Text;
    std::string Bg;
    std::string Font;
};
BOOST_DESCRIBE_STRUCT(ShopTitleSettingsJson, (), (Text, Bg, Font))
struct ShopSettingsJson {
    int32_t Id = 0;
    ShopTitleSettingsJson Title;
    std::string ShopIcon;
    ShopSlotType Type = ShopSlotType::Coins;
    int32_t Discount = 0;
    std::string Mark;
    std::string Block;
    BuyingSettingsJson Buying;
};
BOOST_DESCRIBE_STRUCT(ShopSettingsJson, (), (Id, Title, ShopIcon, Type, Discount, Mark, Block, Buying))
struct ShopSettingsDictJson {
    std::vector<ShopSettingsJson> List;
};
BOOST_DESCRIBE_STRUCT(ShopSettingsDictJson, (), (List))

struct ShopTitleSettings {
    std::string Text;
    std::string Bg;
    std::string Font;
};

// One slot of the shop.
class ShopSlotSettings {
public:
    void Init(const ShopSettingsJson& json);
    int32_t Id = 0;
    ShopTitleSettings Title;
    std::string ShopIcon;
    ShopSlotType Type = ShopSlotType::Coins;
    int32_t Discount = 0;
    std::string Mark;
    std::string Block;
    BuyingSettings Buying;
};

class ShopSettingsDict {
public:
    // A repeated slot id raises a settings error naming the file and the field.
    void Init(const ShopSettingsDictJson& json);
    engine::OrderedMap<int32_t, ShopSlotSettings> Items;
};

// The shop's slots, read from "shop_settings"; the shop popup builds its slots from them and the
// purchase flow finds a slot by the store product it was bought with.
class ShopManager : public engine::Object {
public:
    static constexpr const char* SettingsFile = "shop_settings";

    void ReadSettings(std::string_view json_text);
    const ShopSlotSettings* FindSettings(int32_t id) const;
    std::vector<const ShopSlotSettings*> GetAllSettings() const;
    // The first slot paid in cash with that store product; slots without a price are skipped.
    const ShopSlotSettings* FindSettingsByPurchaseName(const std::string& name) const;

    ShopSettingsDict Settings;
};

} // namespace peaks
