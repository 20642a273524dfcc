#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/access/access_json.h"
#include "economy/reward_json.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"

namespace peaks {

class Access;
class Reward;
class ResLoader;

struct DailyBonusDaySettingsJson {
    int32_t Number = 0;
    std::string Gift;
    RewardJson Reward;
    int32_t StatisticsAmount = 0;
};
BOOST_DESCRIBE_STRUCT(DailyBonusDaySettingsJson, (), (Number, Gift, Reward, StatisticsAmount))
struct DailyBonusGroupSettingsJson {
    int32_t Id = 0;
    AccessJson Access;
    std::vector<DailyBonusDaySettingsJson> Days;
};
BOOST_DESCRIBE_STRUCT(DailyBonusGroupSettingsJson, (), (Id, Access, Days))
struct DailyBonusSettingsJson {
    std::vector<DailyBonusGroupSettingsJson> Groups;
};
BOOST_DESCRIBE_STRUCT(DailyBonusSettingsJson, (), (Groups))

class DailyBonusDaySettings {
public:
    DailyBonusDaySettings();
    ~DailyBonusDaySettings();
    DailyBonusDaySettings(DailyBonusDaySettings&&) noexcept;
    DailyBonusDaySettings& operator=(DailyBonusDaySettings&&) noexcept;
    int32_t Number = 0;
    std::string Gift;
    std::unique_ptr<peaks::Reward> Reward;
    int32_t StatisticsAmount = 0;
};

class DailyBonusGroupSettings {
public:
    DailyBonusGroupSettings();
    ~DailyBonusGroupSettings();
    DailyBonusGroupSettings(DailyBonusGroupSettings&&) noexcept;
    DailyBonusGroupSettings& operator=(DailyBonusGroupSettings&&) noexcept;
    const DailyBonusDaySettings* FindDay(int32_t number) const;
    int32_t Id = 0;
    std::unique_ptr<peaks::Access> Access;
    std::vector<DailyBonusDaySettings> Days;
};

class DailyBonusSettings {
public:
    void Init(const DailyBonusSettingsJson& json);
    std::vector<DailyBonusGroupSettings> Groups;
};

// Once per calendar day, from the player's second session on, the map offers the gift of the next
// day of a cycle. Days are counted in the device's local time zone, so the bonus comes back at
// local midnight whatever the clock's offset does in between. The settings come with the packaged
// content, or from the content server when they are not packaged.
class DailyBonusManager : public engine::Object {
public:
    static constexpr const char* SettingsFile = "daily_bonus_settings";

    DailyBonusManager();
    ~DailyBonusManager() override;

    bool CalcEnabled();
    void Refresh() { Enabled = CalcEnabled(); }
    void OpenDailyPopup();
    void Accept();
    // Whether local midnight after the last take has passed.
    bool IsNextDayStarted() const;

    engine::json::object GetStates() const;
    void ReadStates(const engine::json::object* data);

    DailyBonusSettings Settings;
    bool LoadedStates = false;
    bool LoadedSettings = false;
    int64_t LastTime = 0;
    int32_t LastDayNumber = 0;
    const DailyBonusGroupSettings* CurrGroup = nullptr;
    int32_t CurrDayNumber = 0;
    bool Enabled = false;
    engine::Event<> OnAcceptListeners;

private:
    void TryLoadSettings();
    void OnLoadComplete();
    void ChooseGroupAndDay();
    ResLoader* loader_ = nullptr;
};

} // namespace peaks
