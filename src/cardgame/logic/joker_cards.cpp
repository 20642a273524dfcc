/*
 * Sets up and shows jokers, and decides what half and wild jokers match. Both of those compare
 * colours, not ranks or exact suits. A wild joker's Suit doubles as its state: Unknown means
 * unplayed, and Match fixes it before handing over to Card::Match.
 */
#include "cardgame/logic/joker_cards.h"

#include "cardgame/display/joker_views.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_shuffler.h"
#include "cardgame/logic/field_undo.h"

namespace peaks {

namespace {
// A suit of Unknown counts as red.
bool IsBlack(CardSuit suit) {
    return CardSuitExtension::IsBlack(suit);
}
} // namespace

JokerCard* JokerCard::Create(peaks::Field* field) {
    return dynamic_cast<JokerCard*>(field->Cards->Create(CardType::Joker));
}

void JokerCard::InitInHand() {
    LibraryIndex = 0;
    StartingPosition = glm::vec3(0.0f);
    StartingRotation = 0.0f;
    State = CardState::InHand;
    SetOpen(true);
    Settings = CardSettings::GetSettings(CardType::Joker);
}

void JokerCard::PlayCreateEffect(engine::Callback<void()> on_complete) {
    auto* effect = CreateEffect<JokerCreateEffect>(EffectType::JokerCreate);
    // With no effect to wait for, the callback runs at once, or the caller's next step would never
    // come.
    if (!effect) {
        if (on_complete) on_complete();
        return;
    }
    if (on_complete) ContinueAfter(effect, std::move(on_complete));
    effect->Start(this);
}

void JokerCard::PlayCreateFromBasicCardEffect(Card* old_card, int32_t order) {
    if (auto* effect = CreateEffect<JokerCreateEffect>(EffectType::JokerCreate))
        effect->StartFromBasicCard(this, old_card, order);
}

std::string JokerCard::ToString() const {
    return "(Joker)";
}

bool HalfJoker::CanMatchWith(Card* card) {
    // Both cards must be open and the other's perks must allow a match. A half joker of hearts
    // then takes diamonds but not spades.
    if (!card || !IsOpen() || !card->IsOpen() || !CardPerkExtension::CanMatch(card->Settings.Perks)) return false;
    return IsBlack(Suit) == IsBlack(card->Suit);
}

bool WildJoker::CanMatchWith(Card* card) {
    // While the suit is Unknown even a null card is accepted; the null test matters only
    // afterwards.
    if (Suit == CardSuit::Unknown) return true;
    return card && IsBlack(Suit) == IsBlack(card->Suit);
}

bool WildJoker::Match() {
    Field->Undo->ResetSteps();
    Card* current = Field->Hand->CurrentCard;
    // Read before Card::Match, while the replaced card is still current. Over a spade the joker
    // becomes a spade and later matches black cards; over a joker or an empty hand the suit is
    // random.
    SetSuit(current && current->Type != CardType::Joker ? current->Suit : Field->Shuffler->GetRandomSuit());
    return Card::Match();
}

void WildJoker::SetSuit(CardSuit suit) {
    Suit = suit == CardSuit::Unknown ? Field->Shuffler->GetRandomSuit() : suit;
    PlayUpdateEffect();
}

} // namespace peaks
