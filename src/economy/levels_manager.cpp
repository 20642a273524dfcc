/*
 * Tracks progress along a road of levels and answers which level comes next and what its counters,
 * hardness, reward and file are. A win goes through IncNumComplete, which raises the counts,
 * advances the rotation and then notifies; GetLevelToPlay reads the outcome. The cap on progress
 * and the bounds of the rotation come from Game::Levels(), so the main road's settings must be in
 * place first. Completion bonuses work on the main road's counts, and a bonus taken at its level
 * is no longer active.
 */
#include "economy/levels_manager.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

#include "cardgame/logic/solitaire_level_data.h"
#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "core/access/access.h"
#include "core/access/access_progress_kinds.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "economy/reward.h"
#include "engine/base/log.h"

namespace peaks {

void LevelsStates::Clear() {
    NumCompleted = 0;
    MaxLevel = 0;
    Items.Clear();
}

void LevelsStates::ReadStates(const engine::json::object* data) {
    Clear();
    if (!data) return;
    NumCompleted = DictUtils::ReadInt(*data, "num_completed", 0);
    MaxLevel = DictUtils::ReadInt(*data, "max_level", NumCompleted);
    CompletionRewardTaken = DictUtils::ReadInt(*data, "completion_reward_taken", 0);
    if (data->contains("rotated_level")) RotatedLevel = DictUtils::ReadInt(*data, "rotated_level", 0);
    const auto* items = data->if_contains("items");
    if (!items) return;
    if (!items->is_object()) throw FormatError("levels: \"items\" is not a dictionary");
    for (const auto& member : items->get_object()) {
        const auto key = member.key();
        int32_t number = 0;
        auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
        // The whole key must be consumed: "12a" parses as 12 but stops early, and an empty key is
        // an error as well.
        if (error != std::errc() || end != key.data() + key.size()) {
            throw FormatError("levels: the level \"" + std::string(key) + "\" is not a number");
        }
        LevelStates level;
        if (member.value().is_object()) {
            const auto& entry = member.value().get_object();
            level.Attempts = DictUtils::ReadInt(entry, "attempts", 0);
            level.SeedsUsed = DictUtils::ReadInt(entry, "seeds_used", 0);
        }
        Items.Set(number, level);
    }
}

engine::json::object LevelsStates::GetStates() const {
    engine::json::object items;
    for (const auto& [number, level] : Items) {
        items[std::to_string(number)] =
            engine::json::object{{"attempts", level.Attempts}, {"seeds_used", level.SeedsUsed}};
    }
    return {{"num_completed", NumCompleted},
            {"max_level", MaxLevel},
            {"rotated_level", RotatedLevel},
            {"items", std::move(items)},
            {"completion_reward_taken", CompletionRewardTaken}};
}

LevelsManager::LevelsManager() = default;
LevelsManager::~LevelsManager() = default;

// Pointers obtained from FindReward, GetCurrentLevel or GetLevelData must not be used after this
// call. The level cache goes too because it is keyed by number alone, and the same number on
// another road can mean another file.
void LevelsManager::ClearSettings() {
    // The settings own parts that cannot be copied or moved; they are made afresh in place.
    std::destroy_at(&Settings);
    std::construct_at(&Settings);
    level_data_.clear();
}

int32_t LevelsManager::NormalizedRotatedLevel() {
    // The rotation always follows the main road, also for another road's states.
    auto& main = Game::Levels();
    const int32_t start = main.Settings.RotationStartLevel;
    const int32_t max = main.States.MaxLevel;
    // Valid values run from start up to, but not including, max: with 100 and 200, 199 stays while
    // 99 and 200 become 100. The corrected value is written back, so even asking for the level to
    // play may change the state.
    if (States.RotatedLevel < start || States.RotatedLevel >= max) States.RotatedLevel = start;
    return States.RotatedLevel;
}

int32_t LevelsManager::RotatedLevel() {
    return NormalizedRotatedLevel();
}

void LevelsManager::RotationStep() {
    // On the main road the step may store max itself, which the next normalization turns into
    // start.
    if (States.MaxLevel >= Settings.NumTotal) States.RotatedLevel = NormalizedRotatedLevel() + 1;
}

int32_t LevelsManager::GetLevelToPlay() {
    if (States.MaxLevel == Settings.NumTotal) return NormalizedRotatedLevel();
    return States.MaxLevel + 1;
}

void LevelsManager::IncNumComplete() {
    ++States.NumCompleted;
    // MaxLevel stops at the main road's length while NumCompleted goes on counting. The inner max
    // keeps the upper bound of clamp from falling below 0, which would be undefined behaviour.
    // This must precede RotationStep, which tests MaxLevel, so that the win completing the road
    // already steps the rotation.
    States.MaxLevel = std::clamp(States.MaxLevel + 1, 0, std::max(0, Game::Levels().Settings.NumTotal));
    RotationStep();
    OnChangeListeners.Invoke();
}

void LevelsManager::CheatSetNumCompleted(int32_t n) {
    States.NumCompleted = n;
    States.MaxLevel = std::clamp(n, 0, std::max(0, Game::Levels().Settings.NumTotal));
    RotationStep();
    OnChangeListeners.Invoke();
}

void LevelsManager::UpdateCompletionRewardTaken() {
    States.CompletionRewardTaken = States.NumCompleted;
    OnChangeListeners.Invoke();
}

void LevelsManager::CheatSetCompletionRewardTaken(int32_t value) {
    States.CompletionRewardTaken = value;
    OnChangeListeners.Invoke();
}

int32_t LevelsManager::GetAttempts(int32_t n) const {
    const auto* level = States.Items.Find(n);
    return level ? level->Attempts : 0;
}

int32_t LevelsManager::GetCurrentLevelAttempts() {
    return GetAttempts(GetLevelToPlay());
}

void LevelsManager::IncAttempts(int32_t n) {
    ++States.Items[n].Attempts;
}

void LevelsManager::ResetAttempts(int32_t n) {
    // Drops the whole entry, so SeedsUsed returns to 0 together with Attempts.
    States.Items.Erase(n);
}

int32_t LevelsManager::GetSeedsUsed(int32_t n) const {
    const auto* level = States.Items.Find(n);
    return level ? level->SeedsUsed : 0;
}

void LevelsManager::IncSeedsUsed(int32_t n) {
    ++States.Items[n].SeedsUsed;
}

void LevelsManager::Lose(int32_t n) {
    // Kept in memory only; GetStates does not write this count.
    ++LosingThisSession[n];
}

int32_t LevelsManager::GetNumLosingThisSession(int32_t n) const {
    auto found = LosingThisSession.find(n);
    return found == LosingThisSession.end() ? 0 : found->second;
}

const peaks::Reward* LevelsManager::FindReward(int32_t n) const {
    const auto* level = Settings.Find(n);
    return level ? level->Reward.get() : nullptr;
}

LevelHard LevelsManager::GetLevelHard(int32_t n) {
    // Numbers past the road's end take the hardness of the rotated level: with 200 levels and
    // rotated level 120, asking for 205 answers for 120.
    if (n > Settings.NumTotal) return Settings.GetLevelHard(NormalizedRotatedLevel());
    return Settings.GetLevelHard(n);
}

std::string LevelsManager::GetLevelFileName(int32_t n) const {
    std::string name = GetLevelFileNameWithoutSuffix(n);
    auto& assets = Res::Assets();
    // The suffixed file is used only if the condition holds and that file exists, so a test may
    // replace just some of the levels.
    if (Settings.ABTests.Access && Settings.ABTests.Access->IsEnabled() && assets.Has(name + Settings.ABTests.Suffix)) {
        name += Settings.ABTests.Suffix;
    }
    if (assets.Has(name)) return name;
    engine::log::Error("Cant find file {}", name);
    return Settings.LevelNamePrefix + "_1";
}

std::string LevelsManager::GetLevelFileNameWithoutSuffix(int32_t n) const {
    return Settings.LevelNamePrefix + "_" + std::to_string(n);
}

// Level files are read once per run; the hardness comes from these settings, not the file.
const SolitaireLevelData* LevelsManager::GetLevelData(int32_t n) {
    if (auto found = level_data_.find(n); found != level_data_.end()) return found->second.get();
    std::shared_ptr<SolitaireLevelData> data;
    try {
        data = std::make_shared<SolitaireLevelData>(SolitaireLevelData::LoadFromRes(GetLevelFileName(n)));
    } catch (const std::exception& error) {
        // A missing or malformed level file must not take the game down: the caller shows no level.
        engine::log::Error("LevelsManager: level {} cannot be read: {}", n, error.what());
        // A failure is not cached, so a later call tries the file again.
        return nullptr;
    }
    data->Hard = GetLevelHard(n);
    return (level_data_[n] = std::move(data)).get();
}

bool LevelsManager::NextLevelInLevelsSettings() const {
    return Settings.LevelsContainsNumber(States.NumCompleted + 1);
}

std::string LevelsManager::GetNextLevelMarker() const {
    return Settings.GetLevelMarker(States.NumCompleted + 1);
}

const LevelSettings* LevelsManager::GetCurrentLevel() const {
    // Looks up the last completed level: with 7 completed it finds 7, whereas GetNextLevelMarker
    // asks for 8.
    return Settings.Find(States.NumCompleted);
}

int32_t LevelsManager::GetCurrentLevelIndex() const {
    return Settings.GetLevelIndexByNumber(States.NumCompleted);
}

CompletionBonus::CompletionBonus(const CompletionBonusJson& json)
    : Access(Access::TryCreate(&json.Access)), Reward(Reward::TryCreate(json.Reward)) {
    auto* completed = Access ? Access->FindFirst<AccessLevelsCompleted>() : nullptr;
    // This also rejects a null Access, so IsActive can use it without a check.
    if (!completed) throw std::invalid_argument("A completion bonus needs a levels-completed condition");
    RewardLevel = completed->Max;
}

// Defined here because the header only forward-declares Access and Reward, and unique_ptr needs
// the complete types to delete them.
CompletionBonus::~CompletionBonus() = default;

bool CompletionBonus::IsActive() const {
    return Access->IsEnabled() && Game::Levels().CompletionRewardTaken() < RewardLevel;
}

bool CompletionBonus::CanTake() const {
    // The match is exact: a bonus for 50 can be taken at 50 completed levels, not at 51.
    return Game::Levels().NumCompleted() == RewardLevel;
}

void CompletionBonus::Take() {
    if (Reward) Reward->TakeWithStatisticsTrack("CompletionBonus_" + std::to_string(RewardLevel));
    // Recording 50 for a bonus at 50 makes the test 50 < 50 in IsActive false. Take does not
    // consult CanTake, so that is up to the caller.
    Game::Levels().UpdateCompletionRewardTaken();
}

CompletionBonus* CompletionBonusesSettings::GetCurrentBonus() const {
    // With several active, the one added first wins; the settings keep ownership of it.
    for (const auto& bonus : Bonuses) {
        if (bonus->IsActive()) return bonus.get();
    }
    return nullptr;
}

} // namespace peaks
