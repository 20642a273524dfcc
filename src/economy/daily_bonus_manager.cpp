/*
 * Decides whether the once-a-day gift can be offered, from which group and day, and records its
 * taking. CalcEnabled needs the saved states from ReadStates first, then the settings, which
 * TryLoadSettings finds among the loaded text files or downloads. OnLoadComplete parses them and
 * runs CalcEnabled again, so a download that ends later still sets Enabled. CurrGroup points into
 * Settings.Groups and is valid only while that vector is left alone.
 */
#include "economy/daily_bonus_manager.h"

#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "content/statistics/statistics_manager.h"
#include "core/access/access.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "core/server_time.h"
#include "economy/reward.h"
#include "economy/settings_error.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "popups/shop/daily_bonus_popup.h"

namespace peaks {
namespace {

void DevLog(const char* message) {
    if (PlayerManager::Cheater()) engine::log::Info("{}", message);
}

// The local calendar day of a clock time, as one comparable number.
int64_t LocalDay(int64_t time) {
    const std::tm local = ServerTime::UnixToLocalDateTime(time);
    // Only the order of the results matters, not their distance: 32 is more than any day of the
    // month, so months never overlap. 29 February 2024 gives (124 * 12 + 1) * 32 + 29 = 47677 and
    // 1 March gives 47681.
    return (static_cast<int64_t>(local.tm_year) * 12 + local.tm_mon) * 32 + local.tm_mday;
}

} // namespace

// Defined here because the header only forward-declares Reward, and unique_ptr needs the full type
// to destroy it.
DailyBonusDaySettings::DailyBonusDaySettings() = default;
DailyBonusDaySettings::~DailyBonusDaySettings() = default;
DailyBonusDaySettings::DailyBonusDaySettings(DailyBonusDaySettings&&) noexcept = default;
DailyBonusDaySettings& DailyBonusDaySettings::operator=(DailyBonusDaySettings&&) noexcept = default;

DailyBonusGroupSettings::DailyBonusGroupSettings() = default;
DailyBonusGroupSettings::~DailyBonusGroupSettings() = default;
DailyBonusGroupSettings::DailyBonusGroupSettings(DailyBonusGroupSettings&&) noexcept = default;
DailyBonusGroupSettings& DailyBonusGroupSettings::operator=(DailyBonusGroupSettings&&) noexcept = default;

// Matches Number, not the position in Days; the first match wins when numbers repeat.
const DailyBonusDaySettings* DailyBonusGroupSettings::FindDay(int32_t number) const {
    for (const auto& day : Days) {
        if (day.Number == number) return &day;
    }
    return nullptr;
}

void DailyBonusSettings::Init(const DailyBonusSettingsJson& json) {
    Groups.clear();
    for (size_t g = 0; g < json.Groups.size(); ++g) {
        const auto& group_json = json.Groups[g];
        const std::string path = "$.Groups[" + std::to_string(g) + "]";
        DailyBonusGroupSettings group;
        group.Id = group_json.Id;
        group.Access = AtField(DailyBonusManager::SettingsFile, path + ".Access",
                               [&] { return Access::TryCreate(&group_json.Access); });
        for (size_t d = 0; d < group_json.Days.size(); ++d) {
            const auto& day_json = group_json.Days[d];
            DailyBonusDaySettings day;
            day.Number = day_json.Number;
            day.Gift = day_json.Gift;
            day.Reward = AtField(DailyBonusManager::SettingsFile, path + ".Days[" + std::to_string(d) + "].Reward",
                                 [&] { return Reward::TryCreate(day_json.Reward); });
            day.StatisticsAmount = day_json.StatisticsAmount;
            group.Days.push_back(std::move(day));
        }
        Groups.push_back(std::move(group));
    }
}

DailyBonusManager::DailyBonusManager() = default;

// A download still running when the game ends calls nobody: its completion is tied to this object.
DailyBonusManager::~DailyBonusManager() = default;

bool DailyBonusManager::IsNextDayStarted() const {
    if (LastDayNumber == 0) return true;
    const int64_t now = Game::ServerTime().Now();
    if (now < LastTime) {
        engine::log::Error("Last took daily bonus time > ServerTime.Now. You are cheater!");
        return false;
    }
    // Calendar days rather than 24-hour steps: the bonus returns at local midnight, also on the
    // 23- and 25-hour days of a daylight-saving change.
    return LocalDay(now) > LocalDay(LastTime);
}

bool DailyBonusManager::CalcEnabled() {
    DevLog("DailyBonus: Check Number of session");
    if (Game::Player().SessionNum <= 1) return false;
    DevLog("DailyBonus: Try show icon...");
    // Before ReadStates, LastDayNumber is still 0 and would pass for a bonus never taken, so a
    // gift already collected today could be offered again.
    if (!LoadedStates) return false;
    if (!IsNextDayStarted()) {
        DevLog("DailyBonus: Not started next day!!!");
        return false;
    }
    if (!LoadedSettings) {
        // With the text already at hand, OnLoadComplete runs inside this call and sets Enabled
        // through a nested CalcEnabled. While a download runs, the earlier value is returned.
        TryLoadSettings();
        return Enabled;
    }
    ChooseGroupAndDay();
    if (CurrGroup) return true;
    DevLog("DailyBonus: Cant choose presents group!!!");
    return false;
}

void DailyBonusManager::ChooseGroupAndDay() {
    CurrGroup = nullptr;
    CurrDayNumber = 0;
    for (const auto& group : Settings.Groups) {
        // Groups are tried in file order and the first open one wins; a group without an Access is
        // open to everyone and hides those after it.
        if (!group.Access || group.Access->IsEnabled()) {
            CurrGroup = &group;
            break;
        }
    }
    if (!CurrGroup) return;
    CurrDayNumber = LastDayNumber + 1;
    // The cycle wraps after the last day: with 7 days, a last take of 3 gives 4, while 7 gives 8,
    // which becomes 1.
    if (CurrDayNumber > static_cast<int32_t>(CurrGroup->Days.size())) CurrDayNumber = 1;
}

void DailyBonusManager::TryLoadSettings() {
    if (Res::TextFiles().Has(SettingsFile)) {
        OnLoadComplete();
        return;
    }
    if (loader_) return;
    if (!engine::Services::Network().InternetReachable()) {
        engine::log::Error("Cant load DailyBonus settings: No internet");
        return;
    }
    if (!Res::Assets().Has(SettingsFile)) Res::Assets().AddServerRes(SettingsFile, std::string(SettingsFile) + ".json");
    loader_ = ResLoader::Create();
    loader_->Add(SettingsFile);
    loader_->Load(ResLoader::Done(this, &DailyBonusManager::OnLoadComplete), nullptr);
}

void DailyBonusManager::OnLoadComplete() {
    // Null when the text was already there. Clearing the pointer lets TryLoadSettings start a new
    // download if this one brought nothing usable.
    if (loader_) {
        loader_->Kill();
        loader_ = nullptr;
    }
    const std::string* text = Res::TextFiles().Find(SettingsFile);
    if (!text) {
        engine::log::Error("Cant load DailyBonus settings: Bad file loading");
        return;
    }
    // The file may come from the content server: a damaged one leaves the bonus off (and is read
    // again at the next check) rather than stopping the map's entry popups with it.
    try {
        engine::json::Reader reader(SettingsFile);
        DailyBonusSettingsJson json;
        if (!engine::json::ReadText(*text, json, reader)) throw std::invalid_argument(reader.ErrorText());
        Settings.Init(json);
    } catch (const std::exception& error) {
        // Init may have thrown after adding some groups, so the partial list is dropped.
        // LoadedSettings stays false, which makes a later CalcEnabled try again.
        Settings.Groups.clear();
        engine::log::Error("Cant load DailyBonus settings: {}", error.what());
        return;
    }
    // Must come before CalcEnabled, which would otherwise call TryLoadSettings and land back here
    // without end.
    LoadedSettings = true;
    Enabled = CalcEnabled();
}

void DailyBonusManager::OpenDailyPopup() {
    if (CurrGroup) DailyBonusPopup::Open(*CurrGroup, CurrDayNumber);
}

// The states change before the listeners run, so a listener that calls GetStates gets the new
// take. A day number with no entry in Days still counts as taken, only without statistics.
void DailyBonusManager::Accept() {
    Enabled = false;
    LastTime = Game::ServerTime().Now();
    LastDayNumber = CurrDayNumber;
    if (const DailyBonusDaySettings* day = CurrGroup ? CurrGroup->FindDay(CurrDayNumber) : nullptr) {
        Game::Statistics().DailyBonusAccept(*day);
    }
    OnAcceptListeners.Invoke();
}

engine::json::object DailyBonusManager::GetStates() const {
    return {{"time", LastTime}, {"day", LastDayNumber}};
}

// Null data means nothing was saved: both values become 0, which IsNextDayStarted reads as a bonus
// never taken.
void DailyBonusManager::ReadStates(const engine::json::object* data) {
    LastTime = 0;
    LastDayNumber = 0;
    if (data) {
        LastTime = DictUtils::ReadLong(*data, "time", 0);
        LastDayNumber = DictUtils::ReadInt(*data, "day", 0);
    }
    LoadedStates = true;
}

} // namespace peaks
