#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "cardgame/display/card_view.h"
#include "cardgame/display/field_effects.h"
#include "cardgame/display/field_views.h"
#include "cardgame/logic/field_additional_cards.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_bombs.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/input_assistant.h"
#include "cardgame/logic/key_lock_cards.h"
#include "cardgame/logic/petard_cards.h"
#include "cardgame/logic/random.h"
#include "cardgame/logic/solitaire_preloader.h"
#include "cardgame/table_fixture.h"
#include "content/resources/res_loader.h"

namespace peaks::testing {
namespace {

namespace fs = std::filesystem;

// The levels that bring in jokers, keys and locks, bombs, curtains, and petards with clouds.
constexpr int kFirstLevel = 21;
constexpr int kLastLevel = 40;
constexpr int32_t kSeedsPerLevel = 5;
// Long enough for every effect of these kinds (a bomb's blow holds the logic for 2.2 s, an
// unlocking for 1.6 s) and the level-end effects; a field held longer than this is stuck.
constexpr float kCalmSeconds = 20.0f;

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

// Cards that have left every place but are still finishing their way out: a key on its way to
// its lock and the lock it opens, a cloud fading after its petard went off.
bool Leaving(const Card* card) {
    if (auto* key = dynamic_cast<const KeyCard*>(card)) return key->IsUnlocking || key->DestroyedByFan;
    if (auto* lock = dynamic_cast<const LockCard*>(card)) return lock->IsUnlocking || lock->DestroyedByFan;
    return card->Type == CardType::Cloud;
}

// Every live card lies in at most one place, and in exactly one unless it is on its way out.
void ExpectEveryCardOnce(Field& field, const std::string& where) {
    std::map<const Card*, int> seen;
    for (Card* card : field.Board->GetCards()) ++seen[card];
    for (Card* card : field.Hand->GetLibrary()) ++seen[card];
    for (Card* card : field.Hand->GetDiscarded()) ++seen[card];
    if (Card* current = field.Hand->CurrentCard) ++seen[current];
    for (const auto& [card, n] : seen) {
        EXPECT_EQ(n, 1) << where << ": " << card->ToString() << " lies in two places";
        EXPECT_FALSE(card->IsDead()) << where << ": a dead card is still in play";
    }
    for (const auto& [id, card] : field.Cards->Cards()) {
        if (seen.count(card) == 0) {
            EXPECT_TRUE(Leaving(card)) << where << ": card " << card->ToString() << " is lost";
        }
    }
}

// Random play on the real table, effects and all: taps on any card view that takes clicks, at
// any frame, mixed with undo, jokers and bought cards, and the level left at a random moment.
class KindsPlayTest : public TableTest {
protected:
    void LoadLevelViews(const SolitaireLevelData& data) { LoadTemplates(SolitairePreloader::GetIdsToLoad(data)); }

    // A random card view that takes taps now, or null; a player mostly taps what fits.
    Card* TappableCard(Random& dice) {
        const bool aim = dice.Range(0, 10) < 6;
        std::vector<Card*> cards;
        for (const auto& [id, card] : field->Cards->Cards()) {
            if (!view->Views()->Has(id)) continue;
            auto* card_view = dynamic_cast<CardView*>(view->Views()->Get(id));
            // Only what a finger can hit: a view whose clickable area is on.
            if (!card_view || !card_view->Interactive || !card_view->Interactive->GetNode()->ActiveInHierarchy())
                continue;
            const bool fits = card->State == CardState::OnBoard && card->IsOpen() &&
                              (CardPerkExtension::CanActivate(card->Settings.Perks) || field->Matches->CanMatch(card));
            if (!aim || fits) cards.push_back(card);
        }
        return cards.empty() ? nullptr : cards[static_cast<size_t>(dice.Range(0, static_cast<int32_t>(cards.size())))];
    }

    void PlayOnce(int number, int32_t seed, Random& dice) {
        const std::string text = ReadLevel(number);
        level = SolitaireLevelData::Load(text);
        LoadLevelViews(level);
        field = std::make_unique<Field>(nullptr, view, &bridge);
        InputAssistant input(field.get());
        field->Logic->ConstructField(level, seed, level.BaseLuck, level.Difficulty, false);
        const std::string where = "level " + std::to_string(number) + " seed " + std::to_string(seed);
        ASSERT_TRUE(RunUntilCalm(kCalmSeconds)) << where << ": the deal never let go";
        field->Logic->TakeFirstCard(nullptr);
        ASSERT_TRUE(RunUntilCalm(kCalmSeconds)) << where << ": the first card never let go";
        field->Bombs->AllowBombEffects();
        field->Petards->AllowTasksEffect();

        const int32_t board_at_start = field->Board->CardsCount();
        const int exit_at = dice.Range(0, 1500);
        for (int frame = 0; frame < exit_at && !field->Logic->HaveWon; ++frame) {
            const int choice = dice.Range(0, 100);
            if (choice < 25) {
                if (Card* card = TappableCard(dice)) input.OnCardClick(card);
            } else if (choice == 25 && !field->Input->IsInputLocked()) {
                field->Undo->Undo(nullptr, nullptr);
            } else if (choice == 26 && !field->Input->IsInputLocked()) {
                field->Jokers->CreateJokerInHand(nullptr, nullptr);
            } else if (choice == 27 && !field->Input->IsInputLocked()) {
                field->AdditionalCards->AddCards(nullptr);
            }
            Frame();
            ExpectEveryCardOnce(*field, where + " frame " + std::to_string(frame));
            if (HasFailure()) return;
        }

        cleared += board_at_start - field->Board->CardsCount();
        won += field->Logic->HaveWon ? 1 : 0;

        // Leave the level, whatever is playing: the take-down must end.
        EXPECT_TRUE(LeaveLevel(static_cast<int>(kCalmSeconds / kFrame)))
            << where << ": the take-down never ended; playing:" << PlayingEffects();
        field->Clear();
        field.reset();
        Frames(3);
    }

    int32_t cleared = 0;
    int32_t won = 0;
};

TEST_F(KindsPlayTest, RandomTapsUndoJokersExtraCardsAndExitsLoseNoCardAndNeverHang) {
    std::exception_ptr routine_failure;
    engine::Routines::SetOnException([&routine_failure](std::exception_ptr e) { routine_failure = e; });
    Random dice;
    for (int number = kFirstLevel; number <= kLastLevel && !HasFailure(); ++number) {
        for (int32_t seed = 1; seed <= kSeedsPerLevel && !HasFailure(); ++seed) {
            dice.Prepare(number * 10 + seed);
            PlayOnce(number, seed, dice);
            if (routine_failure) {
                try {
                    std::rethrow_exception(routine_failure);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "level " << number << " seed " << seed << ": " << e.what();
                }
                routine_failure = nullptr;
            }
        }
    }
    engine::Routines::SetOnException(nullptr);
    // The taps did play: cards left the boards.
    EXPECT_GT(cleared, 500);
    EXPECT_GT(won, 0);
}

} // namespace
} // namespace peaks::testing
