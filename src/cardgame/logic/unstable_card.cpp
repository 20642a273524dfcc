/*
 * Moves a card's rank by Step every Timeout counted actions and takes the moves back on undo.
 * InitByData loads both numbers, then TryChangeRank and TryUndo run the same Countdown in opposite
 * directions, so an undone action must have been a counted one.
 */
#include "cardgame/logic/unstable_card.h"

#include "cardgame/display/powered_unstable_views.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/field_unstable_cards.h"

namespace peaks {

namespace {
constexpr int64_t kLowestRank = static_cast<int64_t>(CardRank::Two);
constexpr int64_t kHighestRank = static_cast<int64_t>(CardRank::Ace);
constexpr int64_t kRanksInLap = kHighestRank - kLowestRank + 1;
} // namespace

// Corrects by one lap at most: one above Ace becomes Two, and one below Two becomes Ace.
CardRank UnstableCard::WrapRank(int64_t rank) {
    if (rank < kLowestRank)
        rank += kRanksInLap;
    else if (rank > kHighestRank)
        rank -= kRanksInLap;
    return static_cast<CardRank>(rank);
}

void UnstableCard::InitByData(const CardData& data) {
    Card::InitByData(data);
    Step = data.UnstableStep;
    Timeout = data.UnstableTimeout;
    IsCountingDown = true;
    Countdown = 0;
}

void UnstableCard::Clear() {
    Card::Clear();
    IsCountingDown = true;
    Countdown = 0;
}

bool UnstableCard::Match() {
    Field->Undo->ResetSteps();
    IsCountingDown = false;
    PlayHideArrowsEffect();
    return Card::Match();
}

void UnstableCard::PreDestroy() {
    Card::PreDestroy();
    Field->UnstableCards->OnCardDestroy(this);
}

void UnstableCard::TryChangeRank() {
    // With Timeout 3 the start value 0 drops to -1 and moves the rank, then Countdown runs down
    // from 3, so actions 1, 4 and 7 move it.
    if (--Countdown > 0) return;
    Countdown = Timeout;
    Rank = WrapRank(static_cast<int64_t>(Rank) + Step);
    PlayUpdateUnstableRankEffect();
}

void UnstableCard::TryUndo() {
    // Mirrors TryChangeRank: right after a move Countdown equals Timeout, so with 3 it reaches 4,
    // the rank steps back and 1 is left, which makes the next action move again.
    if (++Countdown <= Timeout) return;
    Countdown = 1;
    Rank = WrapRank(static_cast<int64_t>(Rank) - Step);
    PlayUpdateUnstableRankEffect();
}

void UnstableCard::PlayUpdateUnstableRankEffect() {
    if (auto* effect = CreateEffect<UnstableCardUpdateEffect>(EffectType::UnstableCardUpdate)) effect->Start(this);
}

void UnstableCard::PlayHideArrowsEffect() {
    if (auto* effect = CreateEffect<UnstableCardUpdateEffect>(EffectType::UnstableCardUpdate))
        effect->StartHideArrows(this);
}

} // namespace peaks
