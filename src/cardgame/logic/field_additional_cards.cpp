/*
 * Refills an empty draw pile with five bought cards, at least one of which is made to fit an open
 * ranked board card if there is one. AddCards creates the cards and locks the input;
 * OnCardsCreated, called by the finished effect or directly when there is no view, marks them as
 * in the pile and releases the lock.
 */
#include "cardgame/logic/field_additional_cards.h"

#include "cardgame/display/audio_helper.h"
#include "cardgame/display/field_build_effects.h"
#include "cardgame/display/field_effects.h"
#include "cardgame/display/field_view.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/card_random_deck.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_shuffler.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/random.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/services/wall_clock.h"

namespace peaks {

FieldAdditionalCards::FieldAdditionalCards(peaks::Field* field) : Controller(field) {}

bool FieldAdditionalCards::AddCards(Action on_confirm_usage) {
    // Refused before the confirmation callback runs, so a failed call does not count as a use.
    if (Field->Hand->LibraryCount() > 0) return false;
    on_confirm_usage();
    Field->Input->LockInput(this);
    Field->Undo->ResetSteps();

    // These cards are bought, not dealt: they do not replay with the play's seed.
    const auto clock_seed = static_cast<int32_t>(engine::Services::Clock().NowMillis() & 0x7fffffff);
    CardRandomDeck deck{SubtractiveGenerator(clock_seed)};
    if (Field->View && Field->View->Audio()) Field->View->Audio()->PlaySound("sc_buy_additional_cards");

    std::vector<RankSuitPair> pairs;
    pairs.reserve(CardsCount);
    for (int i = 0; i < CardsCount; ++i) pairs.push_back(deck.TakeRandomCard());

    std::vector<Card*> open_ranked;
    for (Card* card : Field->Board->GetCards()) {
        if (card->IsOpen() && CardPerkExtension::IsRanked(card->Settings.Perks)) open_ranked.push_back(card);
    }
    if (!open_ranked.empty()) {
        // One of the five always fits an open card, so the purchase is never wasted.
        const int32_t a = peaks::Field::Random().Range(0, CardsCount);
        auto& engine_random = engine::Services::Random();
        const Card* target = open_ranked[engine_random.Range(0, static_cast<int32_t>(open_ranked.size()))];
        const auto neighbours = Card::GetMatchingRanks(target->Rank);
        const CardRank rank = neighbours[engine_random.Range(0, 2)];
        pairs[a] = {rank, Field->Shuffler->GetRandomSuit()};
    }

    std::vector<Card*> cards;
    added_ids_.clear();
    for (const RankSuitPair& pair : pairs) {
        Card* card = Field->Cards->Create(CardType::Card);
        card->InitForLibrary(pair);
        card->State = CardState::MovingToLibrary;
        card->Source = CardSource::PlusFiveBooster;
        Field->Hand->AddCardToLibrary(card);
        cards.push_back(card);
        // Ids are kept instead of pointers because a killed card's object can be reused for
        // another card. Its old id is then no longer found, and OnCardsCreated skips it.
        added_ids_.push_back(card->Id);
    }

    if (Field->View) {
        auto* effect = Field->View->Effects()->Create<BonusCardsCreateEffect>(EffectType::BonusCardsCreate);
        effect->OnCompleteListeners.Add(this, &FieldAdditionalCards::OnCardsCreated);
        effect->Start(cards);
    } else {
        // Without this direct call the cards would stay in MovingToLibrary and the input would
        // stay locked.
        OnCardsCreated(nullptr);
    }
    return true;
}

void FieldAdditionalCards::OnCardsCreated(Effect* /*effect*/) {
    for (int32_t id : added_ids_) {
        if (Card* card = Field->Cards->GetCardById(id)) card->State = CardState::InLibrary;
    }
    added_ids_.clear();
    Field->Input->UnlockInput(this);
    Field->Hand->PlayUpdateLibraryEffect(0, true);
}

} // namespace peaks
