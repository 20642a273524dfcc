#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "events/challenge.h"
#include "events/challenge_panel_mode.h"
#include "events/challenges_panels_list.h"

namespace peaks {

class BlackScreen;
class ChallengeRewardEffectManager;
enum class StatEventChallenges;

// The challenges of this run: it builds them from the settings list in force, decides when one
// starts and when one ends, tells them about won and lost levels, queues their progress popups,
// lists their panels for the level popups and hands the rewards won to the reward effects. It
// has no timer of its own; the map entry, the card table and the level popups call it.
class ChallengesManager : public engine::Object {
public:
    static constexpr const char* kSettingsAsset = "ChallengesListsContainer";
    static constexpr const char* kStateKey = "challenges";

    ChallengesManager();
    ~ChallengesManager() override;

    // Null: nothing stored. Runs before Init.
    void ReadStates(const engine::json::object* states);
    // Builds the challenges of the first list whose condition holds; none holds: no challenges,
    // and the manager stays disabled.
    void Init();
    // Each challenge's id with its stored state, in registry order.
    engine::json::object GetStates() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }

    Challenge* Find(const std::string& id) const;
    // The challenge registered under the kind's name. One of another class there is an error.
    template <class T>
    T* Find(ChallengeType type) const {
        Challenge* found = Find(std::string(ChallengeTypeName(type)));
        if (!found) return nullptr;
        T* typed = dynamic_cast<T*>(found);
        if (!typed) ThrowWrongClass(type);
        return typed;
    }
    Challenge* Find(ChallengeType type) const { return Find<Challenge>(type); }
    // In registry order.
    std::vector<Challenge*> GetAll() const;
    std::vector<Challenge*> GetWithIcons() const;
    bool IsActive(const std::string& id) const;
    // An unknown id answers with the main road's completed levels.
    int32_t CalcLevelsCompleted(const std::string& id) const;
    float CalcProgress(const std::string& id) const;
    // The nominal end of the run: its start plus its duration, whatever its finish.
    static int64_t CalcEndTime(const Challenge& challenge);
    bool IsAvailableGift(const Challenge&) const { return false; }

    // Map entry: finishes the runs that ended or were switched off and queues progress popups.
    void Refresh();
    // Starts the first challenge that wants to; false when none does.
    bool TryStartNew();
    void StartNew(Challenge& challenge);
    // Ends a timed run whose `end_time` has passed; true when the run is over.
    bool TryLose(Challenge& challenge, int64_t end_time);
    // Finishes a run its kind completed; the caller reports it.
    void Complete(const std::string& id, int64_t time);
    // For the developer tools; an id the list in play lacks throws std::invalid_argument.
    void StartByCheat(const std::string& id);
    void FinishByCheat(const std::string& id);

    // A won level counts for the challenges that ran when it was started.
    void UpdateAfterWinLevel(int64_t level_started_time, const Challenge::Currencies& currencies);
    void UpdateAfterLoseLevel();
    // The level about to be played carries a lottery ticket.
    bool WantsToStopProgress() const;

    // Opens the first queued progress popup; false when none is queued.
    bool TryOpenProgressPopup();
    // The challenges whose panels a level popup in `mode` shows. In mode Start a run whose time
    // is up is lost on the way.
    std::vector<Challenge*> GetActiveForPanels(ChallengePanelMode mode);
    bool NeedReplaceLevelTasks(ChallengePanelMode mode) const;
    void OnStart(Challenge& challenge) { challenge.TryOpenPopup(); }

    // The reward effects that follow the level win popup.
    bool RewardEffectFilled() const;
    std::vector<std::string> GetRewardEffectsIdsToLoad() const;
    void TryTakeRewards();
    void TryReplaceGiftsAtPanel();
    void SetRewardEffectBlackScreen(BlackScreen* black_screen);
    // Runs once the last effect has finished.
    void SetEffectsCallback(engine::Callback<void()> callback);
    void PlayRewardsEffects();

    ChallengesPanelsList Panels;
    ChallengeLevelReward LevelReward;
    std::unique_ptr<ChallengeRewardEffectManager> Effects;
    std::deque<engine::Ref<Challenge>> QueueToOpenProgressPopups;
    // By settings id, in settings order.
    engine::OrderedMap<std::string, std::unique_ptr<Challenge>> Challenges;
    // As read from the saved game; ids not in the list in force are dropped at the next save.
    engine::OrderedMap<std::string, engine::json::object> ChallengeStates;
    engine::Event<> OnChangeListeners;

private:
    void Track(StatEventChallenges event, const Challenge& challenge) const;
    void RebuildProgressPopupsQueue();
    [[noreturn]] static void ThrowWrongClass(ChallengeType type);
    Challenge& FindForCheat(const std::string& id) const;

    bool enabled_ = false;
};

} // namespace peaks
