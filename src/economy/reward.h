#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace peaks {

enum class RewardType : int32_t {
    None = 0,
    Lives = 1,
    LivesInfin = 2,
    LivesRefill = 3,
    Booster = 4,
    Coins = 5,
    PrestartBooster = 6,
    PrestartBoosterInfin = 7,
    Gems = 8,
    Currency = 9,
    UpgradeStage = 10,
    Music = 11,
    Sounds = 12,
    Battlepass = 13,
    QuestItems = 14,
    LastLocation = 15
};

// One thing a reward grants, as its record gives it.
struct RewardItem {
    RewardType Type = RewardType::None;
    int32_t Count = 0;
    std::string Id;
    std::string Value;
};

// What the player receives: items granted in order. UNBUILT: only coins, gems, lives, music and
// sounds are granted until the economy's reward kinds land; the others are kept and skipped.
class Reward {
public:
    // Null when the record is missing, has no items or none of a known kind.
    static std::unique_ptr<Reward> TryCreate(const engine::json::value* json);
    const std::vector<RewardItem>& Items() const { return items_; }
    void Take() const;

private:
    std::vector<RewardItem> items_;
};

} // namespace peaks
