/*
 * Loads the booster settings from JSON and keeps, under the same ids, the saved counts of owned
 * and used boosters. Settings and states live in separate maps, so an id may be in one and not in
 * the other; the getters then answer 0. SetFreeBoostersFlags has to run after the settings are
 * read and before UseOne, which throws for a booster without a flag. The free flags and the
 * purchases on the level are not part of GetStates. Of the state changes here, SetCount, Add and
 * UseOne fire the change event, while ReadStates, Clear and ClearUsageCount stay silent.
 */
#include "economy/boosters_manager.h"

#include <boost/describe/class.hpp>

#include <stdexcept>
#include <string>

#include "core/access/access.h"
#include "core/access/access_json.h"
#include "core/access/access_progress_kinds.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/price.h"
#include "economy/settings_error.h"
#include "economy/timestamps_manager.h"
#include "economy/tutorial_ids.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "popups/shop/about_booster_popup.h"

namespace peaks {

// Access and AboutPopup are optional so that Init can tell an absent condition from a present one
// and hand TryCreate a null pointer for it.
struct BoosterSettingsJson {
    int32_t Id = 0;
    std::string SolitaireBoosterType; // accepted, not read
    std::string Title;
    std::string Desc;
    BuyingSettingsJson Buying;
    std::optional<AccessJson> Access;
    std::optional<AccessJson> AboutPopup;
    engine::json::value FreeUsingReward; // accepted, not read
    engine::json::value Tutorial;
};
BOOST_DESCRIBE_STRUCT(BoosterSettingsJson, (),
                      (Id, SolitaireBoosterType, Title, Desc, Buying, Access, AboutPopup, FreeUsingReward, Tutorial))

namespace {

struct BoostersSettingsDictJson {
    std::vector<BoosterSettingsJson> List;
};
BOOST_DESCRIBE_STRUCT(BoostersSettingsDictJson, (), (List))

constexpr const char* kSettingsFile = "boosters_settings";

// A booster without a price counts as costing 0, so CalcAllCountsInCoins can sum over all
// settings.
int32_t PriceCount(const BuyingSettings& buying) {
    return buying.Price ? buying.Price->Count : 0;
}

} // namespace

// Defaulted here and not in the header, where Access is only forward-declared: unique_ptr needs
// the complete type to delete it.
BoosterSettings::BoosterSettings() = default;
BoosterSettings::~BoosterSettings() = default;

void BoosterSettings::Init(const BoosterSettingsJson& json, const std::string& path) {
    Id = static_cast<BoosterId>(json.Id);
    Title = json.Title;
    Desc = json.Desc;
    AtField(kSettingsFile, path + ".Buying", [&] { Buying.Init(json.Buying); });
    Access = AtField(kSettingsFile, path + ".Access",
                     [&] { return peaks::Access::TryCreate(json.Access ? &*json.Access : nullptr); });
    AboutPopup = AtField(kSettingsFile, path + ".AboutPopup",
                         [&] { return peaks::Access::TryCreate(json.AboutPopup ? &*json.AboutPopup : nullptr); });
    Tutorial = ReadTutorialId(json.Tutorial, kSettingsFile, path + ".Tutorial", false);
}

bool BoosterSettings::IsUnlocked() const {
    return !Access || Access->IsEnabled();
}

bool BoosterSettings::IsAboutPopupDue() const {
    return AboutPopup && AboutPopup->IsEnabled();
}

// IsUnlocked returns true when Access is null, so Access can be dereferenced after the first line.
// With a lower bound of 12, a locked booster is free on level 12 but not on 11 or 13; once
// unlocked it is not free on 12 either.
bool BoosterSettings::IsFreeAtLevel(int32_t level_number) const {
    if (IsUnlocked()) return false;
    auto* levels = Access->FindFirst<AccessLevelsCompleted>();
    return !levels || level_number == levels->Min;
}

std::string BoosterSettings::GetLockedTooltipText() const {
    std::string text = Game::Texts().Get("Booster_Locked");
    auto* levels = Access ? Access->FindFirst<AccessLevelsCompleted>() : nullptr;
    const std::string level = levels ? std::to_string(levels->Min) : std::string();
    // 7 is the length of "[level]", and the first occurrence alone is replaced. With a bound of
    // 12, "Opens at [level]" becomes "Opens at 12"; without a levels condition the tag is replaced
    // by nothing.
    if (auto at = text.find("[level]"); at != std::string::npos) text.replace(at, 7, level);
    return text;
}

// Works through the timestamp condition inside AboutPopup. If the popup's condition contains none,
// nothing is stamped and whether it is due depends on the other conditions alone.
void BoosterSettings::SaveShowingAboutPopup() const {
    auto* stamp = AboutPopup ? AboutPopup->FindFirst<AccessNotHasTimestamp>() : nullptr;
    if (!stamp) return;
    Game::Timestamps().Set(stamp->TimestampId, Game::ServerTime().Now());
}

void BoostersSettingsDict::Read(std::string_view json_text) {
    BoostersSettingsDictJson json;
    engine::json::Reader reader(kSettingsFile);
    if (!engine::json::ReadText(json_text, json, reader)) throw std::invalid_argument(reader.ErrorText());
    // Cleared only once the text has parsed, so malformed JSON leaves the previous settings in
    // place. An error in the loop below leaves just the entries read before it.
    Items.Clear();
    for (size_t i = 0; i < json.List.size(); ++i) {
        const std::string path = "$.List[" + std::to_string(i) + "]";
        auto settings = std::make_unique<BoosterSettings>();
        settings->Init(json.List[i], path);
        if (Items.Contains(settings->Id)) {
            throw SettingsError(kSettingsFile, path + ".Id",
                                "booster " + std::to_string(json.List[i].Id) + " is listed twice");
        }
        // Copied out before the move: within one call the pointer could already be emptied when
        // settings->Id is evaluated.
        const BoosterId id = settings->Id;
        Items.Set(id, std::move(settings));
    }
}

const BoosterSettings* BoostersSettingsDict::Find(BoosterId id) const {
    const auto* found = Items.Find(id);
    return found ? found->get() : nullptr;
}

// The pointers still belong to Items, so they must not be kept across another Read, which destroys
// the objects.
std::vector<const BoosterSettings*> BoostersSettingsDict::GetAll() const {
    std::vector<const BoosterSettings*> all;
    for (const auto& [id, settings] : Items) all.push_back(settings.get());
    return all;
}

engine::json::object BoosterStates::GetStates() const {
    engine::json::object state;
    state["count"] = Count;
    state["num_used"] = NumUsed;
    state["num_used_on_current_level"] = NumUsedOnCurrentLevel;
    return state;
}

void BoosterStates::ReadStates(const engine::json::object& data) {
    Count = DictUtils::ReadInt(data, "count", 0);
    NumUsed = DictUtils::ReadInt(data, "num_used", 0);
    NumUsedOnCurrentLevel = DictUtils::ReadInt(data, "num_used_on_current_level", 0);
}

BoostersManager::BoostersManager() = default;
BoostersManager::~BoostersManager() = default;

// Replaces all states; null data leaves none. Keys are the numeric ids that GetStates writes, so
// "2" restores the Joker.
void BoostersManager::ReadStates(const engine::json::object* data) {
    States.Items.Clear();
    if (!data) return;
    for (const auto& [key, value] : *data) {
        int32_t id = 0;
        try {
            id = std::stoi(std::string(key));
        } catch (const std::exception&) {
            // Reached for a key with no leading number and for one too large for an int; one such
            // key does not cost the player the remaining entries.
            engine::log::Warn("Boosters: skipping the stored key '{}'", std::string(key));
            continue;
        }
        auto& state = States.Get(static_cast<BoosterId>(id));
        // A value that is not an object is read as an empty one, which gives the booster zero
        // counters.
        state.ReadStates(value.is_object() ? value.get_object() : engine::json::object{});
    }
}

engine::json::object BoostersManager::GetStates() const {
    engine::json::object data;
    for (const auto& [id, state] : States.Items) data[std::to_string(static_cast<int32_t>(id))] = state.GetStates();
    return data;
}

void BoostersManager::Clear() {
    States.Items.Clear();
}

int32_t BoostersManager::GetCount(BoosterId id) const {
    const auto* state = States.Find(id);
    return state ? state->Count : 0;
}

int32_t BoostersManager::GetNumUsed(BoosterId id) const {
    const auto* state = States.Find(id);
    return state ? state->NumUsed : 0;
}

void BoostersManager::SetCount(BoosterId id, int32_t count) {
    States.Get(id).Count = count;
    OnChangeListeners.Invoke();
}

// The amount and the number of purchases are separate: with 2 owned, adding 3 gives 5 owned and
// one more purchase on the level.
void BoostersManager::Add(BoosterId id, int32_t count) {
    SetCount(id, GetCount(id) + count);
    CountBuyOnMatch[id] += 1;
}

// A free use leaves Count alone but still raises both usage counters. With 3 owned, a paid use
// leaves 2 and a free one leaves 3.
void BoostersManager::UseOne(BoosterId id) {
    const bool* free = IsFree.Find(id);
    if (!free) throw std::logic_error("Booster " + std::to_string(static_cast<int32_t>(id)) + " has no free flag");
    auto& state = States.Get(id);
    if (!*free) {
        // Count stops at 0 here: the use is logged as an error but still goes through and is
        // counted below.
        if (state.Count <= 0) {
            const auto* settings = Settings.Find(id);
            engine::log::Error("Using booster {} without count",
                               settings ? settings->Title : std::to_string(static_cast<int32_t>(id)));
        } else {
            --state.Count;
        }
    }
    ++state.NumUsedOnCurrentLevel;
    ++state.NumUsed;
    OnChangeListeners.Invoke();
}

// Resets the per-level numbers only; the owned count, the lifetime NumUsed and the free flags
// stay.
void BoostersManager::ClearUsageCount() {
    CountBuyOnMatch.Clear();
    for (auto& [id, state] : States.Items) state.NumUsedOnCurrentLevel = 0;
}

void BoostersManager::SetFreeBoostersFlags() {
    SetFreeBoostersFlags(Game::Locations().Solitaire().Data.LevelNumber);
}

// The flags are a snapshot. A booster that unlocks afterwards keeps its free flag until the next
// call, because UseOne reads the flag and not the condition.
void BoostersManager::SetFreeBoostersFlags(int32_t level_number) {
    for (const auto& [id, settings] : Settings.Items) IsFree.Set(id, settings->IsFreeAtLevel(level_number));
}

int32_t BoostersManager::GetBuyCountOnCurrentLevel(BoosterId id) const {
    const auto* count = CountBuyOnMatch.Find(id);
    return count ? *count : 0;
}

// Reads the counter that ClearUsageCount zeroes, so the figure for a finished level has to be
// taken before that call.
int32_t BoostersManager::GetUsedCountOnLastLevel(BoosterId id) const {
    const auto* state = States.Find(id);
    return state ? state->NumUsedOnCurrentLevel : 0;
}

int32_t BoostersManager::GetTotalUsedCountOnLastLevel() const {
    return GetUsedCountOnLastLevel(BoosterId::Undo) + GetUsedCountOnLastLevel(BoosterId::Joker) +
           GetUsedCountOnLastLevel(BoosterId::AdditionalCard);
}

// For example, 3 Undo priced 100 and 2 Jokers priced 250 give 300 + 500 = 800. Owned boosters
// without settings add nothing.
int32_t BoostersManager::CalcAllCountsInCoins() const {
    int32_t coins = 0;
    for (const auto& [id, settings] : Settings.Items) coins += GetCount(id) * PriceCount(settings->Buying);
    return coins;
}

// Opens at most one popup per call, for the first due booster in the map's order. On false,
// on_complete has not been called, so the caller must carry on by itself.
bool BoostersManager::TryOpenAboutBoosterPopup(engine::Callback<void()> on_complete) {
    for (const auto& [id, settings] : Settings.Items) {
        if (!settings->IsAboutPopupDue()) continue;
        AboutBoosterPopup::Open(id, std::move(on_complete));
        return true;
    }
    return false;
}

} // namespace peaks
