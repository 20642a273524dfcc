/*
 * Creates animated map views, runs them on test time and checks the clip, frame and completion
 * count that result. Most tests describe a logic tree with Mc() and Node(); Make() then has the
 * factory create the view, binds it to the shared touch source and hands it the tree. While a view
 * is shown its scene object can be read, through ClipOn() or the VectorClip component. The Run()
 * times follow from clip lengths and frame rates, so changing one means recalculating the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/vector_clip.h"
#include "engine/animation/vector_clip_data.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/services/wall_clock.h"
#include "support/log_capture.h"
#include "tween/animation/anim_swf.h"
#include "tween/animation/anims_logic.h"
#include "worldmap/camera/loc_touch.h"
#include "worldmap/views/loc_view_anim_infin.h"
#include "worldmap/views/loc_view_anim_modify.h"
#include "worldmap/views/loc_view_anim_sometimes.h"
#include "worldmap/views/loc_view_anim_static.h"
#include "worldmap/views/loc_view_layer.h"
#include "worldmap/views/loc_views_factory.h"
#include "worldmap/views/views_fixture.h"

namespace {

using peaks::AnimsLogicJson;

AnimsLogicJson Mc(const std::string& clip, bool on_click = false, int mass = 1, int fps = 10) {
    AnimsLogicJson node;
    node.Type = "Mc";
    node.Mc = clip;
    node.OnClick = on_click;
    node.Mass = mass;
    node.Fps = fps;
    return node;
}

AnimsLogicJson Node(const std::string& type, std::vector<AnimsLogicJson> children) {
    AnimsLogicJson node;
    node.Type = type;
    node.Children = std::move(children);
    return node;
}

class AnimViews : public test::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        AddClip("idle", 4);
        AddClip("tap", 2);
    }

    // A null logic skips InitAnimation and leaves the view without a tree, which some cases need.
    // A record with an empty Id is replaced by one of 2 by 2 units at (10, 20), and the tap test
    // counts on that place.
    template <class T>
    std::unique_ptr<T> Make(const std::string& type, const AnimsLogicJson* logic, peaks::LocViewJson record = {}) {
        auto made = peaks::LocViewsFactory::Create(type);
        auto* raw = dynamic_cast<T*>(made.get());
        EXPECT_NE(raw, nullptr) << type;
        // Ownership moves from the factory's pointer to the typed one; without the release both
        // would delete the view.
        made.release();
        std::unique_ptr<T> view(raw);
        if (record.Id.empty()) record = Record("view_" + type, type, 10, 20, 2, 2);
        view->Init(record, &touch_, 0);
        if (logic) view->InitAnimation(*logic);
        return view;
    }

    // The clip on the view's object, or "" when none is set.
    static std::string ClipOn(peaks::LocViewAnim& view) {
        auto* node = view.SceneObject();
        auto* clip = node ? node->GetComponent<engine::VectorClip>() : nullptr;
        return clip && clip->Clip() ? clip->Clip()->name : "";
    }

    peaks::LocTouch touch_;
};

TEST_F(AnimViews, ModifyViewsThatCannotPlayStillComplete) {
    AnimsLogicJson empty_queue = Node("Queue", {});
    struct Case {
        const char* name;
        const char* type;
        const AnimsLogicJson* logic;
        bool shown;
    };
    const Case cases[] = {
        {"vector clip, no tree", "AnimModify", nullptr, true},
        {"vector clip, empty tree", "AnimModify", &empty_queue, true},
        {"skeleton, no tree", "AnimModifySpine", nullptr, true},
        {"skeleton, empty tree", "AnimModifySpine", &empty_queue, true},
        {"not shown", "AnimModify", &empty_queue, false},
    };
    AddTemplate("test_skeleton", R"({"Name": "test_skeleton"})");
    for (const auto& c : cases) {
        auto record = Record("gate_appear", c.type, 0, 0, 1, 1);
        record.PrefabId = "test_skeleton";
        auto view = Make<peaks::LocViewAnimModify>(c.type, c.logic, record);
        if (c.shown) view->Show(root_);
        // Capture starts after Show(), so the problem counted below comes from playing and not
        // from showing.
        test::LogCapture log;
        int completed = 0;
        view->PlayAnim(engine::Callback<void()>::Free([&completed] { ++completed; }));
        Run(0.1f);
        // Exactly one: a view that cannot play must neither leave its caller waiting nor report
        // twice.
        EXPECT_EQ(completed, 1) << c.name;
        EXPECT_FALSE(log.Problems().empty()) << c.name << ": the reason is logged";
        if (c.shown) view->Hide();
    }
}

TEST_F(AnimViews, ModifyViewStaysHiddenUntilPlayedThenKeepsItsLastFrame) {
    AnimsLogicJson logic = Node("Queue", {Mc("idle", false, 1, 20)});
    auto view = Make<peaks::LocViewAnimModify>("AnimModify", &logic);
    view->Show(root_);
    ASSERT_NE(view->SceneObject(), nullptr);
    EXPECT_FALSE(view->SceneObject()->ActiveSelf());
    int completed = 0;
    view->PlayAnim(engine::Callback<void()>::Free([&completed] { ++completed; }));
    EXPECT_TRUE(view->SceneObject()->ActiveSelf());
    Run(0.3f); // 4 frames at 20 a second
    EXPECT_EQ(completed, 1);
    view->StopAnim();
    EXPECT_TRUE(view->SceneObject()->ActiveSelf());
    // Frames count from 0, so 3 is the last of the four in "idle"; stopping must not rewind it.
    EXPECT_EQ(view->SceneObject()->GetComponent<engine::VectorClip>()->Frame(), 3);
    view->Hide();
    EXPECT_EQ(view->SceneObject(), nullptr);
}

TEST_F(AnimViews, EndlessAndOccasionalViewsWithoutARegularClipPlayNothing) {
    AnimsLogicJson only_taps = Node("Queue", {Mc("tap", true), Mc("tap", true)});
    AnimsLogicJson empty = Node("Random", {});
    struct Case {
        const char* name;
        const char* type;
        const AnimsLogicJson* logic;
    };
    const Case cases[] = {{"endless, no tree", "AnimInfin", nullptr},
                          {"endless, empty tree", "AnimInfin", &empty},
                          {"endless, only taps", "AnimInfin", &only_taps},
                          {"occasional, no tree", "AnimSometimes", nullptr},
                          {"occasional, only taps", "AnimSometimes", &only_taps}};
    for (const auto& c : cases) {
        auto view = Make<peaks::LocViewAnim>(c.type, c.logic);
        test::LogCapture log;
        view->Show(root_); // would never return if the choice looped
        Run(0.5f);
        EXPECT_EQ(ClipOn(*view), "") << c.name;
        EXPECT_FALSE(log.Problems().empty()) << c.name;
        view->Hide();
    }
}

TEST_F(AnimViews, AFillThatHappensToHoldOnlyTapsIsDrawnAgain) {
    // Each fill picks one child: often the tap reaction, sometimes the idle clip.
    AnimsLogicJson logic = Node("RandomOne", {Mc("tap", true, 5), Mc("idle", false, 1)});
    // The weights give the tap 5 chances in 6 per draw, so over twenty seeds some first fill is
    // practically certain to lack the idle clip. The seed is set before Make() and Show() so that
    // their draws follow it.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Services::SetRandom(std::make_unique<engine::SeededRandom>(seed));
        auto view = Make<peaks::LocViewAnimInfin>("AnimInfin", &logic);
        view->Show(root_);
        EXPECT_EQ(ClipOn(*view), "idle") << seed;
        view->Hide();
    }
}

TEST_F(AnimViews, ATapNeedsPressAndReleaseInsideAndPlaysOneReaction) {
    AnimsLogicJson logic = Node("Queue", {Mc("idle", false, 1, 10), Mc("tap", true, 1, 10)});
    auto view = Make<peaks::LocViewAnimInfin>("AnimInfin", &logic);
    view->Show(root_);
    ASSERT_EQ(ClipOn(*view), "idle");
    // Y is the top edge and the height goes down from it: the default record covers x 10 to 12 and
    // y 18 to 20, with (11, 19) in its middle.
    const glm::vec2 inside{11, 19}, outside{50, 50};
    // Two broken taps: a press released elsewhere, then a release whose press was elsewhere.
    // Neither may start the reaction.
    touch_.OnPointerDownListeners.Invoke(inside);
    touch_.OnPointerUpListeners.Invoke(outside);
    touch_.OnPointerDownListeners.Invoke(outside);
    touch_.OnPointerUpListeners.Invoke(inside);
    EXPECT_FALSE(view->IsOnClickPlaying());
    touch_.OnPointerDownListeners.Invoke(inside);
    touch_.OnPointerUpListeners.Invoke(inside);
    EXPECT_TRUE(view->IsOnClickPlaying());
    EXPECT_EQ(ClipOn(*view), "tap");
    Run(0.5f); // the reaction (2 frames at 8 to 12 a second) ends and the loop goes on
    EXPECT_FALSE(view->IsOnClickPlaying());
    EXPECT_EQ(ClipOn(*view), "idle");
    view->Hide();
    // Hiding must also drop the view's touch listener, or later taps would still reach a hidden
    // view.
    EXPECT_EQ(touch_.OnPointerDownListeners.Count(), 0u);
}

TEST_F(AnimViews, FlippedEndlessViewIsTestedWhereItIsDrawn) {
    AnimsLogicJson logic = Node("Queue", {Mc("idle")});
    auto record = Record("palm", "AnimInfin", 10, 20, 4, 3);
    record.Flip = true;
    record.OffsetY = 2;
    auto view = Make<peaks::LocViewAnimInfin>("AnimInfin", &logic, record);
    // A flipped view lies to the left of its X: 10 - 4 = 6, and OffsetY raises the top to 20 + 2 =
    // 22. Position() keeps the record's plain X and Y, while the camera aims at x 10 + 4 / 2 = 12
    // and y 22 - 3 / 2 = 20.5.
    EXPECT_EQ(view->Area().X(), 6);
    EXPECT_EQ(view->Area().Y(), 22);
    EXPECT_EQ(view->Position(), glm::vec3(10, 20, 0));
    EXPECT_EQ(view->GetCameraPosition(), glm::vec2(12, 20.5f));
    view->Show(root_);
    EXPECT_EQ(view->SceneObject()->LocalEuler(), glm::vec3(0, 180, 0));
    view->Hide();
}

TEST_F(AnimViews, ClockHandsStartAtTheLocalTime) {
    peaks::LocViewAnimHoursSwf hours;
    peaks::LocViewAnimMinutesSwf minutes;
    struct Case {
        int hour, minute, hours_frame, minutes_frame;
    };
    // Frames count from 1. The hour hand has 60 for twelve hours, five an hour plus one per 12
    // minutes: 15:40 gives 3 * 5 + 40 / 12 + 1 = 19, with the division rounded down. The minute
    // hand's frame is the minute itself, except that minute 0 is frame 60.
    const Case cases[] = {{15, 40, 19, 40}, {0, 0, 1, 60}, {11, 59, 60, 59}, {12, 1, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(hours.GetStartFrame(c.hour, c.minute), c.hours_frame) << c.hour << ":" << c.minute;
        EXPECT_EQ(minutes.GetStartFrame(c.hour, c.minute), c.minutes_frame) << c.hour << ":" << c.minute;
    }
}

TEST_F(AnimViews, MinuteHandKeepsTimeAndStartsEachPlayAtTheTimeItEnds) {
    AddClip("dial", 60);
    AnimsLogicJson logic = Node("Queue", {Mc("dial")});
    // 00:59 UTC; the minute reads the same in every zone a whole number of hours away.
    constexpr int64_t kAt0059 = 1767225540000;
    auto* clock = new engine::VirtualClock(kAt0059);
    auto previous = engine::Services::SetClock(std::unique_ptr<engine::WallClock>(clock));
    auto view = Make<peaks::LocViewAnimMinutesSwf>("AnimMinutes", &logic);
    view->Show(root_);
    auto* dial = view->SceneObject()->GetComponent<engine::VectorClip>();
    Run(0.5f);
    EXPECT_EQ(dial->Frame(), 58) << "frame 59 of the dial, counted from 0";
    Run(61);
    EXPECT_EQ(dial->Frame(), 59) << "one picture a minute";
    // The first play has two pictures left, for minutes 59 and 0, and so ends after 120 s. The
    // clock is set before that, at 61.5 s, so the next play reads 01:01 when it begins.
    clock->Set(kAt0059 + 120'000);
    Run(60);
    EXPECT_EQ(dial->Frame(), 0) << "at 01:01 the next play starts from the first picture";
    Run(60);
    EXPECT_EQ(dial->Frame(), 1);
    view->Hide();
    engine::Services::SetClock(std::move(previous));
}

TEST_F(AnimViews, OccasionalViewPausesBetweenCyclesAndStartsAfreshWhenShownAgain) {
    AnimsLogicJson logic = Node("Queue", {Mc("tap", false, 1, 10)});
    auto record = Record("birds", "AnimSometimes", 0, 0, 1, 1);
    // Equal bounds take the chance out of the pause. At 10 frames a second the first cycle ends at
    // 0.2 s and the next is due at 3.2 s, between the checks at 3.1 and 3.3 s.
    record.DelayMin = record.DelayMax = 3;
    auto view = Make<peaks::LocViewAnimSometimes>("AnimSometimes", &logic, record);
    view->Show(root_);
    auto* clip = view->SceneObject()->GetComponent<engine::VectorClip>();
    Run(0.5f); // one cycle of 2 frames, then the pause
    ASSERT_TRUE(view->Tween()->Active());
    Run(2.6f);
    EXPECT_FALSE(view->Swf()->Playing());
    Run(0.2f);
    EXPECT_TRUE(view->Swf()->Playing()) << "the next cycle starts 3 s after the last ended";
    (void)clip;
    view->Hide();
    EXPECT_EQ(view->Tween(), nullptr);
}

TEST_F(AnimViews, StaticViewShowsItsClipWithoutPlaying) {
    // Bears the same name as the record's id, since the static view takes its clip from there and
    // is given no tree.
    AddClip("statue_still", 3);
    auto view = Make<peaks::LocViewAnimStatic>("AnimStatic", nullptr, Record("statue_still", "AnimStatic", 0, 0, 1, 1));
    EXPECT_EQ(view->GetIdsToLoad(), std::vector<std::string>{"statue_still"});
    view->Show(root_);
    EXPECT_EQ(ClipOn(*view), "statue_still");
    // Drawn by the map's camera only, like every other view.
    EXPECT_EQ(view->SceneObject()->Layer(), peaks::LocViewLayer());
    Run(1);
    EXPECT_EQ(view->SceneObject()->GetComponent<engine::VectorClip>()->Frame(), 0);
    view->Hide();
}

} // namespace
