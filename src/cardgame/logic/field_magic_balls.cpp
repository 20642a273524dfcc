/*
 * Turns a magic ball into a copy of the current hand card, and back again on undo. The copy joins
 * the board at once, while the ball stays until its change effect calls RemoveCard; the input is
 * locked under the ball's pointer in between. Call RestoreMagicBallCard only after
 * CanRestoreMagicBallCard returns true, because it reads the newest entry unchecked.
 */
#include "cardgame/logic/field_magic_balls.h"

#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/magic_ball_card.h"

namespace peaks {

void FieldMagicBalls::CloneCurrentHandCard(MagicBallCard* magic_ball) {
    Field->Input->LockInput(magic_ball);
    Card* copy = GetClonedCard(magic_ball);
    magic_ball->StartChangeEffect(copy, {this, &FieldMagicBalls::RemoveCard});
}

Card* FieldMagicBalls::GetClonedCard(MagicBallCard* magic_ball) {
    Card* current = Field->Hand->CurrentCard;
    // A current card whose perks do not allow cloning is copied as a plain card.
    CardType type =
        CardPerkExtension::IsCanBeClonedByMagicBall(current->Settings.Perks) ? current->Type : CardType::Card;
    Card* copy = Field->Cards->Create(type);
    copy->InitFromCards(current, magic_ball);
    AddCardToBoard(copy);
    copy->PlayMagicBallEffect();
    Cards.emplace_back(current->Id, copy);
    return copy;
}

void FieldMagicBalls::AddCardToBoard(Card* card) {
    Field->Board->AddCard(card);
    card->Reborn(card->Id, card->Type, Field);
    card->State = CardState::OnBoard;
}

void FieldMagicBalls::RemoveCard(MagicBallCard* magic_ball) {
    // A ball that died during the effect is not destroyed again, but its hold on the input is
    // still released.
    if (!magic_ball->IsDead()) {
        magic_ball->DestroyCard(true, false);
        Field->Board->RemoveCard(magic_ball);
    }
    Field->Input->UnlockInput(magic_ball);
}

bool FieldMagicBalls::CanRestoreMagicBallCard() const {
    if (Cards.empty() || !Field->Hand->CurrentCard) return false;
    const auto& [current_id, copy] = Cards.back();
    // If the copy was made while card 12 was current and card 15 is current now, the ids differ
    // and the copy stays.
    return current_id == Field->Hand->CurrentCard->Id && !copy->IsDead() && copy->State == CardState::OnBoard;
}

void FieldMagicBalls::RestoreMagicBallCard(engine::Callback<void()> callback) {
    Card* copy = Cards.back().second;
    Cards.pop_back();
    auto* ball = static_cast<MagicBallCard*>(Field->Cards->Create(CardType::MagicBall));
    // The ball is initialised from the copy before SwapCards destroys it.
    ball->InitFromCard(copy);
    SwapCards(ball, copy);
    ball->Restore(std::move(callback));
}

void FieldMagicBalls::SwapCards(Card* card_in, Card* card_out) {
    card_out->DestroyCard(true, false);
    Field->Board->RemoveCard(card_out);
    Field->Board->AddCard(card_in);
    card_in->Reborn(card_in->Id, card_in->Type, Field);
    card_in->State = CardState::OnBoard;
}

} // namespace peaks
