#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardgame/display/bubbles_effects.h"
#include "cardgame/display/field_effects.h"
#include "cardgame/logic/field_bombs.h"
#include "cardgame/logic/field_gold_cards.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_ladybugs.h"
#include "cardgame/logic/field_lottery.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/input_assistant.h"
#include "cardgame/logic/prematch_boosters_assistant.h"
#include "cardgame/random_play.h"
#include "cardgame/table_fixture.h"

namespace peaks::testing {
namespace {

using random_play::ExpectEveryCardOnce;
using random_play::ReadLevel;
using random_play::ShippedLevels;

// A short slice runs with every test run; PEAKS_RANDOM_PLAY_LEVELS=2000 plays that many levels.
int PlaysWanted() {
    constexpr int kSlice = 24;
    const char* text = std::getenv("PEAKS_RANDOM_PLAY_LEVELS");
    const int wanted = text ? std::atoi(text) : 0;
    return wanted > 0 ? wanted : kSlice;
}

// The prestart boosters a player may bring, any combination of them.
PrematchBoosterType RandomPrestartBoosters(Random& dice) {
    PrematchBoosterType boosters = PrematchBoosterType::Unknown;
    for (PrematchBoosterType one : {PrematchBoosterType::Fan, PrematchBoosterType::Plane, PrematchBoosterType::Jokers})
        if (dice.Range(0, 3) == 0) boosters = boosters | one;
    return boosters;
}

class AllKindsRandomPlay : public TableTest {
protected:
    // Everything the game's preloader loads for any shipped level.
    static void SetUpTestSuite() {
        TableTest::SetUpTestSuite();
        LoadTemplates(random_play::PreloadIdsOf(ShippedLevels()));
    }
};

// Every shipped level in turn, each with a random share of what the game adds (gold cards, a
// lottery ticket, prestart boosters), played by random taps on any card at any frame, during
// effects or not, with undo, jokers and bought cards, and left at a random frame. Nothing may
// throw or hang, the take-down always ends, and whenever the table is calm every live card lies
// in exactly one place.
TEST_F(AllKindsRandomPlay, EveryLevelAndKindNothingHangsThrowsOrLosesACard) {
    const std::vector<int> numbers = ShippedLevels();
    ASSERT_FALSE(numbers.empty());
    const int plays = PlaysWanted();
    int won = 0, moves = 0, reports = 0;
    Random dice;
    for (int play = 0; play < plays; ++play) {
        const int number = numbers[static_cast<size_t>(play) % numbers.size()];
        const auto seed = static_cast<int32_t>(1 + play / static_cast<int>(numbers.size()));
        const std::string where = "level " + std::to_string(number) + " seed " + std::to_string(seed);
        dice.Prepare(play + 1);
        level = SolitaireLevelData::Load(ReadLevel(number));
        field = std::make_unique<Field>(nullptr, view, &bridge);
        field->Streaks->SetEnabled(number != 1);
        field->GoldCards->CountToConvert = dice.Range(0, 3);
        field->Lottery->SetSpawnFlag(dice.Range(0, 3) == 0);
        try {
            field->Logic->ConstructField(level, seed, level.BaseLuck, level.Difficulty, false);
        } catch (const std::exception& e) {
            FAIL() << where << ": " << e.what();
        }
        InputAssistant input(field.get());
        PrematchBoostersAssistant boosters(field.get());
        ASSERT_TRUE(RunUntilCalm(20)) << where << ": the deal never ends";
        boosters.ActivatePrematchBoosters(RandomPrestartBoosters(dice));
        // Play begins as the game shell begins it, once the first card is turned.
        Field* playing = field.get();
        field->Logic->TakeFirstCard(engine::Callback<void()>::Free([playing] {
            playing->Bombs->AllowBombEffects();
            playing->Petards->AllowTasksEffect();
            playing->Ladybugs->OnGameStart();
        }));

        const int exit_frame = dice.Range(0, 3000);
        for (int frame = 0; frame < exit_frame && !field->Logic->HaveWon; ++frame) {
            if (dice.Range(0, 6) == 0) {
                const bool free_hands = !field->Input->IsInputLocked();
                const int choice = dice.Range(0, 12);
                if (choice == 0 && free_hands) {
                    field->Undo->Undo(nullptr, nullptr);
                } else if (choice == 1 && free_hands) {
                    field->Jokers->CreateJokerInHand(nullptr, nullptr);
                } else if (choice == 2) {
                    field->AdditionalCards->AddCards(nullptr);
                } else {
                    // A tap on any card that shows, mid-animation or not, as the table routes it. A
                    // petard's card takes no taps on screen (its tasks do).
                    std::vector<Card*> cards;
                    for (Card* card : field->Board->GetCards())
                        if (card->Type != CardType::Petard) cards.push_back(card);
                    if (!field->Hand->Library.empty()) cards.push_back(field->Hand->Library.front());
                    if (!cards.empty()) {
                        Card* card = cards[static_cast<size_t>(dice.Range(0, static_cast<int32_t>(cards.size())))];
                        // A card still flying into the draw pile answers a tap with the broken-card
                        // report, which the game logs and goes on; any other report is a fault.
                        const bool flying = card->State == CardState::MovingToLibrary;
                        try {
                            input.OnCardClick(card);
                        } catch (const std::logic_error& e) {
                            if (!flying) FAIL() << where << ": " << e.what();
                            ++reports;
                        }
                    }
                }
                ++moves;
            }
            Frame();
            if (!view->Effects()->Playing()) ExpectEveryCardOnce(*field, where + " frame " + std::to_string(frame));
            if (HasFailure()) return;
        }
        won += field->Logic->HaveWon ? 1 : 0;

        // The player leaves now, whatever is under way.
        if (!LeaveLevel()) FAIL() << where << ": the take-down never ends; playing:" << PlayingEffects();
        field->Clear();
        field.reset();
        Frames(2);
        EXPECT_EQ(BubblesEffect::ScenesHoldingInput(), 0) << where << ": a bubble scene kept the pointer";
        if (HasFailure()) return;
    }
    std::cout << "random play: " << plays << " levels, " << won << " won, " << moves << " moves, " << reports
              << " taps on cards flying into the draw pile\n";
}

} // namespace
} // namespace peaks::testing
