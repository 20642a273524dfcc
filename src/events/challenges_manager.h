#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/state/kept_state.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "events/challenge.h"
#include "events/challenges_panels_list.h"

namespace peaks {

class Reward;
enum class CurrencyType : int32_t;

// UNBUILT: the challenges; their states pass through the saved game unchanged. Init listens for a level
// left unfinished by the previous run. No challenge is configured until their settings are read.
class ChallengesManager : public KeptState {
public:
    void Init();
    // Each challenge active at the level's start counts the win.
    void UpdateAfterWinLevel(int64_t level_started_time, const engine::OrderedMap<CurrencyType, int32_t>& currencies) {
        (void)level_started_time;
        (void)currencies;
    }
    void UpdateAfterLoseLevel() { ++levels_lost_; }
    int LevelsLost() const { return levels_lost_; }
    // The challenges' reward for a won level: none while no challenge gives one.
    std::shared_ptr<Reward> FindLevelReward(int32_t level_number) const {
        (void)level_number;
        return nullptr;
    }
    // Map-entry steps: a queued progress popup opened, a new challenge started.
    bool TryOpenProgressPopup() { return false; }
    bool TryStartNew() { return false; }
    void Refresh() {}

    // The challenge of that kind; none when it is not configured.
    Challenge* Find(ChallengeType type) const {
        for (const auto& challenge : Challenges) {
            if (challenge && challenge->Type == type) return challenge.get();
        }
        return nullptr;
    }

    // The challenge with that id ("Pumpkin", "Hat" ...); none when it is not configured.
    Challenge* Find(const std::string& id) const {
        for (const auto& challenge : Challenges) {
            if (challenge && challenge->Id == id) return challenge.get();
        }
        return nullptr;
    }
    // The challenge registered under the kind's name when it is of that class; else none.
    template <class T>
    T* Find(ChallengeType type) const {
        return dynamic_cast<T*>(Find(std::string(ChallengeTypeName(type))));
    }
    // UNBUILT: what the level popups ask of the challenges; with none configured, no challenge is
    // active, none replaces the tasks row and no reward effect is ever queued.
    bool IsActive(const std::string&) const { return false; }
    bool NeedReplaceLevelTasks(ChallengePanelMode) const { return false; }
    bool RewardEffectFilled() const { return false; }
    void TryReplaceGiftsAtPanel() {}
    void TryTakeRewards() {}
    std::vector<std::string> GetRewardEffectsIdsToLoad() const { return {}; }
    void SetEffectsCallback(engine::Callback<void()> callback) { effects_callback_ = std::move(callback); }
    void SetRewardEffectBlackScreen(class BlackScreen*) {}
    void PlayRewardsEffects() {
        auto callback = std::move(effects_callback_);
        effects_callback_ = nullptr;
        if (callback) callback();
    }
    engine::Event<> OnChangeListeners;
    ChallengesPanelsList Panels;

    // In registry order.
    std::vector<std::unique_ptr<Challenge>> Challenges;

private:
    int levels_lost_ = 0;
    engine::Callback<void()> effects_callback_;
};

} // namespace peaks
