#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "cardgame/logic/field_additional_cards.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/random.h"
#include "cardgame/test_deal_fixture.h"

namespace peaks {
namespace {

namespace fs = std::filesystem;

// The shipped levels, found from the source tree or from the build folder inside it.
fs::path LevelsFolder() {
    const fs::path from_source = fs::path(__FILE__).parent_path() / "../../assets/levels/settings";
    if (fs::exists(from_source)) return from_source;
    for (fs::path dir = fs::current_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (fs::exists(dir / "assets/levels/settings")) return dir / "assets/levels/settings";
    }
    return from_source;
}

std::string ReadLevel(int number) {
    std::ifstream in(LevelsFolder() / ("level_" + std::to_string(number) + ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every live card lies in exactly one place, and its state says which.
void ExpectEveryCardOnce(Field& field, const std::string& where) {
    std::map<const Card*, int> seen;
    for (Card* card : field.Board->GetCards()) {
        ++seen[card];
        EXPECT_EQ(card->State, CardState::OnBoard) << where;
    }
    for (Card* card : field.Hand->GetLibrary()) {
        ++seen[card];
        EXPECT_TRUE(card->State == CardState::InLibrary || card->State == CardState::MovingToLibrary) << where;
    }
    for (Card* card : field.Hand->GetDiscarded()) {
        ++seen[card];
        EXPECT_EQ(card->State, CardState::Discarded) << where;
    }
    if (Card* current = field.Hand->CurrentCard) {
        ++seen[current];
        EXPECT_EQ(current->State, CardState::InHand) << where;
    }
    for (const auto& [id, card] : field.Cards->Cards()) {
        EXPECT_EQ(seen[card], 1) << where << ": card " << id << " " << card->ToString();
    }
    EXPECT_EQ(seen.size(), field.Cards->Cards().Size()) << where;
}

// Random taps with undo, jokers and bought cards mixed in, over the shipped levels: no card may be
// lost or doubled, whatever the order.
TEST(BoostersRandomPlay, NoCardIsLostOrDoubled) {
    Random taps;
    for (int number = 1; number <= 20; ++number) {
        const SolitaireLevelData level = SolitaireLevelData::Load(ReadLevel(number));
        for (int32_t seed = 1; seed <= 3; ++seed) {
            test::RecordingBridge bridge;
            Field field(nullptr, nullptr, &bridge);
            field.Streaks->SetEnabled(true);
            field.Logic->ConstructField(level, seed, level.BaseLuck, level.Difficulty, false);
            field.Logic->TakeFirstCard({});
            taps.Prepare(number * 100 + seed);
            for (int step = 0; step < 150 && !field.Logic->HaveWon; ++step) {
                const int choice = taps.Range(0, 10);
                const std::string where = "level " + std::to_string(number) + " seed " + std::to_string(seed) +
                                          " step " + std::to_string(step);
                if (choice < 2) {
                    field.Undo->Undo(nullptr, nullptr);
                } else if (choice == 2) {
                    field.Jokers->CreateJokerInHand(nullptr, nullptr);
                } else if (choice == 3) {
                    field.AdditionalCards->AddCards(nullptr);
                } else {
                    Card* open = nullptr;
                    for (Card* card : field.Board->GetCards())
                        if (card->IsOpen() && field.Matches->CanMatch(card)) open = card;
                    if (open) {
                        field.Logic->Match(open);
                    } else if (field.Hand->LibraryCount() > 0) {
                        field.Logic->TakeCard();
                    }
                }
                ExpectEveryCardOnce(field, where);
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

} // namespace
} // namespace peaks
