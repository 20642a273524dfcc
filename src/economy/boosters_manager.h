#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/booster_id.h"
#include "economy/buying_settings.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Access;
struct BoosterSettingsJson;

// One in-level booster as the settings describe it: its texts, what one purchase costs and
// gives, when it unlocks, when its about popup is due and which tutorial introduces it.
class BoosterSettings {
public:
    BoosterSettings();
    ~BoosterSettings();

    // Reads one entry of "boosters_settings"; `path` names the entry in error messages.
    void Init(const BoosterSettingsJson& json, const std::string& path);

    // A locked booster is free on the level that introduces it: the one whose number is the
    // lower bound of its levels-completed condition. Locked without such a condition it is
    // free everywhere; unlocked it is never free.
    bool IsFreeAtLevel(int32_t level_number) const;
    std::string GetLockedTooltipText() const;
    // Stamps the about popup's timestamp, so that it is not due again.
    void SaveShowingAboutPopup() const;
    // Whether the about popup is due now; never without a condition.
    bool IsAboutPopupDue() const;
    // Whether the booster is unlocked now; always without a condition.
    bool IsUnlocked() const;

    BoosterId Id = BoosterId::None;
    std::string Title;
    std::string Desc;
    BuyingSettings Buying;
    std::unique_ptr<peaks::Access> Access;
    std::unique_ptr<peaks::Access> AboutPopup;
    int32_t Tutorial = 0; // a TutorialId, 0 when none
};

class BoostersSettingsDict {
public:
    // Reads "boosters_settings"; a bad file raises, naming the file and the field.
    void Read(std::string_view json_text);
    const BoosterSettings* Find(BoosterId id) const;
    std::vector<const BoosterSettings*> GetAll() const;

    engine::OrderedMap<BoosterId, std::unique_ptr<BoosterSettings>> Items;
};

struct BoosterStates {
    int32_t Count = 0;
    int32_t NumUsed = 0;
    int32_t NumUsedOnCurrentLevel = 0;

    engine::json::object GetStates() const;
    void ReadStates(const engine::json::object& data);
};

class BoostersStatesDict {
public:
    // Creates a zero entry on first use.
    BoosterStates& Get(BoosterId id) { return Items[id]; }
    const BoosterStates* Find(BoosterId id) const { return Items.Find(id); }

    engine::OrderedMap<BoosterId, BoosterStates> Items;
};

// The player's boosters: how many of each are owned and used, which ones are free on the level
// being played and how often each was bought on it (the in-level buttons raise the price with
// every repeated purchase). Stored under "boosters" in the game state; the booster buttons and the
// game-state watcher follow its change event.
class BoostersManager : public engine::Object {
public:
    BoostersManager();
    ~BoostersManager() override;

    BoostersSettingsDict Settings;
    BoostersStatesDict States;
    engine::OrderedMap<BoosterId, int32_t> CountBuyOnMatch;
    engine::OrderedMap<BoosterId, bool> IsFree;
    engine::Event<> OnChangeListeners;

    void ReadStates(const engine::json::object* data);
    engine::json::object GetStates() const;
    void Clear();

    int32_t GetCount(BoosterId id) const;
    int32_t GetNumUsed(BoosterId id) const;
    void SetCount(BoosterId id, int32_t count);
    // Every call counts as one purchase on the level, whatever the sign of `count`.
    void Add(BoosterId id, int32_t count);
    void UseOne(BoosterId id);
    void ClearUsageCount();
    // Flags every configured booster free or not for the level about to be played.
    void SetFreeBoostersFlags();
    void SetFreeBoostersFlags(int32_t level_number);
    int32_t GetBuyCountOnCurrentLevel(BoosterId id) const;
    int32_t GetUsedCountOnLastLevel(BoosterId id) const;
    int32_t GetTotalUsedCountOnLastLevel() const;
    int32_t CalcAllCountsInCoins() const;
    int32_t GetCountInCoins() const { return CalcAllCountsInCoins(); }
    bool TryOpenAboutBoosterPopup(engine::Callback<void()> on_complete);
};

} // namespace peaks
