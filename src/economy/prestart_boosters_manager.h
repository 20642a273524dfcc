#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "economy/buying_settings.h"
#include "economy/prestart_booster_id.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "scripted/tutorial_id.h"

namespace peaks {

class Access;
enum class PrematchBoosterType : int32_t;
class InfinManager;
class LevelsManager;
struct PrestartBoosterSettingsJson;

// One prestart booster as the settings describe it, linked to the card game's flag for it.
class PrestartBoosterSettings {
public:
    PrestartBoosterSettings();
    ~PrestartBoosterSettings();

    // Reads one entry of "prestart_boosters_settings"; `path` names it in error messages.
    void Init(const PrestartBoosterSettingsJson& json, const std::string& path);

    // Free only while locked, on the level whose number is the lower bound of its
    // levels-completed condition.
    bool IsFreeAtLevel(int32_t level_number) const;
    std::string GetLockedTooltipText() const;
    // A text of the locked booster with "[level]" filled with the level that opens it.
    std::string GetLockedText(const std::string& text_id) const;
    void SaveShowingAboutPopup() const;
    // Never due without a condition.
    bool IsAboutPopupDue() const;
    // Always unlocked without a condition.
    bool IsUnlocked() const;

    PrestartBoosterId Id = PrestartBoosterId::None;
    PrematchBoosterType PrematchBooster{};
    std::string Title;
    std::string Desc;
    BuyingSettings Buying;
    std::unique_ptr<peaks::Access> Access;
    std::unique_ptr<peaks::Access> AboutPopup;
    int32_t Tutorial = 0; // a TutorialId
};

class PrestartBoostersSettingsDict {
public:
    PrestartBoostersSettingsDict();
    ~PrestartBoostersSettingsDict();

    const PrestartBoosterSettings* Find(PrestartBoosterId id) const;
    // The first entry that the card game knows by this flag.
    const PrestartBoosterSettings* Find(PrematchBoosterType prematch_booster) const;
    std::vector<const PrestartBoosterSettings*> GetAll() const;
    std::vector<const PrestartBoosterSettings*> GetWithPrice() const;

    engine::OrderedMap<PrestartBoosterId, std::unique_ptr<PrestartBoosterSettings>> Items;
    // When the loss reminder may be shown; always without a condition.
    std::unique_ptr<Access> ReminderAccess;
};

// Owned count, total uses and the window of unlimited use of one prestart booster.
class PrestartBoosterStates {
public:
    PrestartBoosterStates();
    ~PrestartBoosterStates();
    PrestartBoosterStates(PrestartBoosterStates&&) noexcept;
    PrestartBoosterStates& operator=(PrestartBoosterStates&&) noexcept;

    engine::json::object GetStates() const;
    // Reads an entry; anything but an object gives zeros and an empty window with its countdown on.
    void ReadStates(const engine::json::value& data);

    int32_t Count = 0;
    int32_t NumUsed = 0;
    std::unique_ptr<InfinManager> Infin;
};

class PrestartBoostersStatesDict {
public:
    PrestartBoosterStates& Get(PrestartBoosterId id) { return Items[id]; }
    const PrestartBoosterStates* Find(PrestartBoosterId id) const { return Items.Find(id); }

    engine::OrderedMap<PrestartBoosterId, PrestartBoosterStates> Items;
};

// The boosters chosen on the level start popup (or the lose popup before a replay), acting once
// the field is built: owned counts, uses, a window of unlimited use per booster, the purchases
// made since the start or lose popup last appeared, the tutorials that introduce them and a
// reminder after the third loss of a level in a run. Stored under "prestart_boosters"; its change
// event carries the booster that changed.
class PrestartBoostersManager : public engine::Object {
public:
    // The reminder tutorial after repeated losses.
    static constexpr int32_t kPreBoostersReminderTutorial = static_cast<int32_t>(TutorialId::PreBoostersReminder);
    // Losses of one level in a run after which the reminder is due.
    static constexpr int32_t kReminderLosses = 3;

    PrestartBoostersManager();
    ~PrestartBoostersManager() override;

    PrestartBoostersSettingsDict Settings;
    PrestartBoostersStatesDict States;
    std::vector<int32_t> ShowedRemindersAtLevels;
    std::set<PrestartBoosterId> BoughtOnLevelPrestart;
    engine::Event<PrestartBoosterId> OnChangeListeners;

    // Reads "prestart_boosters_settings"; a bad file raises, naming the file and the field.
    void ReadSettings(std::string_view json_text);
    void ReadStates(const engine::json::object* data);
    engine::json::object GetStates() const;
    void Clear();

    int32_t GetCount(PrestartBoosterId id) const;
    void SetCount(PrestartBoosterId id, int32_t count);
    void Add(PrestartBoosterId id, int32_t count);
    void AddInfin(PrestartBoosterId id, int64_t secs);
    void RemoveInfin(PrestartBoosterId id);
    bool IsInfin(PrestartBoosterId id) const;
    int64_t CalcInfinLeftSecs(PrestartBoosterId id) const;
    void SetTimerVisible(PrestartBoosterId id, bool value);
    bool IsTimerVisible(PrestartBoosterId id) const;
    void ResetBoughtOnPrestartStates() { BoughtOnLevelPrestart.clear(); }
    void TryUseOne(PrestartBoosterId id);
    static int32_t GetBitMask(int32_t prematch_boosters) { return prematch_boosters; }
    int32_t CalcAllCountsInCoins() const;
    int32_t GetCountInCoins() const { return CalcAllCountsInCoins(); }
    bool TryOpenAboutPrestartBoosterPopup(engine::Callback<void()> on_complete);
    void TryShowTutorial(int32_t level_number);
    void TryShowReminder(LevelsManager& levels_manager);
    bool IsDisabledOrFree(PrematchBoosterType prematch_booster, int32_t level_number) const;

private:
    void ListenTutorialComplete();
    void OnTutorialComplete();
    bool listening_tutorial_ = false;
};

} // namespace peaks
