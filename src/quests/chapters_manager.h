#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/state/kept_state.h"
#include "locations/location_id.h"

namespace peaks {

class Reward;

// One progress reward of a chapter.
struct ChapterRewardSettings {
    int32_t Id = 0;
    std::shared_ptr<const peaks::Reward> Reward;
};

// One chapter as start-up reads it: its quests and the content group it needs.
struct ChapterSettings {
    int32_t Id = 0;
    // The chapter's id as the player sees it.
    std::string IdStr;
    bool Enabled = false;
    std::vector<int32_t> Quests;
    std::string ResPreloadGroup;
    std::vector<ChapterRewardSettings> Rewards;

    const ChapterRewardSettings* FindReward(int32_t reward_id) const {
        for (const ChapterRewardSettings& reward : Rewards)
            if (reward.Id == reward_id) return &reward;
        return nullptr;
    }
};

// UNBUILT: the chapters; their states pass through the saved game unchanged. Until their
// settings are read there are no chapters, so no chapter content is asked for at start-up.
class ChaptersManager : public KeptState {
public:
    struct ChaptersSettings {
        std::vector<const ChapterSettings*> GetByLoc(LocationId) const { return {}; }
        // Null for an unknown id. UNBUILT: no chapter is read yet.
        const ChapterSettings* Find(int32_t) const { return nullptr; }
    };
    ChaptersSettings Settings;
    const ChapterSettings* FindFirstEnabledNotCompleted(LocationId) const { return nullptr; }
    bool ResPreloaded(int32_t) const { return true; }
    // UNBUILT: only remembered until the chapters' states are in.
    void SetRewardAccepted(int32_t chapter_id, int32_t reward_id, bool value) {
        if (value) {
            accepted_.insert({chapter_id, reward_id});
        } else {
            accepted_.erase({chapter_id, reward_id});
        }
    }
    bool RewardAccepted(int32_t chapter_id, int32_t reward_id) const {
        return accepted_.count({chapter_id, reward_id}) != 0;
    }

private:
    std::set<std::pair<int32_t, int32_t>> accepted_;
};

} // namespace peaks
