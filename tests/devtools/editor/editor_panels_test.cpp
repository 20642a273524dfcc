/*
 * Drives the editor's side panels and checks what they do to button colours, card data and the
 * level's reward queue. The tests call the handlers themselves: they set field text and apply it
 * with SetCurrentCardDataByInputFields, click through OnPointerClick, and finish typing through
 * OnEndEdit. The results are read back from the card or the level, not just from the widgets, so a
 * panel that changed only its own look would fail.
 */
#include "devtools/editor/editor_fixture.h"

#include <stdexcept>

#include "cardgame/logic/streak_settings.h"
#include "engine/canvas/text_input.h"

namespace {

using peaks::CardType;
using peaks::StreakRewardType;
using peaks::UiController;
using Editor = test::EditorTest;

// IsolateLayer works as a toggle. Going from 3 to 5 moves the isolation, and a second call with 5
// ends it and puts CurrentLayer back to -1.
TEST_F(Editor, LayerButtonsIsolateOneLayerAtATime) {
    UiController& ui = *editor_->Ui;
    ui.IsolateLayer(3);
    ui.IsolateLayer(5);
    for (int i = 0; i < UiController::LayerButtons; ++i)
        EXPECT_EQ(ui.LayerButton(i)->Color(), i == 5 ? UiController::ButtonSelectColor : UiController::ButtonColor)
            << i;
    ui.IsolateLayer(5);
    EXPECT_EQ(ui.CurrentLayer, -1);
    EXPECT_EQ(ui.LayerButton(5)->Color(), UiController::ButtonColor);
}

TEST_F(Editor, FieldsApplyAllTogetherAndAnUnreadableOneChangesNothing) {
    UiController& ui = *editor_->Ui;
    auto set = [&ui](UiController::Field field, const char* text) { ui.InputField(field)->SetText(text); };
    set(UiController::PosX, "1.5");
    ui.SetCurrentCardDataByInputFields(); // no card yet: nothing happens

    View* card = Add(CardType::BombCard, 0, 0);
    Select(card);
    // Selecting the card fills the fields from its data, so PosY reads "0" without anyone typing
    // it.
    EXPECT_EQ(ui.InputField(UiController::PosY)->GetText(), "0");
    set(UiController::PosZ, "2");
    set(UiController::PosX, "40");
    set(UiController::PosY, "1.5");
    set(UiController::Power, "7");
    set(UiController::Rotation, "oops");
    // Only Rotation is unreadable here. The other four values are good, so applying the fields one
    // by one would leave some of them on the card, and the checks below would catch it.
    ui.SetCurrentCardDataByInputFields();
    EXPECT_EQ(card->Layer(), 0);
    EXPECT_EQ(card->Data->Position, glm::vec3(0.0f));
    EXPECT_EQ(card->Data->Power, 0);
    EXPECT_EQ(ui.InputField(UiController::PosZ)->GetText(), "0") << "the fields show the card again";

    set(UiController::PosZ, "2");
    set(UiController::PosX, "40");
    set(UiController::PosY, "1.5");
    set(UiController::Power, "7");
    set(UiController::Rotation, "12.5");
    ui.SetCurrentCardDataByInputFields();
    EXPECT_EQ(card->Layer(), 2);
    // Each layer is worth -0.1 of depth, so layer 2 gives -0.2.
    EXPECT_FLOAT_EQ(card->GetNode()->LocalPosition().z, -0.2f) << "the typed layer takes its depth at once";
    // The typed 40 is cut to the right edge at 10.5, while 1.5 is inside the field and passes
    // unchanged.
    EXPECT_EQ(card->Data->Position, glm::vec3(10.5f, 1.5f, 0.0f)) << "clamped to the field";
    EXPECT_EQ(card->Data->Rotation, 12.5f);
    EXPECT_EQ(card->Data->Power, 7);
    EXPECT_EQ(ui.InputField(UiController::Rotation)->GetText(), "12.5");
}

TEST_F(Editor, KindButtonsCarryTheirCaptionsAndMakeTheirKind) {
    const auto& buttons = UiController::KindButtons();
    ASSERT_EQ(buttons.size(), 18u);
    EXPECT_STREQ(buttons[8].caption, "Квантовый\nджокер");
    // A kind without a button gives null, so callers have to check the result before clicking it.
    EXPECT_EQ(editor_->Ui->KindButtonOf(CardType::GoldCard), nullptr);
    editor_->Ui->KindButtonOf(CardType::Magnet)->OnPointerClick({});
    ASSERT_EQ(Board().size(), 1u);
    EXPECT_EQ(Board()[0]->Type(), CardType::Magnet);
}

TEST_F(Editor, StreakRewardPanelsAddAndRemoveExactlyTheirReward) {
    peaks::StreaksUiController& streaks = *editor_->StreaksUi;
    streaks.AddButton(StreakRewardType::Gems)->OnPointerClick({});
    streaks.AddButton(StreakRewardType::Card)->OnPointerClick({});
    streaks.AddButton(StreakRewardType::Gems)->OnPointerClick({});
    // This refers to the level's own vector, so the later additions, edits and removals show up in
    // it. References to its elements would not survive them.
    auto& queue = Level().StreakSettings.RewardsQueue;
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].Type, StreakRewardType::Gems);
    // A gems reward added by the button starts at 30.
    EXPECT_EQ(queue[0].GemsAmount, 30);

    // Panels stand in the order of the queue, so index 2 is the second gems reward.
    auto* gems = dynamic_cast<peaks::GemsStreakAwardPanel*>(streaks.AwardPanels[2]);
    ASSERT_TRUE(gems);
    gems->AmountField()->OnEndEdit().Invoke("45");
    EXPECT_EQ(queue[2].GemsAmount, 45);
    // Text that is not a number leaves the last good amount in place.
    gems->AmountField()->OnEndEdit().Invoke("many");
    EXPECT_EQ(queue[2].GemsAmount, 45);

    // The queue holds gems 30, card, gems 45. Removing the first panel must leave card and 45,
    // which shows that the reward is not looked up by its type alone.
    streaks.AwardPanels[0]->Remove();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].Type, StreakRewardType::Card);
    EXPECT_EQ(queue[1].GemsAmount, 45) << "the other gems reward stays";
    EXPECT_THROW(streaks.AddAwardPanel(StreakRewardType::Currency), std::out_of_range);
    EXPECT_EQ(Level().StreakSettings.MaxStreakNumber, 5);
}

} // namespace
