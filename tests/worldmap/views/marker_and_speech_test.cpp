/*
 * Drives level markers and speech bubbles through a fixture that rebuilds the game for each test.
 * Input is simulated by invoking the listener lists of the fixture's touch_, which is handed to
 * the views at Init, and time passes only through Run. Marker clicks come back through listener
 * lists that belong to the marker class, so they are counted in static members. Both kinds of view
 * have a scene object only while shown, so what is set on a hidden view is checked after the next
 * Show.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "core/game.h"
#include "economy/levels_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"
#include "worldmap/camera/loc_touch.h"
#include "worldmap/views/loc_view_layer.h"
#include "worldmap/views/loc_view_speech.h"
#include "worldmap/views/map_level_marker_view.h"
#include "worldmap/views/views_fixture.h"

namespace {

using peaks::KivButtonState;

// The click counters are static because the listeners are static functions that receive the marker
// and no fixture pointer. touch_ is a fixture member, so it outlives the markers and bubbles,
// which are locals of the test bodies.
class MarkerAndSpeech : public test::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // Teardown goes first so that Build begins from a game that has been taken down, whatever
        // was built before.
        peaks::Game::Teardown();
        peaks::Game::Build();
        for (const char* id : {"map_level_marker_n", "map_level_marker_p", "map_level_marker_d"}) AddSprite(id, 10, 10);
        AddClip("level_marker_active", 6);
        // Being static, the counts would otherwise carry over from the test that ran before.
        clicks_ = disabled_clicks_ = 0;
        peaks::MapLevelMarkerView::OnClickListeners.Add(&CountClick);
        peaks::MapLevelMarkerView::OnClickDisabledListeners.Add(&CountDisabledClick);
    }
    void TearDown() override {
        // The lists belong to the marker class, not to one marker, so a listener left here would
        // still be registered when the next test starts.
        peaks::MapLevelMarkerView::OnClickListeners.Remove(&CountClick);
        peaks::MapLevelMarkerView::OnClickDisabledListeners.Remove(&CountDisabledClick);
        ViewsTest::TearDown();
        peaks::Game::Teardown();
    }
    static void CountClick(peaks::MapLevelMarkerView*) { ++clicks_; }
    static void CountDisabledClick(peaks::MapLevelMarkerView*) { ++disabled_clicks_; }

    // Without a SetState call the marker starts out locked; the press test relies on this for its
    // marker 4.
    std::unique_ptr<peaks::MapLevelMarkerView> Marker(int level) {
        auto marker = std::make_unique<peaks::MapLevelMarkerView>();
        // The file's size is replaced by the badge's own 1 by 0.88.
        marker->Init(Record("level_" + std::to_string(level), "LevelMarker", 10, 10, 5, 5), &touch_, 3);
        marker->SetLevelNumber(level);
        return marker;
    }
    // Press and release points are separate so that a press which slides off the badge can be
    // played too.
    void Tap(glm::vec2 down, glm::vec2 up) {
        touch_.OnPointerDownListeners.Invoke(down);
        touch_.OnPointerUpListeners.Invoke(up);
    }
    // Needs a shown marker: the sprite is read through the body's renderer, and the body has no
    // scene object while hidden.
    static std::string Texture(peaks::MapLevelMarkerView& marker) {
        return marker.Body().Renderer()->GetSprite()->name;
    }

    static int clicks_, disabled_clicks_;
    peaks::LocTouch touch_;
};

int MarkerAndSpeech::clicks_ = 0;
int MarkerAndSpeech::disabled_clicks_ = 0;

TEST_F(MarkerAndSpeech, MarkersFollowTheLevelProgress) {
    // Two levels won: 1 and 2 are passed, 3 is next, 4 lies ahead.
    peaks::LevelsManager levels;
    levels.CheatSetNumCompleted(2);
    std::vector<std::unique_ptr<peaks::MapLevelMarkerView>> markers;
    for (int level = 1; level <= 4; ++level) {
        markers.push_back(Marker(level));
        // The current level is one past the number completed: 2 completed gives 3. So 1 and 2 fall
        // below it and become Normal, 3 equals it and becomes Active, and 4 becomes Disabled.
        int next = levels.GetCurrLevelNumber();
        markers.back()->SetState(level < next    ? KivButtonState::Normal
                                 : level == next ? KivButtonState::Active
                                                 : KivButtonState::Disabled,
                                 true);
        markers.back()->Show(root_);
    }
    EXPECT_EQ(Texture(*markers[0]), "map_level_marker_n");
    EXPECT_FALSE(markers[0]->Body().ActiveAnimObject()->ActiveSelf());
    // A passed level and the next one share the same sprite; the glow alone tells them apart,
    // which is why both are checked.
    EXPECT_EQ(Texture(*markers[2]), "map_level_marker_n");
    EXPECT_TRUE(markers[2]->Body().ActiveAnimObject()->ActiveSelf()) << "the next level glows";
    EXPECT_EQ(Texture(*markers[3]), "map_level_marker_d");
    EXPECT_EQ(markers[3]->Body().LevelText()->GetText(), "4");
    EXPECT_EQ(markers[3]->Body().SceneObject()->LocalPosition(), glm::vec3(10, 10, 0));
    // On the map's layer with its number and glow, so the map's camera draws it and it scrolls
    // with the map.
    EXPECT_EQ(markers[3]->Body().LevelText()->GetNode()->Layer(), peaks::LocViewLayer());
    EXPECT_EQ(markers[3]->Body().ActiveAnimObject()->Layer(), peaks::LocViewLayer());
    for (auto& marker : markers) marker->Hide();
}

TEST_F(MarkerAndSpeech, PressingAndReleasingAMarker) {
    auto active = Marker(3);
    active->SetState(KivButtonState::Active, true);
    active->Show(root_);
    // Read before the press, since the pressed look lowers the label by 0.04 and the check is
    // relative to its resting place.
    glm::vec3 label_at = active->Body().LevelText()->GetNode()->LocalPosition();
    // Left 10 and top 10 put the badge at x 10 to 11 and y 9.12 to 10, so (10.5, 9.5) hits it. The
    // record's 5 by 5 would reach x 15 and y 5 and would wrongly take in (13, 7).
    const glm::vec2 on{10.5f, 9.5f}, off{13, 7}; // off lies inside the file's 5 by 5 but not on the badge

    touch_.OnPointerDownListeners.Invoke(on);
    EXPECT_EQ(Texture(*active), "map_level_marker_p");
    EXPECT_TRUE(active->Body().ActiveAnimObject()->ActiveSelf()) << "the glow keeps running";
    EXPECT_FLOAT_EQ(active->Body().LevelText()->GetNode()->LocalPosition().y, label_at.y - 0.04f);
    touch_.OnPointerUpListeners.Invoke(on);
    EXPECT_EQ(Texture(*active), "map_level_marker_n");
    // The release brings back the state held before the press, Active, and not plain Normal; the
    // click is counted once.
    EXPECT_EQ(active->Body().State(), KivButtonState::Active);
    EXPECT_EQ(clicks_, 1);

    // Neither a press that ends off the badge nor a tap wholly beside it may count. The state
    // check shows that the abandoned press was undone.
    Tap(on, off);
    Tap(off, off);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(active->Body().State(), KivButtonState::Active);

    // This marker stands on the same spot as the active one and listens to the same touch_, so the
    // press is offered to both. From here on the disabled count is the one that matters.
    auto locked = Marker(4);
    locked->Show(root_);
    touch_.OnPointerDownListeners.Invoke(on);
    EXPECT_EQ(Texture(*locked), "map_level_marker_d") << "a locked marker keeps its look";
    touch_.OnPointerUpListeners.Invoke(on);
    EXPECT_EQ(disabled_clicks_, 1);
    active->Hide();
    locked->Hide();

    // Numbers set while hidden show at the next show.
    locked->SetLevelNumber(12);
    // With no scene object there is no label to write to, so the new number has to be kept by the
    // marker until Show.
    EXPECT_EQ(locked->Body().SceneObject(), nullptr);
    locked->Show(root_);
    EXPECT_EQ(locked->Body().LevelText()->GetText(), "12");
    locked->Hide();
}

// Builds on the marker fixture for its touch_ and its freshly built game.
class Speech : public MarkerAndSpeech {
protected:
    // The type picks the class and also goes into the record, so the two agree; anything but
    // EmojiSpeech gives a plain bubble. Left is set, so the bubble stands at (4, 6) plus (-1,
    // 0.5), which is (3, 6.5), with its arrow flipped.
    std::unique_ptr<peaks::LocViewSpeech> Bubble(const std::string& type) {
        std::unique_ptr<peaks::LocViewSpeech> bubble;
        if (type == "EmojiSpeech") {
            bubble = std::make_unique<peaks::LocViewEmojiSpeech>();
        } else {
            bubble = std::make_unique<peaks::LocViewSpeech>();
        }
        auto record = Record("bubble", type, 4, 6, 1, 1);
        record.Left = true;
        record.LeftOffset = {-1, 0.5f};
        bubble->Init(record, &touch_, 9);
        return bubble;
    }
};

TEST_F(Speech, ABubbleThatIsNotShownAnswersAtOnceAndTouchesNothing) {
    auto bubble = Bubble("Speech");
    int done = 0;
    auto count = engine::Callback<void()>::Free([&done] { ++done; });
    bubble->PlayShowAnim(count, 0.2f);
    bubble->PlayHideAnim(count);
    bubble->PlayChangeTextAnim("Hello", count);
    // No Run comes between the calls and this check, so all three callbacks must have fired inside
    // the calls themselves, even the one given a delay of 0.2. Code waiting on a hidden bubble is
    // therefore not left hanging.
    EXPECT_EQ(done, 3);
    bubble->SetText("Later");
    EXPECT_EQ(bubble->GetSceneObject(), nullptr);
    EXPECT_EQ(root_->ChildCount(), 0u) << "nothing was made for a hidden bubble";

    bubble->Show(root_);
    EXPECT_EQ(bubble->Label()->GetText(), "Later") << "the text set while hidden";
    EXPECT_EQ(bubble->GetSceneObject()->LocalPosition(), glm::vec3(3, 6.5f, 0)) << "stands LeftOffset away";
    EXPECT_TRUE(bubble->Arrow()->FlipX());
    EXPECT_EQ(bubble->Label()->GetNode()->Layer(), peaks::LocViewLayer()) << "scrolls with the map";
    // A position set directly is final: LeftOffset is not added again, or the bubble would end at
    // (3, 6.5).
    bubble->SetPosition({4, 6, 0});
    EXPECT_EQ(bubble->GetSceneObject()->LocalPosition(), glm::vec3(4, 6, 0));
    bubble->Hide();
}

TEST_F(Speech, ShowAnimationFollowsTheTimeScaleAndAppliesALateScaleAtItsEnd) {
    auto bubble = Bubble("Speech");
    bubble->SetText("Hi!");
    bubble->Show(root_);
    // Show leaves the bubble at scale zero, and PlayShowAnim is what grows it. Area must not
    // follow that zero scale, or the bubble would have no size to test.
    EXPECT_EQ(bubble->GetSceneObject()->LocalScale(), glm::vec3(0, 0, 0));
    EXPECT_GT(bubble->Area().Width(), 0) << "the render tests the bubble's real size";
    bubble->SetTimeScale(2);
    int done = 0;
    bubble->PlayShowAnim(engine::Callback<void()>::Free([&done] { ++done; }), 0.5f);
    // Time scale 2 turns the 0.5 delay into 1.0, so nothing has moved at 0.9. The growth is
    // doubled as well: the callback has not come at 1.95 and has come by 2.05.
    Run(0.9f);
    EXPECT_EQ(bubble->GetSceneObject()->LocalScale().x, 0) << "still waiting out the doubled delay";
    bubble->SetScale(1.5f);
    EXPECT_NE(bubble->GetSceneObject()->LocalScale().x, 1.5f) << "no jump while it grows";
    Run(1.05f);
    EXPECT_EQ(done, 0);
    Run(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bubble->GetSceneObject()->LocalScale(), glm::vec3(1.5f));
    bubble->Hide();
}

// A longer line makes the frame taller upwards: its lower edge stays on the tail, over the speaker.
TEST_F(Speech, ALongLineGrowsTheFrameUpwardsFromItsTail) {
    auto bubble = Bubble("Speech");
    bubble->Show(root_);
    // Gives the lower edge in x and the upper edge in y, from the frame's centre and half its
    // height. It captures the bubble by reference, so each call measures the current text.
    const auto edges = [&bubble] {
        const float y = bubble->Background()->GetNode()->LocalPosition().y;
        const float half = bubble->Background()->Size().y / 2;
        return glm::vec2(y - half, y + half);
    };
    bubble->SetText("Hi!");
    bubble->PlayShowAnim({}, 0);
    // Long enough for the whole growth when there is no delay and the time scale is untouched, so
    // both lines are measured at rest.
    Run(0.6f);
    const glm::vec2 short_line = edges();
    bubble->SetText("A longer line\nthat takes\nthree rows");
    bubble->PlayShowAnim({}, 0);
    Run(0.6f);
    const glm::vec2 long_line = edges();
    EXPECT_NEAR(long_line.x, short_line.x, 1e-4f) << "the lower edge stays";
    EXPECT_GT(long_line.y, short_line.y + 0.1f) << "the frame grew upwards";
    bubble->Hide();
}

// The render shows and hides a bubble by what it draws, grown in at its scale: the frame that
// grew upwards with the line and the tail below it.
TEST_F(Speech, TheRenderSeesTheFrameAndTailAsDrawn) {
    // The emoji case carries the [BORDER] tag because without it the frame is clear and the arrow
    // is switched off.
    struct Case {
        const char* type;
        const char* text;
    } cases[] = {{"Speech", "A longer line\nthat takes\nthree rows"}, {"EmojiSpeech", "[BORDER]:)"}};
    for (const Case& c : cases) {
        auto bubble = Bubble(c.type);
        bubble->SetText(c.text);
        bubble->Show(root_);
        bubble->SetScale(1.5f);
        bubble->PlayShowAnim({}, 0);
        Run(0.6f);
        // Starting values far outside the map, the wrong way round, so the first corner replaces
        // both.
        glm::vec2 low(1e9f), high(-1e9f);
        for (const engine::SpriteRenderer* part : {bubble->Background(), bubble->Arrow()}) {
            glm::vec3 corners[4];
            // World corners already include the scale of 1.5 and the bubble's position, so they
            // can be compared with Area directly.
            part->WorldCorners(corners);
            for (const glm::vec3& corner : corners) {
                low = glm::min(low, glm::vec2(corner));
                high = glm::max(high, glm::vec2(corner));
            }
        }
        const peaks::LocRect& area = bubble->Area();
        EXPECT_NEAR(area.Min.x, low.x, 1e-4f) << c.type;
        EXPECT_NEAR(area.Min.y, low.y, 1e-4f) << c.type;
        EXPECT_NEAR(area.Max.x, high.x, 1e-4f) << c.type;
        EXPECT_NEAR(area.Max.y, high.y, 1e-4f) << c.type;
        bubble->Hide();
    }
}

TEST_F(Speech, EmojiBubbleDrawsItsFrameOnlyWhenAskedAndIsNeverNarrowerThanOneUnit) {
    auto bubble = Bubble("EmojiSpeech");
    // The cast is valid because Bubble creates this class for the type EmojiSpeech.
    auto* emoji = static_cast<peaks::LocViewEmojiSpeech*>(bubble.get());
    bubble->Show(root_);
    // The tag switches the frame on and is cut from the text that is drawn, leaving the smiley
    // alone.
    bubble->SetText("[BORDER]:)");
    EXPECT_TRUE(emoji->ShowBorder());
    EXPECT_EQ(bubble->TextToShow(), ":)");
    EXPECT_EQ(bubble->Background()->GetColor(), engine::Color::White());
    EXPECT_TRUE(bubble->Arrow()->GetNode()->ActiveSelf());
    bubble->SetText(":)");
    // The frame is hidden by a clear colour and the arrow by switching its node off, so each needs
    // its own check.
    EXPECT_EQ(bubble->Background()->GetColor(), engine::Color::Clear());
    EXPECT_FALSE(bubble->Arrow()->GetNode()->ActiveSelf());
    bubble->SetText("");
    // MinWidth is a lower bound: however little the text needs, the frame does not shrink below
    // it.
    EXPECT_GE(bubble->Background()->Size().x, peaks::LocViewEmojiSpeech::MinWidth);
    bubble->Hide();
}

} // namespace
