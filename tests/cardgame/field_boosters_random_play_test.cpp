/*
 * Plays levels 1 to 20 with three deals each, picking up to 150 random actions per game, and
 * checks after each action that the cards are all still there once. Undo, jokers and bought cards
 * are mixed with ordinary play, where a matching card is taken first and the pile is drawn from
 * otherwise. The seeds are fixed, so a failure can be replayed from the level, seed and step in
 * its message.
 */
#include <gtest/gtest.h>

#include "cardgame/logic/field_additional_cards.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/random.h"
#include "cardgame/random_play.h"
#include "cardgame/test_deal_fixture.h"

namespace peaks {
namespace {

using random_play::ExpectEveryCardOnce;
using random_play::ReadLevel;

// Random taps with undo, jokers and bought cards mixed in, over the shipped levels: no card may be
// lost or doubled, whatever the order.
TEST(BoostersRandomPlay, NoCardIsLostOrDoubled) {
    Random taps;
    for (int number = 1; number <= 20; ++number) {
        const SolitaireLevelData level = SolitaireLevelData::Load(ReadLevel(number));
        for (int32_t seed = 1; seed <= 3; ++seed) {
            // Declared before the field, which keeps its address, so the bridge is destroyed after
            // it.
            test::RecordingBridge bridge;
            Field field(nullptr, nullptr, &bridge);
            field.Streaks->SetEnabled(true);
            field.Logic->ConstructField(level, seed, level.BaseLuck, level.Difficulty, false);
            field.Logic->TakeFirstCard({});
            // Each game gets its own sequence of taps: level 2 with seed 3 gives 203, and seeds
            // below 100 cannot collide between levels.
            taps.Prepare(number * 100 + seed);
            for (int step = 0; step < 150 && !field.Logic->HaveWon; ++step) {
                const int choice = taps.Range(0, 10);
                const std::string where = "level " + std::to_string(number) + " seed " + std::to_string(seed) +
                                          " step " + std::to_string(step);
                if (choice < 2) {
                    // The results of undo and the boosters are ignored on purpose: a refused
                    // action must keep the cards intact too.
                    field.Undo->Undo(nullptr, nullptr);
                } else if (choice == 2) {
                    field.Jokers->CreateJokerInHand(nullptr, nullptr);
                } else if (choice == 3) {
                    field.AdditionalCards->AddCards(nullptr);
                } else {
                    Card* open = nullptr;
                    // The loop does not stop at the first hit, so the last matching open card is
                    // played.
                    for (Card* card : field.Board->GetCards())
                        if (card->IsOpen() && field.Matches->CanMatch(card)) open = card;
                    if (open) {
                        field.Logic->Match(open);
                    } else if (field.Hand->LibraryCount() > 0) {
                        field.Logic->TakeCard();
                    }
                }
                ExpectEveryCardOnce(field, where);
                // Stops at the first broken step, since later ones would only repeat the same lost
                // or doubled card.
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

} // namespace
} // namespace peaks
