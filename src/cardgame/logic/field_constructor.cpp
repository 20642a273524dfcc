/*
 * Builds a playable level from its data: seeds the generator, makes the board cards, links their
 * covers, fills the draw pile, and then prepares the controllers that depend on the dealt cards.
 * Both public ways of building a level share the first part and differ in how much they prepare
 * after it.
 */
#include "cardgame/logic/field_constructor.h"

#include <stdexcept>
#include <string>

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_bubbles.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_curtains.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_keys_and_locks.h"
#include "cardgame/logic/field_ladybugs.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/field_random_shuffler.h"
#include "cardgame/logic/field_shuffler.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_tasks.h"
#include "cardgame/logic/field_unstable_cards.h"
#include "cardgame/logic/random.h"
#include "cardgame/logic/rank_suit_pair.h"
#include "cardgame/logic/solitaire_level_data.h"

namespace peaks {

Card* FieldConstructor::ConstructCard(const CardData& data) {
    Card* card = Field->Cards->Create(data.Type);
    card->InitByData(data);
    return card;
}

std::vector<Card*> FieldConstructor::ConstructCards(std::span<const CardData> cards) {
    std::vector<Card*> made;
    made.reserve(cards.size());
    for (const CardData& data : cards) made.push_back(ConstructCard(data));
    return made;
}

void FieldConstructor::ConstructBoardAndLibrary(const SolitaireLevelData& level, int32_t seed) {
    // Seeded before the first card is made, so that any draw during construction already follows
    // the level's seed.
    Field::Random().Prepare(seed);

    std::vector<Card*> board;
    board.reserve(level.Cards.size());
    for (const CardData& data : level.Cards) {
        Card* card = ConstructCard(data);
        card->State = CardState::OnBoard;
        Field->Board->AddCard(card);
        board.push_back(card);
    }

    // Cover indices are positions in level.Cards, which this vector mirrors. With 3 board cards 0
    // to 2 are valid, and -1 or 3 throws.
    auto at = [&board](int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= board.size())
            throw std::out_of_range("cover index " + std::to_string(index) + " is outside the board of " +
                                    std::to_string(board.size()) + " cards");
        return board[static_cast<size_t>(index)];
    };
    // Needs a second pass, since a cover may stand later in the list than the card it covers. An
    // entry of 2 with {0, 1} adds card 2 as a block to cards 0 and 1.
    for (const auto& [index, covered] : level.Blocks) {
        Card* cover = at(index);
        for (int32_t j : covered) at(j)->AddBlock(cover);
    }

    for (const CardData& data : level.Library) {
        Card* card = ConstructCard(data);
        card->State = CardState::InLibrary;
        Field->Hand->AddCardToLibrary(card);
    }

    Field->KeysAndLocks->Prepare();
    Field->Tasks->Init();
    Field->Tasks->Prepare();
}

void FieldConstructor::ConstructLevel(const SolitaireLevelData& level, int32_t seed, float luck,
                                      float streaks_difficulty) {
    ConstructBoardAndLibrary(level, seed);
    // IsFullyRandom has to be set before this call. In that mode luck and streaks_difficulty go
    // unused, and streak rewards come from RandomShuffler, which outlives Streaks because the
    // field declares it earlier.
    if (Field->Logic->IsFullyRandom) {
        Field->RandomShuffler->Prepare(seed);
        Field->Streaks->Prepare(
            level.StreakSettings,
            FieldStreaks::RewardGenerator(Field->RandomShuffler.get(), &FieldRandomShuffler::GetRandomCard));
    } else {
        Field->Shuffler->Prepare(streaks_difficulty, luck);
        Field->Streaks->Prepare(level.StreakSettings, {});
    }
    // The kinds prepared once the board is dealt, in this order: unstable cards, bubbles,
    // curtains, petards, ladybugs.
    Field->UnstableCards->Prepare();
    Field->Bubbles->Prepare();
    // Arms the curtains that are open now, which is known only after the covers have been linked.
    Field->Curtains->Prepare();
    Field->Petards->Prepare(seed);
    Field->Ladybugs->Prepare(seed);
}

// Takes difficulty and luck from the level itself and leaves streaks and the special kinds above
// unprepared, so bubbles, for one, are not enabled.
void FieldConstructor::ConstructLevelWithoutStreak(const SolitaireLevelData& level, int32_t seed) {
    ConstructBoardAndLibrary(level, seed);
    Field->Shuffler->Prepare(level.Difficulty, level.BaseLuck);
}

} // namespace peaks
