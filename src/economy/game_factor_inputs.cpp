/*
 * Answers the game factors' questions from the live game managers and keeps no copies. Factors
 * reach it through GameFactorInputs::Current, which returns the object given to Set or, without
 * one, the single GameInputs instance. Since each call asks the registry anew, two reads within
 * one check can differ if the game changes between them.
 */
#include "economy/game_factor_inputs.h"

#include <limits>

#include "content/purchases/purchases_manager.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "core/server_time.h"
#include "economy/booster_id.h"
#include "economy/boosters_manager.h"
#include "economy/coins_manager.h"
#include "economy/levels_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "events/adventures_manager.h"
#include "events/challenge_lottery.h"
#include "events/challenges_manager.h"
#include "events/tournament_gold_cards_adventure.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"

namespace peaks {

namespace {

class GameInputs : public GameFactorInputs {
public:
    int64_t Now() override { return Game::ServerTime().Now(); }
    int32_t Coins() override { return Game::Coins().Count(); }
    int32_t LevelsCompleted() override { return Game::Levels().NumCompleted(); }
    int32_t CurrentLevelNumber() override { return Game::Levels().GetCurrLevelNumber(); }
    int32_t JokerAndAdditionalCardUsedOnLastLevel() override {
        auto& boosters = Game::Boosters();
        return boosters.GetUsedCountOnLastLevel(BoosterId::Joker) +
               boosters.GetUsedCountOnLastLevel(BoosterId::AdditionalCard);
    }
    int32_t TotalBoostersUsedOnLastLevel() override { return Game::Boosters().GetTotalUsedCountOnLastLevel(); }
    int32_t BoostersInCoins() override { return Game::Boosters().CalcAllCountsInCoins(); }
    int32_t PrestartBoostersInCoins() override { return Game::PrestartBoosters().CalcAllCountsInCoins(); }
    int32_t ChosenPrestartBoosters() override {
        return static_cast<int32_t>(Game::Locations().Solitaire().Data.PrestartBoosterIds.size());
    }
    int32_t SessionNum() override { return Game::Player().SessionNum; }
    int64_t LastSessionStartTime() override { return Game::Player().LastSessionStartTime; }
    int64_t AvgSessionLength() override { return Game::Player().AvgSessionLength; }
    int32_t PurchasesMade() override { return Game::Purchases().PurchasesMade(); }
    int64_t LastPurchaseTimestamp() override { return Game::Purchases().LastPurchaseTimestamp(); }
    std::optional<int64_t> TournamentWinStreak() override {
        // None while the tournament is not configured.
        auto& adventures = Game::Adventures();
        // An empty optional keeps a missing tournament apart from a streak of 0.
        if (!adventures.HasAdventure(TournamentGoldCardsAdventure::kId)) return std::nullopt;
        const auto* tournament =
            adventures.GetAdventure<TournamentGoldCardsAdventure>(TournamentGoldCardsAdventure::kId);
        if (!tournament) return std::nullopt;
        return tournament->WinStreak;
    }
    bool AdventureWantsToStopProgress() override { return Game::Adventures().WantsToStopProgress(); }
    bool LotteryActiveOnCurrentLevel() override {
        // The cast gives null both for a missing challenge and for one of another class, so either
        // reads as no active lottery.
        const auto* lottery = dynamic_cast<const ChallengeLottery*>(Game::Challenges().Find(ChallengeType::Lottery));
        return lottery && lottery->IsActiveOnCurrentLevel();
    }
    float Random01() override { return engine::Services::Random().Range(0.0f, 1.0f); }
    // Turns the inclusive range into the source's half-open one: 2 to 4 becomes Range(2, 5), which
    // can give 2, 3 or 4, and equal ends give that number. A reversed range skips the draw and
    // yields min.
    int32_t RandomRange(int32_t min, int32_t max) override {
        // The source leaves out its upper end; the drawn thresholds include theirs.
        if (max < min) return min;
        // Adding 1 to the largest int32_t would overflow, so at that limit the end stays as it is
        // and the limit itself is not drawn.
        const int32_t end = max < std::numeric_limits<int32_t>::max() ? max + 1 : max;
        return engine::Services::Random().Range(min, end);
    }
};

GameInputs game_inputs;
// Not owned: whoever calls Set must keep the object alive until it is replaced or reset with null.
GameFactorInputs* current = nullptr;

} // namespace

GameFactorInputs& GameFactorInputs::Current() {
    return current ? *current : game_inputs;
}

void GameFactorInputs::Set(GameFactorInputs* inputs) {
    current = inputs;
}

} // namespace peaks
