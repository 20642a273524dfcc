#include "economy/reward.h"

#include <algorithm>
#include <cctype>

#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/entry/standins.h"
#include "core/game.h"
#include "economy/coins_manager.h"
#include "economy/gems_manager.h"
#include "economy/lives_manager.h"

namespace peaks {
namespace {

constexpr const char* kTypeNames[] = {"None",    "Lives",      "LivesInfin",      "LivesRefill",
                                      "Booster", "Coins",      "PrestartBooster", "PrestartBoosterInfin",
                                      "Gems",    "Currency",   "UpgradeStage",    "Music",
                                      "Sounds",  "Battlepass", "QuestItems",      "LastLocation"};

RewardType TypeOf(std::string_view name) {
    for (size_t i = 0; i < std::size(kTypeNames); ++i) {
        if (name == kTypeNames[i]) return static_cast<RewardType>(i);
    }
    return RewardType::None;
}

// A switch item is on only for a non-empty value whose lower case is "true".
bool SwitchValue(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

} // namespace

std::unique_ptr<Reward> Reward::TryCreate(const engine::json::value* json) {
    if (!json || !json->is_object()) return nullptr;
    const auto* items = json->as_object().if_contains("Items");
    if (!items || !items->is_array()) return nullptr;
    auto reward = std::make_unique<Reward>();
    for (const auto& entry : items->as_array()) {
        if (!entry.is_object()) continue;
        const auto& record = entry.as_object();
        RewardItem item;
        if (const auto* type = record.if_contains("Type"); type && type->is_string())
            item.Type = TypeOf(type->as_string());
        if (item.Type == RewardType::None) continue;
        if (const auto* count = record.if_contains("Count"); count && count->is_int64()) {
            item.Count = static_cast<int32_t>(count->as_int64());
        }
        if (const auto* id = record.if_contains("Id"); id && id->is_string()) item.Id = std::string(id->as_string());
        if (const auto* v = record.if_contains("Value"); v && v->is_string()) item.Value = std::string(v->as_string());
        reward->items_.push_back(std::move(item));
    }
    if (reward->items_.empty()) return nullptr;
    return reward;
}

void Reward::Take() const {
    for (const auto& item : items_) {
        switch (item.Type) {
            case RewardType::Coins: Game::Coins().Add(item.Count); break;
            case RewardType::Gems: Game::Gems().Add(item.Count); break;
            case RewardType::Lives: Game::Lives().Add(item.Count); break;
            case RewardType::Music: Game::Music().SetEnabled(SwitchValue(item.Value)); break;
            case RewardType::Sounds: Game::Sounds().SetEnabled(SwitchValue(item.Value)); break;
            default: break;
        }
    }
}

} // namespace peaks
