#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/buying_settings.h"
#include "economy/count_manager.h"
#include "engine/base/ordered_map.h"

namespace peaks {

struct CoinsSettingsJson {
    int32_t Id = 0;
    std::string Title;
    std::string ShopIcon;
    BuyingSettingsJson Buying;
};
BOOST_DESCRIBE_STRUCT(CoinsSettingsJson, (), (Id, Title, ShopIcon, Buying))

struct CoinsSettingsDictJson {
    std::vector<CoinsSettingsJson> List;
};
BOOST_DESCRIBE_STRUCT(CoinsSettingsDictJson, (), (List))

// One coin pack of the shop.
class CoinsSettings {
public:
    void Init(const CoinsSettingsJson& json);
    int32_t Id = 0;
    std::string Title;
    std::string ShopIcon;
    BuyingSettings Buying;
};

class CoinsSettingsDict {
public:
    // A repeated pack id raises a settings error naming the file and the field.
    void Init(const CoinsSettingsDictJson& json);
    engine::OrderedMap<int32_t, CoinsSettings> Items;
};

// The player's coins, and the coin packs that the shop sells for them.
class CoinsManager : public CountManager {
public:
    static constexpr const char* SettingsFile = "coins_settings";

    void ReadSettings(std::string_view json_text);
    const CoinsSettings* FindSettings(int32_t id) const;

    CoinsSettingsDict Settings;
};

} // namespace peaks
