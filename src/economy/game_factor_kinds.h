#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/game_factor.h"

namespace peaks {

class HistoryFactorModifier;

// A factor that knows its own settings record's class.
template <class S>
class GameFactorOf : public GameFactor {
public:
    explicit GameFactorOf(std::shared_ptr<const S> settings) : GameFactor(settings), settings_(settings.get()) {}

protected:
    const S& Own() const { return *settings_; }

private:
    const S* settings_;
};

// Wants the next deals lost after a run of wins, until the first loss.
class WinStreakFactor : public GameFactorOf<WinStreakFactorSettings> {
public:
    using GameFactorOf::GameFactorOf;
    std::string GetId() const override { return "WinStreakFactor"; }
    bool TryActivate() override;
    bool TryDeactivate() override;
    void OnLevelWin() override;
    void OnLevelLose() override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object& state) override;

    int32_t WinStreak = 0;
    bool HasLost = false;
};

// Helps after a run of losses, until enough wins.
class LoseStreakFactor : public GameFactorOf<LoseStreakFactorSettings> {
public:
    using GameFactorOf::GameFactorOf;
    std::string GetId() const override { return "LoseStreakFactor"; }
    bool TryActivate() override;
    bool TryDeactivate() override;
    void OnLevelWin() override;
    void OnLevelLose() override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object& state) override;

    int32_t LoseStreak = 0;
    int32_t Wins = 0;
    int32_t LoseStreakRequired = 0;
    int32_t WinsRequired = 0;
};

// Acts while the player rides a long streak in the gold-cards tournament.
class TournamentProgressFactor : public GameFactorOf<TournamentProgressFactorSettings> {
public:
    // The tournament streak from which the factor may act.
    static constexpr int64_t kMinTournamentWinStreak = 6;

    using GameFactorOf::GameFactorOf;
    std::string GetId() const override { return "TournamentProgressionFactor"; }
    bool TryActivate() override;
    bool TryDeactivate() override;
    void OnLevelWin() override;
    void OnLevelLose() override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object& state) override;

    int32_t Wins = 0;
    int32_t Losses = 0;
};

// Acts for a while after a new real-money purchase.
class RecentPurchaseFactor : public GameFactorOf<RecentPurchaseFactorSettings> {
public:
    using GameFactorOf::GameFactorOf;
    std::string GetId() const override { return "RecentPurchaseFactor"; }
    bool TryActivate() override;
    bool TryDeactivate() override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object& state) override;

    int64_t ActivationTime = 0;
    int32_t LastPurchasesCount = 0;
};

// Acts on a long-playing player who has not paid for a long time.
class TimeSinceLastPurchaseFactor : public GameFactorOf<TimeSinceLastPurchaseFactorSettings> {
public:
    using GameFactorOf::GameFactorOf;
    std::string GetId() const override { return "TimeSinceLastPurchase"; }
    bool TryActivate() override;
    bool TryDeactivate() override;
    void OnLevelWin() override;
    void OnLevelLose() override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object& state) override;

    int32_t Wins = 0;
    int32_t Losses = 0;

private:
    bool EnoughTime() const;
};

// Welcomes a player back after a long absence.
class TimeSinceLastSessionFactor : public GameFactorOf<TimeSinceLastSessionFactorSettings> {
public:
    using GameFactorOf::GameFactorOf;
    std::string GetId() const override { return "TimeSinceLastSessionFactor"; }
    bool TryActivate() override;
    bool TryDeactivate() override;
    void OnLevelWin() override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object& state) override;

    int32_t WinsSinceActivation = 0;
};

// Acts on a player with many long sessions after enough wins.
class EngagedPlayerFactor : public GameFactorOf<EngagedPlayerFactorSettings> {
public:
    using GameFactorOf::GameFactorOf;
    std::string GetId() const override { return "EngagedPlayerFactor"; }
    bool TryActivate() override;
    bool TryDeactivate() override;
    void OnLevelWin() override;
    void OnLevelLose() override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object& state) override;

    int32_t Wins = 0;
    int32_t Losses = 0;
    int32_t WinsRequired = 0;
    int32_t LossesRequired = 0;
};

// Acts while the player's coins or boosters are plentiful.
class ResourcesAmountFactor : public GameFactorOf<ResourcesAmountFactorSettings> {
public:
    using GameFactorOf::GameFactorOf;
    std::string GetId() const override { return "ResourcesAmountFactor"; }
    bool TryActivate() override;
    bool TryDeactivate() override;
    void OnLevelWin() override;
    void OnLevelLose() override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object& state) override;

    int32_t Wins = 0;
    int32_t Losses = 0;

private:
    bool StocksHigh() const;
};

// Acts after the player leaned on boosters in the last level.
class BoostersUsedFactor : public GameFactorOf<BoostersUsedFactorSettings> {
public:
    using GameFactorOf::GameFactorOf;
    std::string GetId() const override { return "BoostersUsedFactor"; }
    bool TryActivate() override;
    bool TryDeactivate() override;
    void OnLevelWin() override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object& state) override;

    int32_t Wins = 0;
    int32_t WinsRequired = 0;
};

// Sometimes acts for one deal while the lottery is on the next level.
class LotteryProgressFactor : public GameFactorOf<LotteryProgressFactorSettings> {
public:
    using GameFactorOf::GameFactorOf;
    std::string GetId() const override { return "LotteryProgressionFactor"; }
    bool TryActivate() override;
    // Stands down after whatever result comes next.
    bool TryDeactivate() override;
};

// Acts while an event wants the player's progress held back.
class MiniEventProgressionFactor : public GameFactorOf<MiniEventProgressionFactorSettings> {
public:
    using GameFactorOf::GameFactorOf;
    std::string GetId() const override { return "MiniEventProgression"; }
    bool TryActivate() override;
    bool TryDeactivate() override;
    void OnLevelLose() override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object& state) override;

    int32_t Losses = 0;
    int32_t LossesRequired = 0;
};

// A sliding window of recent results: acts when the window holds enough wins, and stops after a
// win or enough losses. Its modifiers stretch the window and the thresholds for engaged, rich or
// long-unpaying players. A result only records a wish; the next pass acts on it.
class HistoryFactor : public GameFactorOf<HistoryFactorSettings> {
public:
    explicit HistoryFactor(std::shared_ptr<const HistoryFactorSettings> settings);
    ~HistoryFactor() override;

    std::string ToString() const override;
    std::string GetId() const override { return "HistoryFactor"; }
    bool TryActivate() override;
    bool TryDeactivate() override;
    std::string GetStatisticsName() const override;
    void OnLevelWin() override;
    void OnPseudoWin() override;
    void OnLevelLose() override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object& state) override;

    int32_t WinsInHistory() const;

    std::vector<bool> History; // newest first; true = a win
    std::vector<std::unique_ptr<HistoryFactorModifier>> Modifiers;
    int32_t Losses = 0;
    int32_t WinsRequired = -1;
    int32_t LossesRequired = -1;
    int32_t HistoryDepthRequired = -1;
    bool WantsToActivate = false;
    bool WantsToDeactivate = false;
    int32_t LengthMod = 0;
    int32_t WinsMod = 0;
    int32_t LossesMod = 0;

private:
    void AddResult(bool win);
    void UpdateModifiers();
};

class GameFactorsFactory {
public:
    // A record of no known class raises.
    static std::unique_ptr<GameFactor> Create(const std::shared_ptr<const GameFactorSettings>& settings);
};

} // namespace peaks
