#include "cardgame/logic/lottery_ticket_card.h"

#include <algorithm>
#include <vector>

#include "cardgame/display/lottery_card_view.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"

namespace peaks {

void LotteryTicketCard::Init(Card* card) {
    Rank = CardRank::Unknown;
    Suit = CardSuit::Unknown;
    State = card->State;
    Layer = card->Layer;
    StartingPosition = card->StartingPosition;
    StartingRotation = card->StartingRotation;
    StartingSize = card->StartingSize;
    Power = 0;
    Group = 0;
    SetOpen(card->IsOpen());
    Blocked.clear();
    Blocks.clear();
    Blocker = card;
    AddBlock(card);
    for (Card* covered : std::vector<Card*>(card->Blocks))
        if (covered != this) covered->AddBlock(this);
    Settings = CardSettings::GetSettings(Type);
}

void LotteryTicketCard::PlayCreateEffect() {
    if (auto* effect = CreateEffect<LotteryTicketCreateEffect>(EffectType::LotteryTicketCreate)) effect->Start(this);
}

void LotteryTicketCard::OnChangeOpenState(bool is_open) {
    // An open ticket collects itself at once; while it is being tucked in (no cover yet) it waits.
    if (is_open && Blocker && State == CardState::OnBoard) Match();
}

bool LotteryTicketCard::Match() {
    RemoveFromBlocker();
    auto* effect = CreateEffect<LotteryTicketDestroyEffect>(EffectType::LotteryTicketDestroy);
    if (!effect) {
        Release();
        return true;
    }
    effect->OnReadyToReleaseListeners.Add(this, &LotteryTicketCard::OnReadyToRelease);
    effect->Start(this);
    return true;
}

void LotteryTicketCard::OnReadyToRelease() {
    if (!IsDead()) Release();
}

void LotteryTicketCard::RemoveFromBlocker() {
    if (!Blocker) return;
    std::erase(Blocker->Blocks, this);
    Blocker = nullptr;
}

void LotteryTicketCard::OnCoverReplaced(Card* old_card, Card* new_card) {
    // Without this the ticket would keep a dead card as its blocker and stay listed under the
    // new one, which an undo would then cover again.
    if (Blocker == old_card) Blocker = new_card;
}

void LotteryTicketCard::Release() {
    peaks::Field* field = Field;
    ReleaseAllBlockedCards();
    field->Board->RemoveCard(this);
    Kill(false, true);
}

void LotteryTicketCard::Clear() {
    Card::Clear();
    Blocker = nullptr;
}

} // namespace peaks
