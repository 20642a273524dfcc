/*
 * Builds label and popup-background trees by hand under the fixture's canvas, hands them to the
 * timer view and the popup background, and reads the results back from the same engine components.
 * The child names given to the nodes are part of the setup, since the background is handed only
 * its root. Both tests keep one object through several calls, so the later expectations also show
 * that the state of an earlier call is replaced.
 */
#include "engine/text/text.h"
#include "ui/elements/elements.h"
#include "ui/popups/popup_bg.h"
#include "ui_fixture.h"

namespace {

using peaks::LevelHard;

class LabelsTest : public test::UiTest {
protected:
    // The width matters to the timer test, whose expected shifts are fractions of it; the height
    // of 60 is the same for every label.
    static engine::Text* AddLabel(engine::Node* parent, const char* name, float width = 200) {
        engine::Node* node = parent->CreateChild(name);
        node->AddComponent<engine::RectTransform>()->SetSizeDelta({width, 60});
        return node->AddComponent<engine::Text>();
    }
};

TEST_F(LabelsTest, TimerKeepsShortAndLongTimesCentred) {
    engine::Text* label = AddLabel(canvas_node_, "Timer", 200);
    peaks::TimerView timer;
    timer.Init(label);
    ASSERT_TRUE(timer.Inited());
    struct Case {
        int64_t secs;
        const char* text;
        float shift;
        engine::TextAlign align;
    };
    // With a label 200 wide the shifts come to 34 for five characters, 10 for seven and 0 for
    // eight. The last two texts are equally long, so the change to centred alignment at 86400
    // seconds depends on the time and not on the length.
    const Case cases[] = {
        {59, "00:59", 0.17f * 200, engine::TextAlign::Left},
        {3600, "1:00:00", 0.05f * 200, engine::TextAlign::Left},
        {36000, "10:00:00", 0, engine::TextAlign::Left},
        {86400, "24:00:00", 0, engine::TextAlign::Center},
    };
    for (const auto& c : cases) {
        timer.SetTime(c.secs);
        EXPECT_EQ(label->GetText(), c.text);
        EXPECT_NEAR(timer.LabelPosition().x, c.shift, 1e-3) << c.text;
        EXPECT_EQ(label->Style().align, c.align) << c.text;
    }
}

TEST_F(LabelsTest, PopupBackgroundTitlesAndTintsByDifficulty) {
    SetText("LevelTitle", "Level [number]");
    SetText("Levels_Hard1", "Hard");
    SetText("Levels_Hard2_Long", "Super hard level");
    engine::Node* root = canvas_node_->CreateChild("PopupBg");
    engine::Node* bg = root->CreateChild("Bg");
    bg->AddComponent<engine::Image>();
    bg->CreateChild("Sub")->AddComponent<engine::Image>();
    engine::Node* head = bg->CreateChild("Head");
    head->AddComponent<engine::Image>();
    engine::Text* title = AddLabel(head, "Title");
    // A second title with a subtitle under it. A hard level shows this node and hides the plain
    // title; a normal level does the reverse.
    engine::Node* twin = head->CreateChild("Double");
    engine::Text* twin_title = AddLabel(twin, "Title");
    engine::Text* twin_sub = AddLabel(twin, "SubTitle");

    peaks::PopupBg popup_bg(root);
    // The number takes the place of "[number]" in the localized title, so 42 gives "Level 42".
    popup_bg.Redraw("LevelTitle", 42, LevelHard::Purple, nullptr, true, nullptr);
    EXPECT_TRUE(twin->ActiveSelf());
    EXPECT_FALSE(title->GetNode()->ActiveSelf());
    EXPECT_EQ(twin_title->GetText(), "Level 42");
    EXPECT_EQ(twin_sub->GetText(), "Super hard level");
    EXPECT_EQ(twin_title->GetMaterial()->name, "KivFontEn PurpleStroke");
    EXPECT_EQ(popup_bg.Bg()->GetMaterial()->name, "PopupWoodPurple");
    EXPECT_EQ(popup_bg.Sub()->GetMaterial()->name, "PopupPaperPurple");

    popup_bg.Redraw("LevelTitle", 7, LevelHard::Red, nullptr, false, nullptr);
    EXPECT_EQ(twin_sub->GetText(), "Hard");
    // Going back from Red on the same object must undo the hard look: the twin is switched off,
    // and the background is left with no material rather than the last tinted one.
    popup_bg.Redraw("LevelTitle", 7, LevelHard::Normal, nullptr, false, nullptr);
    EXPECT_FALSE(twin->ActiveSelf());
    EXPECT_EQ(title->GetText(), "Level 7");
    EXPECT_FALSE(popup_bg.Bg()->GetMaterial());
    // A difficulty with no look of its own must throw rather than pass for a normal one. The next
    // call has a valid difficulty but a list of one name, and must throw for Purple as well.
    EXPECT_THROW(popup_bg.ColorizeByLevelHard(static_cast<LevelHard>(3)), std::out_of_range);
    EXPECT_THROW(popup_bg.ChangeBackgroundByLevelHard(LevelHard::Purple, {"head_normal"}), std::out_of_range);
}

} // namespace
