#include "level_solver.h"

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_bombs.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_ladybugs.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_tasks.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "engine/base/routine.h"

namespace peaks {

namespace {

// No level takes anywhere near this many taps; reaching it means the rules went round in a loop.
constexpr int32_t kMaxTaps = 2000;

// How many cards taking this one would free: those it covers that nothing else covers.
int32_t CardsFreedBy(const Card* card) {
    int32_t freed = 0;
    for (const Card* under : card->Blocks) {
        if (under->Blocked.size() == 1 && under->Blocked.front() == card) ++freed;
    }
    return freed;
}

} // namespace

Card* LevelSolver::BestMatch(Field& field) {
    Card* best = nullptr;
    int32_t best_score = -1;
    for (Card* card : field.Board->GetCards()) {
        if (!card->IsOpen() || card->State != CardState::OnBoard) continue;
        // A petard's card takes no taps on screen (its tasks do), and a key waits for its lock.
        if (card->Type == CardType::Petard) continue;
        const bool activates = CardPerkExtension::CanActivate(card->Settings.Perks);
        if (activates && card->IsActivationRefused()) continue;
        if (!activates && !field.Matches->CanMatch(card)) continue;
        // Free the most cards; among equals, the one on the higher layer, then board order.
        const int32_t score = CardsFreedBy(card) * 100 + card->Layer;
        if (score > best_score) {
            best = card;
            best_score = score;
        }
    }
    return best;
}

LevelSolver::Result LevelSolver::Play(const SolitaireLevelData& level, int32_t seed, bool streaks) {
    Result result;
    Field field(nullptr, nullptr, nullptr);
    field.Streaks->SetEnabled(streaks);
    field.Logic->ConstructField(level, seed, level.BaseLuck, level.Difficulty, false);
    engine::Routines::Update();
    field.Logic->TakeFirstCard({});
    engine::Routines::Update();
    // Play begins as the game shell begins it.
    field.Bombs->AllowBombEffects();
    field.Petards->AllowTasksEffect();
    field.Ladybugs->OnGameStart();
    while (!field.Logic->HaveWon && result.Taps < kMaxTaps) {
        if (Card* card = BestMatch(field)) {
            result.TappedIds.push_back(card->Id);
            field.Logic->Match(card);
        } else if (field.Hand->LibraryCount() > 0) {
            result.TappedIds.push_back(field.Hand->Library.front()->Id);
            field.Logic->TakeCard();
        } else {
            break;
        }
        ++result.Taps;
        engine::Routines::Update();
    }
    result.Won = field.Logic->HaveWon;
    result.BoardLeft = field.Board->CardsCount();
    field.Clear();
    return result;
}

LevelSolver::Seeds LevelSolver::FindSeeds(const SolitaireLevelData& level, bool streaks, int32_t wanted,
                                          int32_t max_tries) {
    Seeds seeds;
    for (int32_t seed = 1; seed <= max_tries; ++seed) {
        if (static_cast<int32_t>(seeds.Win.size()) >= wanted && static_cast<int32_t>(seeds.Loss.size()) >= wanted) {
            break;
        }
        const Result result = Play(level, seed, streaks);
        ++seeds.Tried;
        if (result.Won) {
            ++seeds.Won;
            if (static_cast<int32_t>(seeds.Win.size()) < wanted) seeds.Win.push_back(seed);
        } else if (static_cast<int32_t>(seeds.Loss.size()) < wanted) {
            seeds.Loss.push_back(seed);
        }
    }
    return seeds;
}

} // namespace peaks
