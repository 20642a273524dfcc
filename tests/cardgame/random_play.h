#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_additional_cards.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/random.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "cardgame/logic/solitaire_preloader.h"

// What the random-play tests share: the shipped levels, the one-place rule for cards and a
// player's random move.
namespace peaks::random_play {

namespace fs = std::filesystem;

// The shipped levels, found from the source tree or from the build folder inside it.
inline fs::path LevelsFolder() {
    const fs::path from_source = fs::path(__FILE__).parent_path() / "../../assets/levels/settings";
    if (fs::exists(from_source)) return from_source;
    for (fs::path dir = fs::current_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (fs::exists(dir / "assets/levels/settings")) return dir / "assets/levels/settings";
    }
    return from_source;
}

inline std::string ReadLevel(int number) {
    std::ifstream in(LevelsFolder() / ("level_" + std::to_string(number) + ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The numbers of every shipped level, ascending.
inline std::vector<int> ShippedLevels() {
    std::vector<int> numbers;
    const std::string prefix = "level_", suffix = ".json";
    for (const auto& entry : fs::directory_iterator(LevelsFolder())) {
        const std::string file = entry.path().filename().string();
        if (file.size() <= prefix.size() + suffix.size() || file.rfind(prefix, 0) != 0 ||
            file.substr(file.size() - suffix.size()) != suffix)
            continue;
        const std::string digits = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
        if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            numbers.push_back(std::stoi(digits));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// What the game's preloader loads for these levels, each template once.
inline std::vector<std::string> PreloadIdsOf(const std::vector<int>& numbers) {
    std::vector<std::string> ids;
    for (int number : numbers)
        for (const std::string& id : SolitairePreloader::GetIdsToLoad(SolitaireLevelData::Load(ReadLevel(number))))
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

// Every live card lies in exactly one place, and its state says which.
inline void ExpectEveryCardOnce(Field& field, const std::string& where) {
    std::map<const Card*, int> seen;
    std::map<const Card*, const char*> place;
    for (Card* card : field.Board->GetCards()) {
        ++seen[card];
        place[card] = "the board";
        EXPECT_EQ(card->State, CardState::OnBoard) << where << " " << card->ToString();
    }
    for (Card* card : field.Hand->GetLibrary()) {
        ++seen[card];
        place[card] = "the draw pile";
        EXPECT_TRUE(card->State == CardState::InLibrary || card->State == CardState::MovingToLibrary ||
                    card->State == CardState::InLibraryLocked)
            << where << " " << card->ToString();
    }
    for (Card* card : field.Hand->GetDiscarded()) {
        ++seen[card];
        place[card] = "the discard pile";
        EXPECT_EQ(card->State, CardState::Discarded) << where;
    }
    if (Card* current = field.Hand->CurrentCard) {
        ++seen[current];
        place[current] = "the hand";
        EXPECT_EQ(current->State, CardState::InHand) << where;
    }
    for (const auto& [id, card] : field.Cards->Cards())
        EXPECT_EQ(seen[card], 1) << where << ": card " << id << " " << card->ToString();
    // A card in a pile that the field no longer holds (killed, yet still listed).
    for (const auto& [card, count] : seen)
        EXPECT_EQ(field.Cards->GetCardById(card->Id), card)
            << where << ": a dead card lies in " << place[card] << ": " << card->ToString();
    EXPECT_EQ(seen.size(), field.Cards->Cards().Size()) << where;
}

// One random move as a player could make it: a tap on any open board card (refused ones too), a
// draw, an undo, a joker or the extra cards.
inline void RandomMove(Field& field, Random& taps) {
    const int choice = taps.Range(0, 12);
    if (choice < 2) {
        field.Undo->Undo(nullptr, nullptr);
    } else if (choice == 2) {
        field.Jokers->CreateJokerInHand(nullptr, nullptr);
    } else if (choice == 3) {
        field.AdditionalCards->AddCards(nullptr);
    } else if (choice < 6 && field.Hand->LibraryCount() > 0) {
        field.Logic->TakeCard();
    } else {
        std::vector<Card*> open;
        for (Card* card : field.Board->GetCards())
            if (card->IsOpen()) open.push_back(card);
        if (!open.empty()) {
            field.Logic->Match(open[static_cast<size_t>(taps.Range(0, static_cast<int32_t>(open.size())))]);
        } else if (field.Hand->LibraryCount() > 0) {
            field.Logic->TakeCard();
        }
    }
}

} // namespace peaks::random_play
