/*
 * Runs the gold-cards tournament: the win streak sets how many cards a level holds, and the
 * player's card count is ranked against the scores BotsManager gives for the time since the start.
 * Update rebuilds the leaderboard, and Place reads the player's rank from it. The gold cards
 * outlive the run as the sign of an unclaimed result, keeping the icon up until Finish picks the
 * reward and sets the count to zero.
 */
#include "events/tournament_gold_cards_adventure.h"

#include <algorithm>

#include "core/access/access.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/reward.h"
#include "engine/base/numbers.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "events/bot_points_adapter.h"
#include "popups/events/tournament_finish_popup.h"
#include "popups/events/tournament_leaderboard_popup.h"
#include "popups/events/tournament_start_popups.h"
#include "popups/level/reward_popup.h"
#include "popups/shop/lost_connection_popup.h"
#include "ui/panels/hud/event_icons.h"

namespace peaks {

namespace {
std::shared_ptr<const TournamentGoldCardsAdventureSettings> DefaultSettings() {
    auto settings = std::make_shared<TournamentGoldCardsAdventureSettings>();
    settings->Id = TournamentGoldCardsAdventure::kId;
    return settings;
}

int32_t GoldCards() {
    return Game::Currencies().GetCount(CurrencyType::GoldCards);
}

bool Online() {
    return engine::Services::Network().InternetReachable();
}
} // namespace

std::unique_ptr<Reward> RewardSettings::GetReward() const {
    for (const RewardSettingsItem& row : Rewards) {
        // A row whose condition cannot be created is passed over like one that does not hold. The
        // order of rows matters, as the search ends at the first match.
        auto condition = Access::TryCreate(&row.Access);
        if (condition && condition->IsEnabled()) return Reward::TryCreate(row.Reward);
    }
    return nullptr;
}

// Members are initialized in the order they are declared, so StartPopupHeads copies the heads
// before settings_ moves the pointer away. Declaring settings_ earlier in the class would make
// that copy read through a null pointer.
TournamentGoldCardsAdventure::TournamentGoldCardsAdventure(
    std::shared_ptr<const TournamentGoldCardsAdventureSettings> settings)
    : Adventure(*settings), StartPopupHeads(settings->Heads), settings_(std::move(settings)) {
    std::shared_ptr<PointsAdapter> adapter = PointsAdaptersFactory::Create(PointsAdapterType::ResetAfterLose);
    const CurrenciesManager& currencies = Game::Currencies();
    // The currency is looked up first, so the adapter gets null when gold cards have no settings.
    const CurrenciesSettings* gold_cards = currencies.Settings.Find(CurrencyType::GoldCards)
                                               ? &currencies.GetCurrencySettings(CurrencyType::GoldCards)
                                               : nullptr;
    adapter->Init(settings_->Bots, settings_->CardsPoints, gold_cards);
    Bots.Init(settings_->Bots, settings_->Duration, std::move(adapter));
}

TournamentGoldCardsAdventure::TournamentGoldCardsAdventure() : TournamentGoldCardsAdventure(DefaultSettings()) {}

TournamentGoldCardsAdventure::~TournamentGoldCardsAdventure() = default;

int32_t TournamentGoldCardsAdventure::GetCardsCountToSpawn() const {
    if (!IsActive()) return 0;
    // A streak of 0 gives 3 cards, 2 gives 3 + 2 * 2 = 7, and 4 gives 11; a streak of 10 would
    // give 23 and is cut to 11. The sum is kept in 64 bits, like WinStreak, until it has been
    // clamped.
    const int64_t count = MinCardsToSpawn + CardsToSpawnStep * std::max<int64_t>(WinStreak, 0);
    return static_cast<int32_t>(engine::Clamp<int64_t>(count, MinCardsToSpawn, MaxCardsToSpawn));
}

const std::vector<GoldCardsLeaderboardResult>& TournamentGoldCardsAdventure::GetScores() {
    // Only an empty board is built here; a filled one is returned as it stands, so a caller who
    // needs fresh scores calls Update first.
    if (Scores.empty()) Update();
    return Scores;
}

void TournamentGoldCardsAdventure::UpdateScores(const std::vector<BotScores>& bot_scores) {
    Scores.clear();
    for (const BotScores& bot : bot_scores) Scores.push_back({bot.Profile, bot.Points, false});
    // The player's row is added even with no cards, so the board is never empty after this and
    // GetScores does not rebuild it on each call.
    Scores.push_back({Game::Player().Profile, GoldCards(), true});
    // Stable, with the player's row first among equal scores.
    std::stable_sort(Scores.begin(), Scores.end(),
                     [](const GoldCardsLeaderboardResult& a, const GoldCardsLeaderboardResult& b) {
                         // With bots at 12 and 9 and the player at 12, the player comes first and
                         // Place returns 1.
                         if (a.Score != b.Score) return a.Score > b.Score;
                         return a.IsPlayer && !b.IsPlayer;
                     });
    OnScoreUpdateListeners.Invoke();
}

int32_t TournamentGoldCardsAdventure::Place() const {
    // The leaderboard is built on first use, as GetScores does; the place reads it.
    const auto& scores = const_cast<TournamentGoldCardsAdventure*>(this)->GetScores();
    for (size_t i = 0; i < scores.size(); ++i) {
        if (scores[i].IsPlayer) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

TournamentGoldCardsIcon* TournamentGoldCardsAdventure::Icon() const {
    return dynamic_cast<TournamentGoldCardsIcon*>(AdventureIcon.Peek());
}

void TournamentGoldCardsAdventure::Finish(engine::Callback<void()> on_complete) {
    IsIconVisible = false;
    if (TournamentGoldCardsIcon* icon = Icon()) icon->CheckCanBeRemoved();
    // Place and reward are settled before the cards are cleared: an empty board is built from the
    // current count, and zero cards would rank the player lower.
    const int32_t place = Place();
    std::shared_ptr<const Reward> reward = Rewards().GetReward();
    // Without a popup to hand it to, the callback runs once the gold cards are cleared.
    engine::Callback<void()> unclaimed;
    if (place != 0 && reward) {
        if (place <= 3) {
            // The reward size runs against the place: first gives 2, second 1 and third 0.
            TournamentGoldCardsFinishPopup::Open(static_cast<AdventureRewardSize>(3 - place), reward,
                                                 std::move(on_complete));
        } else {
            RewardPopup::Open(std::string(), reward, std::move(on_complete));
            reward->TakeWithStatisticsTrack(kFinishStatSource);
        }
    } else {
        unclaimed = std::move(on_complete);
    }
    Game::Currencies().SetCount(CurrencyType::GoldCards, 0);
    if (unclaimed) unclaimed();
}

void TournamentGoldCardsAdventure::OnStart() {
    ShownStartPopup = false;
    WinStreak = 0;
    Bots.StartBots();
}

void TournamentGoldCardsAdventure::OnStop() {
    // Remaining cards mean a result still to be claimed, so the icon is left for Finish to take
    // down.
    if (GoldCards() > 0) return;
    IsIconVisible = false;
    if (TournamentGoldCardsIcon* icon = Icon()) icon->CheckCanBeRemoved();
}

void TournamentGoldCardsAdventure::OnLevelWin(int32_t currency) {
    (void)currency;
    // The longer streak raises the card count of the next level, not of the one just won.
    ++WinStreak;
}

void TournamentGoldCardsAdventure::OnLevelLose() {
    WinStreak = 0;
}

void TournamentGoldCardsAdventure::Update() {
    UpdateScores(Bots.GetScores(StartTime));
}

bool TournamentGoldCardsAdventure::CanShowIcon() const {
    return IsActive() || GoldCards() > 0;
}

void TournamentGoldCardsAdventure::OnIconAppear() {
    IsIconVisible = true;
    // The flag is saved with the state and cleared by OnStart, so the popup opens once a run, even
    // across restarts of the game.
    if (ShownStartPopup || !IsActive()) return;
    ShownStartPopup = true;
    TournamentGoldCardsStartPopup::Open(&TournamentGoldCardsAdventure::OpenInfographic);
}

void TournamentGoldCardsAdventure::OpenInfographic() {
    TournamentGoldCardsInfographicPopup::Open(nullptr);
}

void TournamentGoldCardsAdventure::OnSidebarClick() {
    // Cards decide what opens: with none, a running tournament shows the infographic; with some,
    // the leaderboard opens, even after the run is over. Both need a connection.
    const bool has_cards = GoldCards() > 0;
    if (!has_cards && !IsActive()) return;
    if (!Online()) {
        LostConnectionPopup::Open(nullptr);
        return;
    }
    if (!has_cards) {
        TournamentGoldCardsInfographicPopup::Open(nullptr);
        return;
    }
    Update();
    TournamentGoldCardsLeaderboardPopup::Open(*this);
}

engine::json::object TournamentGoldCardsAdventure::GetState() const {
    engine::json::object state = Adventure::GetState();
    state["WinStreak"] = WinStreak;
    state["ShownStartPopup"] = ShownStartPopup;
    // Without bots the key is left out, and SetState then leaves Bots as it is.
    if (Bots.Count() > 0) state["Bots"] = Bots.GetState();
    return state;
}

void TournamentGoldCardsAdventure::SetState(const engine::json::object* state) {
    Adventure::SetState(state);
    if (!state) return;
    WinStreak = DictUtils::ReadLong(*state, "WinStreak", 0);
    ShownStartPopup = DictUtils::ReadBool(*state, "ShownStartPopup", false);
    if (const auto* bots = state->if_contains("Bots"); bots && bots->is_object()) Bots.SetState(bots->get_object());
}

} // namespace peaks
