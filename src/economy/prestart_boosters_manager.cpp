/*
 * Keeps the stock of prestart boosters and decides when one is locked, free, spent or worth a
 * tutorial, reminder or popup. ReadSettings fills Settings and ReadStates fills States, both keyed
 * by PrestartBoosterId; locked, free and due are worked out from access conditions at each call
 * and not stored. Changes to a count or an infinite window write the state first and then pass the
 * id to OnChangeListeners. Tutorials and reminders share one back key lock, which
 * OnTutorialComplete releases.
 */
#include "economy/prestart_boosters_manager.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <stdexcept>

#include "cardgame/logic/solitaire_game_data.h"
#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/access/access.h"
#include "core/access/access_json.h"
#include "core/access/access_progress_kinds.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/infin_manager.h"
#include "economy/levels_manager.h"
#include "economy/price.h"
#include "economy/settings_error.h"
#include "economy/timestamps_manager.h"
#include "economy/tutorial_ids.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "popups/shop/about_booster_popup.h"
#include "scripted/tutorials_manager.h"

namespace peaks {

// Stands outside the unnamed namespace because PrestartBoosterSettings::Init, declared in the
// header, takes it as a parameter. The two optional conditions may be absent, and their absence
// has opposite effects: no Access means unlocked, no AboutPopup means no popup.
struct PrestartBoosterSettingsJson {
    int32_t Id = 0;
    PrematchBoosterType PrematchBooster = PrematchBoosterType::Unknown;
    std::string Title;
    std::string Desc;
    BuyingSettingsJson Buying;
    std::optional<AccessJson> Access;
    std::optional<AccessJson> AboutPopup;
    // Kept as a raw value because ReadTutorialId interprets it.
    engine::json::value Tutorial;
};
BOOST_DESCRIBE_STRUCT(PrestartBoosterSettingsJson, (),
                      (Id, PrematchBooster, Title, Desc, Buying, Access, AboutPopup, Tutorial))

namespace {

struct PrestartBoostersSettingsDictJson {
    std::vector<PrestartBoosterSettingsJson> List;
    std::optional<AccessJson> ReminderAccess;
};
BOOST_DESCRIBE_STRUCT(PrestartBoostersSettingsDictJson, (), (List, ReminderAccess))

constexpr const char* kSettingsFile = "prestart_boosters_settings";

// A booster without a price counts as 0, so sums and statistics need no special case.
int32_t PriceCount(const BuyingSettings& buying) {
    return buying.Price ? buying.Price->Count : 0;
}

// An absent condition goes to TryCreate as a null pointer. The path, such as "$.List[2].Access",
// tells which field an error belongs to.
std::unique_ptr<Access> MakeAccess(const std::optional<AccessJson>& json, const std::string& path) {
    return AtField(kSettingsFile, path, [&] { return Access::TryCreate(json ? &*json : nullptr); });
}

} // namespace

PrestartBoosterSettings::PrestartBoosterSettings() = default;
PrestartBoosterSettings::~PrestartBoosterSettings() = default;

void PrestartBoosterSettings::Init(const PrestartBoosterSettingsJson& json, const std::string& path) {
    // The settings give the id as a number here, so 3 selects Plane.
    Id = static_cast<PrestartBoosterId>(json.Id);
    PrematchBooster = json.PrematchBooster;
    Tutorial = ReadTutorialId(json.Tutorial, kSettingsFile, path + ".Tutorial", true);
    Title = json.Title;
    Desc = json.Desc;
    AtField(kSettingsFile, path + ".Buying", [&] { Buying.Init(json.Buying); });
    Access = MakeAccess(json.Access, path + ".Access");
    AboutPopup = MakeAccess(json.AboutPopup, path + ".AboutPopup");
}

bool PrestartBoosterSettings::IsUnlocked() const {
    return !Access || Access->IsEnabled();
}

bool PrestartBoosterSettings::IsAboutPopupDue() const {
    return AboutPopup && AboutPopup->IsEnabled();
}

// Free means still locked, at the very level whose number equals the Min of the unlocking
// condition. With Min 9, level 9 is free while the condition fails, and levels 8 and 10 are not. A
// lock without a completed levels condition gives no free level.
bool PrestartBoosterSettings::IsFreeAtLevel(int32_t level_number) const {
    if (IsUnlocked()) return false;
    // Access cannot be null here, since IsUnlocked returns true without a condition.
    auto* levels = Access->FindFirst<AccessLevelsCompleted>();
    return levels && level_number == levels->Min;
}

std::string PrestartBoosterSettings::GetLockedTooltipText() const {
    return GetLockedText("PrestartBooster_Locked");
}

// The level shown comes from the AboutPopup condition, not from Access, and is one above its Min:
// Min 9 puts "10" in place of the first "[level]". Without such a condition the placeholder is
// replaced by nothing.
std::string PrestartBoosterSettings::GetLockedText(const std::string& text_id) const {
    std::string text = Game::Texts().Get(text_id);
    auto* levels = AboutPopup ? AboutPopup->FindFirst<AccessLevelsCompleted>() : nullptr;
    // Widened before 1 is added, so that the largest 32-bit value does not overflow.
    const std::string level = levels ? std::to_string(static_cast<int64_t>(levels->Min) + 1) : std::string();
    if (auto at = text.find("[level]"); at != std::string::npos) text.replace(at, 7, level);
    return text;
}

// Writes the current server time under the id held by the popup's own timestamp condition, so that
// the mark and the condition refer to the same entry. A popup without that condition leaves no
// mark.
void PrestartBoosterSettings::SaveShowingAboutPopup() const {
    auto* stamp = AboutPopup ? AboutPopup->FindFirst<AccessNotHasTimestamp>() : nullptr;
    if (!stamp) return;
    Game::Timestamps().Set(stamp->TimestampId, Game::ServerTime().Now());
}

PrestartBoostersSettingsDict::PrestartBoostersSettingsDict() = default;
PrestartBoostersSettingsDict::~PrestartBoostersSettingsDict() = default;

// The result points to an object owned by Items, so it must not be kept across ReadSettings, which
// clears them.
const PrestartBoosterSettings* PrestartBoostersSettingsDict::Find(PrestartBoosterId id) const {
    const auto* found = Items.Find(id);
    return found ? found->get() : nullptr;
}

// Scans in the order of Items and takes the first match, as ReadSettings rejects repeated ids but
// not repeated prematch types.
const PrestartBoosterSettings* PrestartBoostersSettingsDict::Find(PrematchBoosterType prematch) const {
    for (const auto& [id, settings] : Items) {
        if (settings->PrematchBooster == prematch) return settings.get();
    }
    return nullptr;
}

std::vector<const PrestartBoosterSettings*> PrestartBoostersSettingsDict::GetAll() const {
    std::vector<const PrestartBoosterSettings*> all;
    for (const auto& [id, settings] : Items) all.push_back(settings.get());
    return all;
}

std::vector<const PrestartBoosterSettings*> PrestartBoostersSettingsDict::GetWithPrice() const {
    std::vector<const PrestartBoosterSettings*> all;
    for (const auto& [id, settings] : Items) {
        if (settings->Buying.Price) all.push_back(settings.get());
    }
    return all;
}

// Infin is created together with the state, which lets the methods below use it without a null
// check.
PrestartBoosterStates::PrestartBoosterStates() : Infin(std::make_unique<InfinManager>()) {
    // A booster first met in play has no window and no countdown.
    Infin->ShowTimer = false;
}
PrestartBoosterStates::~PrestartBoosterStates() = default;
// The declared destructor suppresses the implicit moves, so they are named explicitly; they are
// defaulted here, where InfinManager is a complete type.
PrestartBoosterStates::PrestartBoosterStates(PrestartBoosterStates&&) noexcept = default;
PrestartBoosterStates& PrestartBoosterStates::operator=(PrestartBoosterStates&&) noexcept = default;

engine::json::object PrestartBoosterStates::GetStates() const {
    engine::json::object state;
    state["count"] = Count;
    state["num_used"] = NumUsed;
    state["infin"] = Infin->GetStates();
    return state;
}

// A value that is not an object is read as an empty one, so old numbers are reset and not kept: a
// stored 5 gives Count 0 and NumUsed 0.
void PrestartBoosterStates::ReadStates(const engine::json::value& data) {
    const engine::json::object empty;
    const auto& dict = data.is_object() ? data.get_object() : empty;
    Count = DictUtils::ReadInt(dict, "count", 0);
    NumUsed = DictUtils::ReadInt(dict, "num_used", 0);
    const auto* infin = dict.if_contains("infin");
    Infin->ReadStates(infin && infin->is_object() ? &infin->get_object() : nullptr);
}

PrestartBoostersManager::PrestartBoostersManager() = default;
PrestartBoostersManager::~PrestartBoostersManager() = default;

void PrestartBoostersManager::ReadSettings(std::string_view json_text) {
    PrestartBoostersSettingsDictJson json;
    engine::json::Reader reader(kSettingsFile);
    if (!engine::json::ReadText(json_text, json, reader)) throw std::invalid_argument(reader.ErrorText());
    // Cleared only after the text has parsed, so a text that fails to parse leaves the earlier
    // settings in place.
    Settings.Items.Clear();
    for (size_t i = 0; i < json.List.size(); ++i) {
        const std::string path = "$.List[" + std::to_string(i) + "]";
        auto settings = std::make_unique<PrestartBoosterSettings>();
        settings->Init(json.List[i], path);
        // Two entries with Id 2 at the head of the list fail at "$.List[1].Id", the place of the
        // second one.
        if (Settings.Items.Contains(settings->Id)) {
            throw SettingsError(kSettingsFile, path + ".Id",
                                "prestart booster " + std::to_string(json.List[i].Id) + " is listed twice");
        }
        // Copied out first because the order in which call arguments are set up is not fixed, and
        // settings may already be empty once it is moved.
        const PrestartBoosterId id = settings->Id;
        Settings.Items.Set(id, std::move(settings));
    }
    Settings.ReminderAccess = MakeAccess(json.ReminderAccess, "$.ReminderAccess");
}

// Replaces all states; null data leaves none, and counts then read as 0. The keys are the decimal
// ids that GetStates writes, such as "2" for Peek.
void PrestartBoostersManager::ReadStates(const engine::json::object* data) {
    States.Items.Clear();
    if (!data) return;
    for (const auto& [key, value] : *data) {
        int32_t id = 0;
        try {
            // Throws for text that is no number or does not fit an int; that entry is skipped and
            // the others still load.
            id = std::stoi(std::string(key));
        } catch (const std::exception&) {
            engine::log::Warn("Prestart boosters: skipping the stored key '{}'", std::string(key));
            continue;
        }
        // Ids are not checked against Settings, so the stock of a booster absent from the settings
        // survives the next save.
        States.Get(static_cast<PrestartBoosterId>(id)).ReadStates(value);
    }
}

engine::json::object PrestartBoostersManager::GetStates() const {
    engine::json::object data;
    for (const auto& [id, state] : States.Items) data[std::to_string(static_cast<int32_t>(id))] = state.GetStates();
    return data;
}

void PrestartBoostersManager::Clear() {
    States.Items.Clear();
}

// Uses Find and not Get, so that asking for a count adds no entry to the saved states.
int32_t PrestartBoostersManager::GetCount(PrestartBoosterId id) const {
    const auto* state = States.Find(id);
    return state ? state->Count : 0;
}

void PrestartBoostersManager::SetCount(PrestartBoosterId id, int32_t count) {
    States.Get(id).Count = count;
    OnChangeListeners.Invoke(id);
}

// Each positive addition marks the id, and TryUseOne later reads the mark to decide which price to
// report. A negative count lowers the stock without a mark.
void PrestartBoostersManager::Add(PrestartBoosterId id, int32_t count) {
    if (count > 0) BoughtOnLevelPrestart.insert(id);
    SetCount(id, GetCount(id) + count);
}

void PrestartBoostersManager::AddInfin(PrestartBoosterId id, int64_t secs) {
    States.Get(id).Infin->Add(secs);
    OnChangeListeners.Invoke(id);
}

void PrestartBoostersManager::RemoveInfin(PrestartBoosterId id) {
    auto& infin = *States.Get(id).Infin;
    infin.Clear();
    // Set after Clear, so that the timer ends up shown whatever Clear does to the flag.
    infin.ShowTimer = true;
    OnChangeListeners.Invoke(id);
}

// Asks whether the window is active at the current server time, while CalcInfinLeftSecs reports
// the visible remainder; the two need not agree.
bool PrestartBoostersManager::IsInfin(PrestartBoosterId id) const {
    const auto* state = States.Find(id);
    return state && state->Infin->IsActiveAt(Game::ServerTime().Now());
}

int64_t PrestartBoostersManager::CalcInfinLeftSecs(PrestartBoosterId id) const {
    const auto* state = States.Find(id);
    return state ? state->Infin->CalcLeftVisible() : 0;
}

void PrestartBoostersManager::SetTimerVisible(PrestartBoosterId id, bool value) {
    States.Get(id).Infin->SetTimerVisible(value);
}

bool PrestartBoostersManager::IsTimerVisible(PrestartBoosterId id) const {
    const auto* state = States.Find(id);
    return state && state->Infin->ShowTimer;
}

void PrestartBoostersManager::TryUseOne(PrestartBoosterId id) {
    const auto& data = Game::Locations().Solitaire().Data;
    const auto* settings = Settings.Find(id);
    if (settings && settings->IsFreeAtLevel(data.LevelNumber)) return;
    // Reads the ids recorded in the level's data and not IsInfin, so the outcome does not depend
    // on the window still being open at this moment.
    if (data.PrestartBoostersInfin.Contains(id)) return;
    auto& state = States.Get(id);
    if (state.Count <= 0) {
        engine::log::Error("Using prestart booster without count");
        return;
    }
    // With a price of 100, a booster marked by Add is reported at 100 and one from older stock at
    // 0.
    const bool bought_here = BoughtOnLevelPrestart.count(id) != 0;
    Game::Statistics().TrackUsingPrestartBoosters(id, bought_here && settings ? PriceCount(settings->Buying) : 0);
    ++state.NumUsed;
    --state.Count;
    OnChangeListeners.Invoke(id);
}

// Shows at most one tutorial per call: the first in settings order that has not been shown and
// whose booster is free at this level.
void PrestartBoostersManager::TryShowTutorial(int32_t level_number) {
    auto& tutorials = Game::Tutorial();
    for (const auto& [id, settings] : Settings.Items) {
        if (tutorials.IsShowed(settings->Tutorial) || !settings->IsFreeAtLevel(level_number)) continue;
        // Listening starts before Show, so a completion raised during Show is not missed.
        ListenTutorialComplete();
        tutorials.Show(settings->Tutorial);
        return;
    }
}

void PrestartBoostersManager::TryShowReminder(LevelsManager& levels_manager) {
    const int32_t level = levels_manager.GetCurrLevelNumber();
    // An exact match, so the reminder is tied to one loss count and further losses do not bring it
    // up.
    if (levels_manager.GetNumLosingThisSession(level) != kReminderLosses) return;
    if (Game::Tutorial().Active()) return;
    if (std::find(ShowedRemindersAtLevels.begin(), ShowedRemindersAtLevels.end(), level) !=
        ShowedRemindersAtLevels.end()) {
        return;
    }
    // On the main road the reminder is dropped if one of the three boosters is already infinite,
    // locked or free. Other roads skip these checks.
    if (levels_manager.IsMainRoad()) {
        for (PrestartBoosterId id : {PrestartBoosterId::Fan, PrestartBoosterId::Jokers, PrestartBoosterId::Plane}) {
            if (IsInfin(id)) return;
        }
        for (PrematchBoosterType type :
             {PrematchBoosterType::Plane, PrematchBoosterType::Jokers, PrematchBoosterType::Fan}) {
            if (IsDisabledOrFree(type, level)) return;
        }
    }
    // No condition means no restriction.
    if (Settings.ReminderAccess && !Settings.ReminderAccess->IsEnabled()) return;
    // Recorded only after all checks have passed, so a blocked attempt does not use up the level's
    // single reminder.
    ShowedRemindersAtLevels.push_back(level);
    ListenTutorialComplete();
    Game::Tutorial().Show(kPreBoostersReminderTutorial);
    Game::Statistics().TrackInterfacesEvent("RemindAboutPBoosters", StatEventInterfaces::Open);
}

void PrestartBoostersManager::ListenTutorialComplete() {
    // The back key waits until the tutorial is over.
    Game::Keys().Lock(KeysManager::kBackKey);
    // Keeps the listener from being added twice when another tutorial starts before the first is
    // over.
    if (listening_tutorial_) return;
    listening_tutorial_ = true;
    Game::Tutorial().OnCompleteListeners.Add(this, &PrestartBoostersManager::OnTutorialComplete);
}

// Removes its own listener, so the next tutorial has to go through ListenTutorialComplete again.
void PrestartBoostersManager::OnTutorialComplete() {
    Game::Keys().Unlock(KeysManager::kBackKey);
    listening_tutorial_ = false;
    Game::Tutorial().OnCompleteListeners.Remove(this, &PrestartBoostersManager::OnTutorialComplete);
}

// Multiplies each count by the booster's price: 3 at 100 and 2 at 250 give 800.
int32_t PrestartBoostersManager::CalcAllCountsInCoins() const {
    int32_t coins = 0;
    for (const auto& [id, settings] : Settings.Items) coins += GetCount(id) * PriceCount(settings->Buying);
    return coins;
}

// Opens the first due popup in settings order and hands on_complete over to it. When the result is
// false, on_complete has not been called or passed on, so the caller has to continue by itself.
bool PrestartBoostersManager::TryOpenAboutPrestartBoosterPopup(engine::Callback<void()> on_complete) {
    for (const auto& [id, settings] : Settings.Items) {
        if (!settings->IsAboutPopupDue()) continue;
        AboutPrestartBoosterPopup::Open(id, std::move(on_complete));
        return true;
    }
    return false;
}

bool PrestartBoostersManager::IsDisabledOrFree(PrematchBoosterType prematch_booster, int32_t level_number) const {
    const auto* settings = Settings.Find(prematch_booster);
    // A type without settings counts as neither disabled nor free, so it does not hold back the
    // reminder.
    if (!settings) return false;
    return settings->IsFreeAtLevel(level_number) || !settings->IsUnlocked();
}

} // namespace peaks
