#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/display/card_view.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/input_assistant.h"
#include "engine/scene/node.h"
#include "table_fixture.h"

namespace peaks::testing {
namespace {

class BoosterFanViewTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        if (extra_loaded_) return;
        LoadTemplates(std::vector<std::string>{"level_61", "BoosterFanCardView"});
        extra_loaded_ = true;
    }

    // Whether the card's view takes taps now.
    bool TakesTaps(Card* card) const {
        CardView* card_view = ViewOf(card);
        return card_view && card_view->Interactive && card_view->Interactive->GetNode()->ActiveSelf();
    }

    inline static bool extra_loaded_ = false;
};

// The fan flies into the upper half of the draw pile while the level goes on. Wherever it lands,
// and however many cards the player draws during its flight, once it lies in the pile the top
// card alone takes taps: the card that was on top before it came must not catch them over it.
TEST_F(BoosterFanViewTest, OnlyTheTopCardOfThePileTakesTapsOnceTheFanHasLanded) {
    const SolitaireLevelData level61 = SolitaireLevelData::LoadFromRes("level_61");
    int fan_on_top = 0;
    for (int32_t seed = 1; seed <= 12; ++seed) {
        level = level61;
        field = std::make_unique<Field>(nullptr, view, &bridge);
        field->Logic->ConstructField(level, seed, level.BaseLuck, level.Difficulty, false);
        ASSERT_TRUE(RunUntilCalm(20)) << "seed " << seed;
        InputAssistant input(field.get());
        DrawUntilTheFanIsNext(input);
        ASSERT_TRUE(RunUntilCalm(20)) << "seed " << seed << ": playing" << PlayingEffects();
        // The fan's flight goes on after it lets the logic go.
        Frames(120);
        const std::list<Card*>& pile = field->Hand->Library;
        ASSERT_FALSE(pile.empty());
        fan_on_top += pile.front()->Type == CardType::BoosterFan ? 1 : 0;
        for (Card* card : pile)
            EXPECT_EQ(TakesTaps(card), card == pile.front())
                << "seed " << seed << ": card " << card->Id << " of the pile, top " << pile.front()->Id;
        field->Clear();
        field.reset();
        Frames(2);
        if (HasFailure()) return;
    }
    EXPECT_GT(fan_on_top, 0) << "the fan never came on top";
}

} // namespace
} // namespace peaks::testing
