#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/display/field_effects.h"
#include "cardgame/logic/field_additional_cards.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_gold_cards.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_lottery.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/input_assistant.h"
#include "cardgame/logic/prematch_boosters_assistant.h"
#include "cardgame/logic/random.h"
#include "content/resources/res.h"
#include "content/resources/res_loader.h"
#include "random_play.h"
#include "table_fixture.h"

namespace peaks::testing {
namespace {

// Random play on the table with its views and effects, over the gift level with gold cards, a
// lottery ticket and the fan booster: taps on any card at any frame, undo, jokers and bought
// cards, and a level exit at a random moment. Nothing may hang or throw, and whenever the table
// is calm every live card lies in exactly one place.
class BonusKindsRandomPlay : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        if (extra_loaded_) return;
        LoadTemplates(std::vector<std::string>{"level_61", "GoldCardView", "GiftCardView", "LotteryCardView",
                                               "BoosterFanCardView", "JokerCardView"});
        extra_loaded_ = true;
    }

    inline static bool extra_loaded_ = false;
};

TEST_F(BonusKindsRandomPlay, NothingHangsThrowsOrLosesACard) {
    const SolitaireLevelData level61 = SolitaireLevelData::LoadFromRes("level_61");
    Random dice;
    // Round 41 leaves while a ticket flies to the vault, before it has freed its cards.
    for (int32_t round = 1; round <= 48; ++round) {
        dice.Prepare(round);
        level = level61;
        field = std::make_unique<Field>(nullptr, view, &bridge);
        field->GoldCards->CountToConvert = 2;
        field->Lottery->SetSpawnFlag(true);
        field->Logic->ConstructField(level, round, level.BaseLuck, level.Difficulty, false);
        InputAssistant input(field.get());
        PrematchBoostersAssistant boosters(field.get());
        ASSERT_TRUE(RunUntilCalm(20)) << "round " << round << ": the deal never ends";
        boosters.ActivatePrematchBoosters(PrematchBoosterType::Fan);
        field->Logic->TakeFirstCard(nullptr);
        const int exit_at = dice.Range(20, 160);
        for (int step = 0; step < 160 && !field->Logic->HaveWon; ++step) {
            const std::string where = "round " + std::to_string(round) + " step " + std::to_string(step);
            if (step == exit_at) break;
            const bool free_hands = !field->Input->IsInputLocked();
            const int choice = dice.Range(0, 12);
            if (choice == 0 && free_hands) {
                field->Undo->Undo(nullptr, nullptr);
            } else if (choice == 1 && free_hands) {
                field->Jokers->CreateJokerInHand(nullptr, nullptr);
            } else if (choice == 2) {
                field->AdditionalCards->AddCards(nullptr);
            } else if (choice < 9) {
                // A tap on any card that shows, mid-animation or not.
                std::vector<Card*> cards = field->Board->GetCards();
                if (!field->Hand->Library.empty()) cards.push_back(field->Hand->Library.front());
                if (!cards.empty()) input.OnCardClick(cards[static_cast<size_t>(dice.Range(0, (int)cards.size()))]);
            }
            Frames(dice.Range(0, 40));
            if (!view->Effects()->Playing()) random_play::ExpectEveryCardOnce(*field, where);
            if (HasFailure()) return;
        }
        // Leaving now, whatever is playing.
        if (!LeaveLevel())
            ADD_FAILURE() << "round " << round << ": the exit never completes; playing:" << PlayingEffects();
        field->Clear();
        field.reset();
        Frames(2);
        if (HasFailure()) return;
    }
    // The rounds met every kind: the gold cards, the ticket, the fan and its gust.
    for (const char* sound : {"sc_gold_card_appear", "sc_lottery_ticket", "sc_fan_appear", "sc_fan_activate"})
        EXPECT_GT(bridge.Played(sound), 0) << sound;
}

} // namespace
} // namespace peaks::testing
