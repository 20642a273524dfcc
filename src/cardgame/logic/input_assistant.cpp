/*
 * Passes card clicks from the field display to Field->Logic, choosing the move by the card's
 * state. Clicks arrive between SetupListeners and RemoveListeners. A click that cannot be played
 * is either dropped quietly or, for a state not expected here, turned into an exception whose text
 * describes the card and the field.
 */
#include "cardgame/logic/input_assistant.h"

#include <stdexcept>

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_display.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/rank_suit_pair.h"
#include "cardgame/logic/solitaire_game.h"
#include "engine/base/type_name.h"

namespace peaks {

InputAssistant::~InputAssistant() = default;

void InputAssistant::SetupListeners() {
    // The flag pairs the subscriptions: a repeated call neither subscribes twice nor removes what
    // was not added.
    if (listening_) return;
    FieldDisplay::SubscribeCardClicks(Field, this, true);
    listening_ = true;
}

void InputAssistant::RemoveListeners() {
    if (!listening_) return;
    FieldDisplay::SubscribeCardClicks(Field, this, false);
    listening_ = false;
}

void InputAssistant::OnCardClick(Card* card) {
    // Closed cards stop here, whatever their state, so the exception below concerns open cards
    // only.
    if (!card || Field->Input->IsInputLocked() || !card->IsOpen()) return;
    switch (card->State) {
        // TakeCard gets no card: whichever open pile card was clicked, the move is the same.
        case CardState::InLibrary: Field->Logic->TakeCard(); return;
        case CardState::OnBoard: Field->Logic->Match(card); return;
        // Known states in which a click has no meaning; they return so as not to reach the throw.
        case CardState::InLibraryLocked:
        case CardState::InHand:
        case CardState::Discarded: return;
        default: break;
    }
    // Reached, for example, by an open card that is still MovingToLibrary while input is unlocked.
    throw std::logic_error(BrokenCardReport(*card));
}

std::string InputAssistant::BrokenCardReport(const Card& card) const {
    auto pos = [](const glm::vec3& v) {
        return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
    };
    std::string level_name = Field->Game ? Field->Game->Level.Name : std::string();
    std::string text = "Клик по поломанной карте.\nlevelName = " + level_name + " \n";
    auto line = [&text](const char* name, const std::string& value) {
        text += std::string(name) + " = " + value + " \n";
    };
    line("cardType", ToString(card.Type));
    // typeid on the reference yields the object's real class, so a derived card is not reported as
    // plain Card.
    line("cardClass", engine::ShortTypeName(typeid(card)));
    line("cardId", std::to_string(card.Id));
    line("cardSource", ToString(card.Source));
    line("cardCurrentPos", FieldDisplay::CardViewPosition(Field, card));
    line("cardStartingPos", pos(card.StartingPosition));
    line("isCardDead", card.IsDead() ? "True" : "False");
    line("isCardOpen", card.IsOpen() ? "True" : "False");
    line("cardsOnBoard", std::to_string(Field->Board->CardsCount()));
    // The value under this label is the size of the draw pile.
    line("cardsInHand", std::to_string(Field->Hand->LibraryCount()));
    line("cardsInDiscard", std::to_string(Field->Hand->DiscardCount()));
    line("state", ToString(card.State));
    line("rsp", card.GetRankSuitPair().ToString());
    line("currentStreak", std::to_string(Field->Streaks->CurrentStreak()));
    std::string effects;
    for (const std::string& name : FieldDisplay::PlayingEffectsNames(Field)) {
        // The separator goes before each name but the first, giving "A, B"; with nothing playing
        // the value stays empty.
        if (!effects.empty()) effects += ", ";
        effects += name;
    }
    text += "playingEffects = " + effects + " \n";
    return text;
}

} // namespace peaks
