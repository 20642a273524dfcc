/*
 * Reads chapter settings from JSON, keeps each chapter's completion time and accepted rewards, and
 * answers questions about progress. Settings own the chapters by id and also list them by location
 * in file order, while the states sit apart and are created on first write. Quest completion is
 * not stored here but asked from the quests manager each time. GetStates and ReadStates turn the
 * states into JSON and back. Settings must be read before lookups by location or quest can find
 * anything.
 */
#include "quests/chapters_manager.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "content/resources/res_cache.h"
#include "core/access/access.h"
#include "core/access/access_json.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "economy/reward.h"
#include "engine/base/log.h"
#include "quests/quests_manager.h"
#include "quests/settings_reading.h"
#include "scripted/acts/act.h"

namespace peaks {

namespace {

// Reward is optional, so an entry may carry only a progress threshold and a view name.
struct ChapterRewardJson {
    int32_t Id = 0;
    int32_t RequireProgress = 0;
    std::string View;
    std::optional<RewardJson> Reward;
};
// The JSON reader finds fields through this list, so a new member must be added here as well.
BOOST_DESCRIBE_STRUCT(ChapterRewardJson, (), (Id, RequireProgress, View, Reward))

struct ChapterSettingsJson {
    int32_t Id = 0;
    std::string IdStr;
    std::vector<int32_t> Quests;
    std::optional<RewardsSetJson> CompletionRewards;
    std::vector<engine::json::value> Acts;
    std::vector<ChapterRewardJson> Rewards;
    AccessJson Access;
    std::string ResPreloadGroup;
};
BOOST_DESCRIBE_STRUCT(ChapterSettingsJson, (),
                      (Id, IdStr, Quests, CompletionRewards, Acts, Rewards, Access, ResPreloadGroup))

struct ChaptersManagerSettingsJson {
    std::string LocName;
    std::vector<ChapterSettingsJson> List;
};
BOOST_DESCRIBE_STRUCT(ChaptersManagerSettingsJson, (), (LocName, List))

int32_t ParseKey(std::string_view key) {
    int32_t id = 0;
    // The whole key has to be a number that fits: "12" gives 12, while "12a" stops at the letter
    // and throws, as do an empty or too large key.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (key.empty() || error != std::errc() || end != key.data() + key.size())
        throw FormatError("chapters: the id \"" + std::string(key) + "\" is not a number");
    return id;
}

// A quest listed twice counts twice, which matches the list size that callers compare with.
int32_t CountCompleted(const ChapterSettings& chapter) {
    int32_t completed = 0;
    for (int32_t quest : chapter.Quests) completed += Game::Quests().Completed(quest) ? 1 : 0;
    return completed;
}

} // namespace

ChapterSettings::ChapterSettings() = default;
ChapterSettings::~ChapterSettings() = default;

// A chapter without an access condition is always enabled.
bool ChapterSettings::Enabled() const {
    return !Access || Access->IsEnabled();
}

// Acts are built from their JSON on the first call and kept. The flag, not an empty list, marks
// the work as done, so a chapter whose records give no acts is not parsed again.
const std::vector<std::shared_ptr<Act>>& ChapterSettings::GetActs() {
    if (!acts_built_) {
        acts_built_ = true;
        const std::string where = fmt::format("chapter {}", Id);
        for (const engine::json::value& record : ActsJson)
            if (auto act = quests_files::MakeAct(record, where)) acts_.push_back(std::move(act));
    }
    return acts_;
}

// File order decides between several enabled acts: the first one wins.
std::shared_ptr<Act> ChapterSettings::GetAvailableAct() {
    for (const std::shared_ptr<Act>& act : GetActs())
        if (act->Enabled()) return act;
    return nullptr;
}

ChaptersManagerSettings::ChaptersManagerSettings() = default;
ChaptersManagerSettings::~ChaptersManagerSettings() = default;

void ChaptersManagerSettings::Read(std::string_view text) {
    const auto json = quests_files::ReadFile<ChaptersManagerSettingsJson>(text, "chapters settings");
    std::vector<ChapterSettings*> chapters;
    int32_t num = 0;
    for (const ChapterSettingsJson& chapter_json : json.List) {
        auto chapter = std::make_unique<ChapterSettings>();
        chapter->Id = chapter_json.Id;
        chapter->IdStr = chapter_json.IdStr;
        // The number is the chapter's place in this file, from 1, whatever its id: ids 10 and 20
        // get numbers 1 and 2.
        chapter->Num = ++num;
        chapter->Quests = chapter_json.Quests;
        chapter->ActsJson = chapter_json.Acts;
        chapter->Access = Access::TryCreate(&chapter_json.Access);
        for (const ChapterRewardJson& reward_json : chapter_json.Rewards) {
            if (chapter->Rewards.Contains(reward_json.Id))
                throw std::runtime_error(
                    fmt::format("Chapter {} has the reward {} twice", chapter_json.Id, reward_json.Id));
            ChapterRewardSettings reward;
            reward.Id = reward_json.Id;
            reward.RequireProgress = reward_json.RequireProgress;
            reward.View = reward_json.View;
            if (reward_json.Reward) reward.Reward = Reward::TryCreate(&*reward_json.Reward);
            // Copied first, so the key is not read from a reward that the same call moves away.
            const int32_t reward_id = reward.Id;
            chapter->Rewards.Set(reward_id, std::move(reward));
        }
        // Never null after reading: a chapter without completion rewards gets a set built from
        // defaults.
        chapter->CompletionRewards =
            std::make_unique<RewardsSet>(chapter_json.CompletionRewards.value_or(RewardsSetJson{}));
        chapter->ResPreloadGroup = chapter_json.ResPreloadGroup;
        if (AllItems.Contains(chapter->Id))
            throw std::runtime_error(
                fmt::format("An item with the same key has already been added. Key: {}", chapter->Id));
        // The plain pointer is taken before ownership moves into AllItems. The chapter itself
        // stays where it is on the heap, so the pointer holds as long as AllItems keeps it.
        chapters.push_back(chapter.get());
        AllItems.Set(chapter_json.Id, std::move(chapter));
    }
    LocItems.Set(quests_files::ParseLocName(json.LocName), std::move(chapters));
}

ChapterSettings* ChaptersManagerSettings::Find(int32_t id) const {
    const auto* chapter = AllItems.Find(id);
    return chapter ? chapter->get() : nullptr;
}

// Returns a copy of the pointer list, empty for an unknown location; the chapters still belong to
// the settings.
std::vector<ChapterSettings*> ChaptersManagerSettings::GetByLoc(LocationId id) const {
    const auto* chapters = LocItems.Find(id);
    return chapters ? *chapters : std::vector<ChapterSettings*>{};
}

std::vector<ChapterSettings*> ChaptersManagerSettings::GetAll() const {
    std::vector<ChapterSettings*> all;
    for (const auto& [id, chapter] : AllItems) all.push_back(chapter.get());
    return all;
}

ChapterStates& ChaptersManagerStates::GetOrAdd(int32_t id) {
    if (ChapterStates* state = Items.Find(id)) return *state;
    ChapterStates state;
    state.Id = id;
    return Items.Set(id, std::move(state));
}

ChaptersManager::ChaptersManager() = default;
ChaptersManager::~ChaptersManager() = default;

// The time is stored before listeners run, so they already see the new state. Calling again
// overwrites the time and notifies again.
void ChaptersManager::Complete(int32_t chapter_id, int64_t time) {
    States.GetOrAdd(chapter_id).CompletedTime = time;
    OnChangeListeners.Invoke();
}

void ChaptersManager::SetRewardAccepted(int32_t chapter_id, int32_t reward_id, bool value) {
    States.GetOrAdd(chapter_id).AcceptedRewards.Set(reward_id, value);
}

// Reads without adding a state: an unknown chapter or reward simply counts as not accepted.
bool ChaptersManager::RewardAccepted(int32_t chapter_id, int32_t reward_id) const {
    const ChapterStates* state = States.Items.Find(chapter_id);
    const bool* accepted = state ? state->AcceptedRewards.Find(reward_id) : nullptr;
    return accepted && *accepted;
}

bool ChaptersManager::Completed(int32_t chapter_id) const {
    const ChapterStates* state = States.Items.Find(chapter_id);
    return state && state->Completed();
}

// Returns the first chapter in file order that is not marked completed but has all its quests
// done, or 0 if there is none. A chapter with no quests qualifies at once, as 0 >= 0.
int32_t ChaptersManager::FindWantsComplete(LocationId id) const {
    // The chapter's condition is not asked: a chapter whose quests are all bought is done.
    for (const ChapterSettings* chapter : Settings.GetByLoc(id)) {
        if (Completed(chapter->Id)) continue;
        if (CountCompleted(*chapter) >= static_cast<int32_t>(chapter->Quests.size())) return chapter->Id;
    }
    return 0;
}

ChapterSettings* ChaptersManager::FindFirstEnabledNotCompleted(LocationId id) const {
    for (ChapterSettings* chapter : Settings.GetByLoc(id))
        if (chapter->Enabled() && !Completed(chapter->Id)) return chapter;
    return nullptr;
}

ChapterSettings* ChaptersManager::FindLast(LocationId id) const {
    const auto chapters = Settings.GetByLoc(id);
    return chapters.empty() ? nullptr : chapters.back();
}

// The stored completion wins over the quests, even when the chapter has no settings. Otherwise it
// is the share of completed quests: 3 of 4 gives 0.75.
float ChaptersManager::CalcProgress(int32_t chapter_id) const {
    if (Completed(chapter_id)) return 1;
    const ChapterSettings* chapter = Settings.Find(chapter_id);
    if (!chapter) {
        engine::log::Error("Cant find settings for chapter {}", chapter_id);
        return 0;
    }
    if (chapter->Quests.empty()) {
        engine::log::Error("There is no quests at chapter {}", chapter_id);
        return 0;
    }
    const int32_t completed = CountCompleted(*chapter);
    const auto total = static_cast<int32_t>(chapter->Quests.size());
    if (completed >= total) return 1;
    // Both sides are cast first, as integer division would give 0 for every unfinished chapter.
    return static_cast<float>(completed) / static_cast<float>(total);
}

// Searches every location's chapters and returns 0 when none holds the quest.
int32_t ChaptersManager::GetQuestChapter(int32_t quest_id) const {
    for (const auto& [id, chapter] : Settings.AllItems)
        for (int32_t quest : chapter->Quests)
            if (quest == quest_id) return id;
    return 0;
}

std::string ChaptersManager::GetResGroup(int32_t chapter_id) const {
    const ChapterSettings* chapter = Settings.Find(chapter_id);
    return chapter ? chapter->ResPreloadGroup : std::string();
}

// A chapter that is unknown or names no group has nothing to wait for and counts as loaded.
bool ChaptersManager::ResPreloaded(int32_t chapter_id) const {
    const std::string group = GetResGroup(chapter_id);
    return group.empty() || ResGroupCache::IsLoaded(group);
}

// Drops progress only; the settings stay, and listeners are not called.
void ChaptersManager::Clear() {
    States.Items.Clear();
}

void ChaptersManager::Clear(const std::vector<int32_t>& chapter_ids) {
    for (int32_t id : chapter_ids) States.Items.Erase(id);
}

// Ids become text because JSON object keys are strings; ReadStates parses them back. Chapter 3
// with reward 1 accepted is written under "3", with "1" set to true inside its rewards.
engine::json::object ChaptersManager::GetStates() const {
    engine::json::object states;
    for (const auto& [id, state] : States.Items) {
        engine::json::object item;
        item["completed_time"] = state.CompletedTime;
        engine::json::object rewards;
        for (const auto& [reward, accepted] : state.AcceptedRewards) rewards[std::to_string(reward)] = accepted;
        item["rewards"] = std::move(rewards);
        states[std::to_string(id)] = std::move(item);
    }
    return states;
}

// Replaces all states rather than merging, so null data leaves none. A key that is not a number
// throws.
void ChaptersManager::ReadStates(const engine::json::object* data) {
    States.Items.Clear();
    if (!data) return;
    for (const auto& member : *data) {
        ChapterStates state;
        state.Id = ParseKey(member.key());
        // An entry that is not an object still gets a state, with default values.
        if (member.value().is_object()) {
            const auto& item = member.value().get_object();
            state.CompletedTime = DictUtils::ReadLong(item, "completed_time", 0);
            if (const auto* rewards = item.if_contains("rewards"); rewards && rewards->is_object()) {
                for (const auto& reward : rewards->get_object())
                    state.AcceptedRewards.Set(ParseKey(reward.key()),
                                              reward.value().is_bool() ? reward.value().get_bool() : false);
            }
        }
        // Taken before the move, for the same reason as the reward id in Read.
        const int32_t id = state.Id;
        States.Items.Set(id, std::move(state));
    }
}

} // namespace peaks
