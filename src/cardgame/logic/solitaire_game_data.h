#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/logic/card_enums.h"
#include "cardgame/logic/prematch_booster_type.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "cardgame/logic/streak_settings.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Task;
enum class PrestartBoosterId : int32_t;

// Resource ids of the level's coin icons; carried, never filled.
struct SolitaireCoinsSettings {
    std::string CoinIconBig;
    std::string CoinIconSmall;
};

// The parameters of one play of a level, made by the bridge when the level is entered.
struct SolitaireGameData {
    bool FromEditor = false;
    std::optional<SolitaireLevelData> SolitaireLevel;
    int32_t LevelNumber = 0;
    // The field's task list, once the field is built.
    const std::vector<std::unique_ptr<Task>>* Tasks = nullptr;
    int32_t NumLevelsCompleted = 0;
    std::optional<SolitaireCoinsSettings> CoinsSettings; // none when the level was already won
    PrematchBoosterType PrematchBoosters = PrematchBoosterType::Unknown;
    PrematchBoosterType PrematchBoostersInfin = PrematchBoosterType::Unknown;
    engine::OrderedMap<PrestartBoosterId, int64_t> PrestartBoostersInfin;
    peaks::CurrencyStreakSettings CurrencyStreakSettings;
    bool IsFortuneWheelActive = false;
    int32_t GoldCardsToSpawn = 0;
    bool SpawnLotteryTicket = false;
    int32_t StartingCoins = 0;
    bool FixedRewards = false;
    bool IsFullyRandom = false;
    int32_t Seed = 0;
    float Luck = 0.0f;
    float StreaksDifficulty = 0.0f;

    void Clear() {
        FromEditor = false;
        SolitaireLevel.reset();
        LevelNumber = -1;
    }
};

// The coins a taken card pays, by kind.
struct SolitaireSettingsData {
    static constexpr int32_t CardReward = 1;
    static constexpr int32_t JokerReward = 5;
    static constexpr int32_t PoweredCardUnlockReward = 5;
    static constexpr int32_t PoweredCardMatchReward = 1;
    static constexpr int32_t BombReward = 5;
    static constexpr int32_t KeyReward = 1;
    static constexpr int32_t LockReward = 5;

    static int32_t GetRewardForCardType(CardType type);
};

} // namespace peaks
