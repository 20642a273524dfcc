#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "locations/location_id.h"

namespace peaks {

class Access;
class Act;
class Reward;
class RewardsSet;

// The first chapter of each story map.
enum class ChapterId : int32_t { Au18First = 1, Au19First = 14001 };

// A gift of a chapter that falls due once RequireProgress of its quests are bought; an act
// grants it.
struct ChapterRewardSettings {
    int32_t Id = 0;
    int32_t RequireProgress = 0;
    // The gift icon's view; empty: no icon.
    std::string View;
    std::shared_ptr<const peaks::Reward> Reward;
};

// One chapter of a story map: its quests, its gifts, the acts that close a quest's scene while
// it runs, and when it opens.
class ChapterSettings {
public:
    ChapterSettings();
    ~ChapterSettings();
    ChapterSettings(const ChapterSettings&) = delete;
    ChapterSettings& operator=(const ChapterSettings&) = delete;

    int32_t Id = 0;
    // The chapter's number as the player reads it.
    std::string IdStr;
    // Place in its file, from 1.
    int32_t Num = 0;
    std::vector<int32_t> Quests;
    std::unique_ptr<peaks::RewardsSet> CompletionRewards;
    // The act records, built into acts on first use.
    std::vector<engine::json::value> ActsJson;
    std::unique_ptr<peaks::Access> Access;
    engine::OrderedMap<int32_t, ChapterRewardSettings> Rewards;
    std::string ResPreloadGroup;

    // Open now; always without a condition.
    bool Enabled() const;
    // Built on the first call and kept, so a chapter's acts are the same objects every time.
    const std::vector<std::shared_ptr<Act>>& GetActs();
    // The first act whose condition holds now.
    std::shared_ptr<Act> GetAvailableAct();
    // Null for an unknown reward.
    const ChapterRewardSettings* GetReward(int32_t reward_id) const { return Rewards.Find(reward_id); }

private:
    std::vector<std::shared_ptr<Act>> acts_;
    bool acts_built_ = false;
};

class ChaptersManagerSettings {
public:
    ChaptersManagerSettings();
    ~ChaptersManagerSettings();
    // Adds the file's map, replacing an earlier reading of it; a repeated chapter or gift id
    // raises.
    void Read(std::string_view text);
    // Null for an unknown id.
    ChapterSettings* Find(int32_t id) const;
    // The map's chapters in file order; empty for a map without chapters.
    std::vector<ChapterSettings*> GetByLoc(LocationId id) const;
    std::vector<ChapterSettings*> GetAll() const;

    engine::OrderedMap<int32_t, std::unique_ptr<ChapterSettings>> AllItems;
    engine::OrderedMap<LocationId, std::vector<ChapterSettings*>> LocItems;
};

struct ChapterStates {
    int32_t Id = 0;
    int64_t CompletedTime = 0;
    engine::OrderedMap<int32_t, bool> AcceptedRewards;
    bool Completed() const { return CompletedTime > 0; }
};

struct ChaptersManagerStates {
    engine::OrderedMap<int32_t, ChapterStates> Items;
    size_t Count() const { return Items.Size(); }
    ChapterStates& GetOrAdd(int32_t id);
};

// The chapters of the story maps: which are completed and which gifts were taken. The buy flows
// complete a chapter as soon as all its quests are bought; the acts grant its gifts.
class ChaptersManager : public engine::Object {
public:
    ChaptersManager();
    ~ChaptersManager() override;

    void Complete(int32_t chapter_id, int64_t time);
    void SetRewardAccepted(int32_t chapter_id, int32_t reward_id, bool value);
    bool RewardAccepted(int32_t chapter_id, int32_t reward_id) const;
    bool Completed(int32_t chapter_id) const;
    // The first chapter of the map, not completed yet, whose quests are all bought; 0: none.
    int32_t FindWantsComplete(LocationId id) const;
    ChapterSettings* FindFirstEnabledNotCompleted(LocationId id) const;
    ChapterSettings* FindLast(LocationId id) const;
    // Share of the chapter's quests bought, 0 to 1.
    float CalcProgress(int32_t chapter_id) const;
    // The first chapter that lists the quest; 0: none.
    int32_t GetQuestChapter(int32_t quest_id) const;
    std::string GetResGroup(int32_t chapter_id) const;
    bool ResPreloaded(int32_t chapter_id) const;
    void Clear();
    void Clear(const std::vector<int32_t>& chapter_ids);

    engine::json::object GetStates() const;
    void ReadStates(const engine::json::object* data);

    ChaptersManagerSettings Settings;
    ChaptersManagerStates States;
    engine::Event<> OnChangeListeners;
};

} // namespace peaks
