#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/json.h"
#include "events/bot.h"
#include "events/bots_settings.h"

namespace peaks {

class PointsAdapter;

// Makes the tournament's bots at its start, each with a random profile and classes drawn from the
// settings' pools, lays out their play periods, keeps them in the tournament's state and
// evaluates their scores at a time since the start.
class BotsManager {
public:
    static constexpr float UniqueNameProbability = 0.2f;
    static constexpr float UniqueToUniqueProbability = 0.1f;

    BotsManager();
    ~BotsManager();

    void Init(const BotsSettings& settings, int64_t duration, std::shared_ptr<peaks::PointsAdapter> points_adapter);
    // New rivals for a run.
    void StartBots();
    std::vector<BotScores> GetScores(int64_t start_time);
    engine::json::object GetState() const;
    void SetState(const engine::json::object& state);
    size_t Count() const { return Bots.size(); }
    void Clear() { Bots.clear(); }

    BotStrengthType GetBotStrengthById(int32_t id) const;
    int32_t GetStartAdaptivityLevelByType(BotStrengthType type) const;
    // The periods of a bot of these classes over Duration.
    std::vector<BotPeriod> GetActivePeriods(BotPlaytimeType playtime, BotFrequencyType frequency) const;

    std::vector<std::unique_ptr<Bot>> Bots;
    BotsSettings Settings;
    int64_t Duration = 0;
    std::shared_ptr<peaks::PointsAdapter> PointsAdapter;

    // Shared by all bots.
    static int64_t ScoreCooldown;
    static int32_t MaxPoints;

private:
    struct Pools;
    void Distribute(Bot& bot, Pools& pools) const;
};

} // namespace peaks
