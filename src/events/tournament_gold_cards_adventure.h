#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/access/access_json.h"
#include "core/player/profile.h"
#include "economy/reward_json.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "events/adventure.h"
#include "events/adventure_settings.h"
#include "events/bots_manager.h"
#include "events/bots_settings.h"

namespace peaks {

class Reward;
class TournamentGoldCardsIcon;

// One reward row of the tournament: the places its condition covers, and the gift shown for it on
// the leaderboard (empty: the row's single item is shown instead).
struct RewardSettingsItem {
    AccessJson Access;
    std::string ContainerIcon;
    RewardJson Reward;
};

struct RewardSettings {
    std::vector<RewardSettingsItem> Rewards;
    // The reward of the first row whose condition holds now; none when no row does.
    std::unique_ptr<peaks::Reward> GetReward() const;
};

class TournamentGoldCardsAdventureSettings : public AdventureSettings {
public:
    // Points of one won level by the number of levels won in a row before it; the last entry
    // serves for longer streaks.
    std::vector<int32_t> CardsPoints;
    RewardSettings Rewards;
    BotsSettings Bots;
    // Rival heads shown on the level start popup.
    std::vector<std::string> Heads;
};

// One leaderboard row.
struct GoldCardsLeaderboardResult {
    peaks::Profile Profile;
    int32_t Score = 0;
    bool IsPlayer = false;
};

// The gold-cards tournament: while it runs, every level holds gold cards (more as the win streak
// grows), and those won are the player's score against simulated rivals. When it is over, the
// place picks the reward: a chest for the first three, the common reward popup for the rest.
class TournamentGoldCardsAdventure : public Adventure {
public:
    static constexpr const char* kId = "TournamentGoldCards";
    static constexpr int32_t MinCardsToSpawn = 3;
    static constexpr int32_t MaxCardsToSpawn = 11;
    static constexpr int32_t CardsToSpawnStep = 2;
    // Wins in a row beyond which the difficulty stops rising.
    static constexpr int64_t kStopProgressStreak = 5;
    static constexpr const char* kFinishStatSource = "TournamentGoldCardsFinish";

    explicit TournamentGoldCardsAdventure(std::shared_ptr<const TournamentGoldCardsAdventureSettings> settings);
    // Default settings: no bots, no rewards.
    TournamentGoldCardsAdventure();
    ~TournamentGoldCardsAdventure() override;

    int32_t GetCardsCountToSpawn() const;
    void IncWinStreak() { ++WinStreak; }
    void ResetWinStreak() { WinStreak = 0; }
    const std::vector<GoldCardsLeaderboardResult>& GetScores();
    void UpdateScores(const std::vector<BotScores>& bot_scores);
    // Takes the reward of the player's place and empties the gold cards; the next map step stops
    // the tournament.
    void Finish(engine::Callback<void()> on_complete);
    // 1-based; 0 when the player has no row.
    int32_t Place() const;
    TournamentGoldCardsIcon* Icon() const;
    const RewardSettings& Rewards() const { return settings_->Rewards; }

    void OnStart() override;
    // A run that ended without a gold card has no reward to take, so no Finish comes for it: its
    // icon is let go here, as Finish would.
    void OnStop() override;
    void OnLevelWin(int32_t currency) override;
    void OnLevelLose() override;
    void Update() override;
    bool CanShowIcon() const override;
    int32_t GetPlace() const override { return Place(); }
    bool WantsToStopProgress() const override { return WinStreak > kStopProgressStreak; }
    void OnIconAppear() override;
    void OnSidebarClick() override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object* state) override;

    engine::Event<> OnScoreUpdateListeners;
    int64_t WinStreak = 0;
    bool ShownStartPopup = false;
    // Best first.
    std::vector<GoldCardsLeaderboardResult> Scores;
    BotsManager Bots;
    // The icon came on screen since start-up; not stored.
    bool IsIconVisible = false;
    std::vector<std::string> StartPopupHeads;

private:
    static void OpenInfographic();
    std::shared_ptr<const TournamentGoldCardsAdventureSettings> settings_;
};

BOOST_DESCRIBE_STRUCT(RewardSettingsItem, (), (Access, ContainerIcon, Reward))
BOOST_DESCRIBE_STRUCT(RewardSettings, (), (Rewards))
BOOST_DESCRIBE_STRUCT(TournamentGoldCardsAdventureSettings, (AdventureSettings), (CardsPoints, Rewards, Bots, Heads))

} // namespace peaks
