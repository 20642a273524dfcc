// Which view modifies a redraw selects, and the scenes they become.
#include <gtest/gtest.h>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/system/frame_time.h"
#include "registry_fixture.h"
#include "scripted/acts/act_json.h"
#include "support/log_capture.h"
#include "tween/kiv_tween.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/modifies.h"

namespace {

using peaks::ActJson;
using peaks::Modify;
using peaks::ModifyType;

Modify Entry(ModifyType type, std::string view, std::vector<std::string> from, std::vector<std::string> by,
             std::vector<std::string> to) {
    Modify modify;
    modify.Type = type;
    modify.View = std::move(view);
    modify.From = std::move(from);
    modify.By = std::move(by);
    modify.To = std::move(to);
    return modify;
}

// The kinds of a scene, depth first: "Queue(Together(Load,MoveTo),...)".
std::string Shape(const ActJson& act) {
    std::string text = act.Type;
    if (act.Type == "Queue" || act.Type == "Together") {
        text += "(";
        for (size_t i = 0; i < act.Children.size(); ++i) text += (i ? "," : "") + Shape(act.Children[i]);
        text += ")";
    }
    return text;
}

TEST(ModifiesTest, SelectsTheEntriesWhoseViewArrivesOrLeavesInFileOrder) {
    peaks::Modifies modifies;
    modifies.Children = {Entry(ModifyType::Appear, "hut", {"ruin"}, {}, {"hut"}),
                         Entry(ModifyType::Disappear, "veil", {"veil"}, {}, {}),
                         Entry(ModifyType::Appear, "boat", {}, {}, {"boat"})};
    modifies.Prepare({"ruin", "veil", "boat"}, {"hut", "boat"});
    ASSERT_EQ(modifies.Queue.size(), 2u) << "the boat was already there";
    EXPECT_EQ(modifies.Queue[0].View, "hut");
    EXPECT_EQ(modifies.Queue[1].View, "veil");
    modifies.Prepare({"hut"}, {"hut"});
    EXPECT_FALSE(modifies.CanBeStarted());
}

class ModifySceneTest : public test::RegistryTest {
protected:
    void SetUp() override { RegistryTest::SetUp(); }
    peaks::MapWorld world_; // no views: a By view it cannot find is left out
};

TEST_F(ModifySceneTest, AFadeLoadsFliesShowsBothCrossFadesAndEndsOnTheNewState) {
    const ActJson act =
        peaks::ActModifyDataConverter::Convert(Entry(ModifyType::Appear, "hut", {"ruin"}, {}, {"hut"}), world_);
    EXPECT_EQ(Shape(act),
              "Queue(Together(Load,MoveTo),AddToRender,AddToRender,Redraw,"
              "Together(ViewAlphaEffect,ViewAlphaEffect),Queue(AddToRender,RemoveFromRender,Redraw))");
    EXPECT_EQ(act.Children[0].Children[0].Views, (std::vector<std::string>{"ruin", "hut"}));
    EXPECT_EQ(act.Children[4].Children[0].Views, (std::vector<std::string>{"hut"}));
    EXPECT_EQ(act.Children[4].Children[1].Views, (std::vector<std::string>{"ruin"}));
    EXPECT_EQ(act.Children[5].Children[1].Views, (std::vector<std::string>{"ruin"})) << "only the new state stays";

    // Nothing to fade out, nothing to keep: a veil that goes leaves no render step for it.
    const ActJson gone =
        peaks::ActModifyDataConverter::Convert(Entry(ModifyType::Disappear, "veil", {"veil"}, {}, {}), world_);
    EXPECT_EQ(Shape(gone.Children.back()), "Queue(RemoveFromRender,Redraw)");
    EXPECT_TRUE(gone.Children[4].Children[0].Views.empty());
}

TEST_F(ModifySceneTest, AnAnimationShowsOnlyItsTransitionViewsAndLeavesOutUnknownOnes) {
    const ActJson act = peaks::ActModifyDataConverter::Convert(
        Entry(ModifyType::Appear, "temple", {"ruin"}, {"ruin", "shimmer"}, {"temple"}), world_);
    EXPECT_EQ(Shape(act),
              "Queue(Together(Load,MoveTo),Queue(AddToRender,RemoveFromRender,Redraw),Together(),"
              "Queue(AddToRender,RemoveFromRender,Redraw))");
    EXPECT_EQ(act.Children[1].Children[1].Views, (std::vector<std::string>{"temple"}));
}

// An entry naming views the map does not have logs each and still completes, so a redraw never
// stalls on bad data: the fade of nothing only takes its time.
TEST_F(ModifySceneTest, UnknownViewsAreLoggedAndTheSceneStillCompletes) {
    peaks::Modifies modifies;
    modifies.Children = {Entry(ModifyType::Appear, "hut", {}, {}, {"hut"})};
    modifies.Prepare({}, {"hut"});
    int completed = 0;
    modifies.Start(world_, engine::Callback<void()>::Free([&completed] { ++completed; }));
    for (int frame = 0; frame < 60; ++frame) {
        engine::FrameTime::Advance(1.0f / 60);
        peaks::KivTween::Update();
    }
    EXPECT_EQ(completed, 1);
    modifies.Prepare({}, {"hut"});
    modifies.Stop();
    EXPECT_TRUE(modifies.Queue.empty());
    EXPECT_FALSE(modifies.Playing());
}

// The map's file is read while its location loads; one entry of a kind the game does not know is
// reported and left out, and the load goes on with the others.
TEST_F(ModifySceneTest, AnEntryOfAnUnknownKindIsReportedAndLeftOut) {
    peaks::Res::TextFiles().Add("odd_views_modify", R"({"List": [
        {"Type": "Appear", "View": "hut", "To": ["hut"]},
        {"Type": "Grow", "View": "palm", "To": ["palm"]},
        {"Type": "Disappear", "View": "veil", "From": ["veil"]}]})");
    world_.Init(std::string(R"({"Files": {"ViewsModify": "odd_views_modify"},
        "Zoom": {"DefaultCameraSize": 5, "MaxZoomCamera": 1, "MinZoomCamera": 1},
        "FieldSize": {"X": -10, "Y": 5, "Width": 20, "Height": 10}})"));
    peaks::Modifies modifies;
    test::LogCapture log;
    modifies.Init(world_);
    ASSERT_EQ(modifies.Children.size(), 2u);
    EXPECT_EQ(modifies.Children[0].View, "hut");
    EXPECT_EQ(modifies.Children[1].View, "veil");
    EXPECT_TRUE(log.Contains("Grow")) << "the odd entry is reported";
    EXPECT_TRUE(log.Contains("palm"));
}

} // namespace
