#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "events/bot.h"

namespace peaks {

// A bot that draws its final score at the start and shows a growing share of it as its play time
// passes, along the curve of its dynamic class.
class BotTarget : public Bot {
public:
    using Bot::Bot;

    engine::json::object GetState() const override;
    void SetState(const engine::json::object& state) override;
    BotScores GetCurrentPoints(int64_t time) override;

    // x is the share of play time, 0 to 1.
    static float ApplyFunction(float x, BotDynamicType type);

    int32_t Points = 0;
    // Never decreases.
    int32_t LastPointsShown = 0;
    int64_t LastScoreUpdateTime = 0;

protected:
    virtual void LogPoints(int64_t time, int32_t shown_before, int32_t candidate) const = 0;
    virtual void LogCall(int64_t time, int32_t shown_before) const { (void)time, (void)shown_before; }
};

// Its final score comes straight from its strength class.
class BotByStrength : public BotTarget {
public:
    using BotTarget::BotTarget;
    bool UseStrengthDistributionFilter() const override { return true; }
    void SetPoints(const BotsOptionsStrength& option) override;

protected:
    void LogPoints(int64_t time, int32_t shown_before, int32_t candidate) const override;
};

// Its final score grows with its play time: the strength class gives points per 100 s of play.
class BotByPower : public BotTarget {
public:
    static constexpr int64_t SecondsInPeriod = 100;
    using BotTarget::BotTarget;
    void SetPoints(const BotsOptionsStrength& option) override;

protected:
    void LogPoints(int64_t time, int32_t shown_before, int32_t candidate) const override {
        (void)time, (void)shown_before, (void)candidate;
    }
    void LogCall(int64_t time, int32_t shown_before) const override;
};

// A bot that plays a game every few minutes of its play time and wins with a chance drawn from
// its strength class.
class BotPlaying : public Bot {
public:
    static constexpr float OverMaxPointsProbability = 0.05f;
    static constexpr int64_t ScoreCoolDownOffset = 30;

    // One simulated game, for diagnostics.
    struct BotLogger {
        int32_t Points = 0;
        std::string Result;
        int64_t Time = 0;
        float BaseProbability = 0;
        float AdaptiveProbability = 0;
        float CommonProbability = 0;
        int32_t WinStreak = 0;
    };

    using Bot::Bot;

    engine::json::object GetState() const override;
    void SetState(const engine::json::object& state) override;
    BotScores GetCurrentPoints(int64_t time) override;
    void SetPoints(const BotsOptionsStrength& option) override;
    virtual float GetWinningProbability(BotLogger& game);

    int64_t MinGamePeriod() const;
    int64_t MaxGamePeriod() const;

    int32_t Points = 0;
    // Games won in a row.
    int32_t WinStreake = 0;
    float MinProbability = 0;
    float MaxProbability = 0;
    // In play time.
    int64_t LastGameEndTime = 0;

private:
    int64_t NextGameEnd(int64_t last, int64_t total) const;
};

// A playing bot whose chance is pulled toward the player's own score once it has some points.
class BotPlayingAdaptive : public BotPlaying {
public:
    using BotPlaying::BotPlaying;
    void SetStartAdaptivityLevel(int32_t level) override { StartAdaptivityLevel = level; }
    float GetWinningProbability(BotLogger& game) override;
    float GetAdaptiveProbability(float p) const;

    int32_t StartAdaptivityLevel = 0;
};

class BotsFactory {
public:
    static std::unique_ptr<Bot> Create(BotType type, int32_t id);
};

} // namespace peaks
