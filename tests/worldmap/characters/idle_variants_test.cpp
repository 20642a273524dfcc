/*
 * Plays a small resident model through its idle animation and checks which variant follows each
 * loop. The controller and the model are JSON texts registered as resources, and Place
 * instantiates the model with a scripted random source already installed, so the draws made on
 * entering the idle are known in advance. Play then moves the scene clock in small frames, and the
 * tests read the animator's state and integers between steps. The later tests cover a stage change
 * that interrupts a variant, the sharing of parsed controllers, and a template that names a state
 * the controller does not have.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "support/log_capture.h"
#include "worldmap/characters/loc_character_3d_view.h"
#include "worldmap/characters/map_character_component_kinds.h"
#include "worldmap/views/views_fixture.h"

namespace test {
namespace {

// Hands out the floats a test lists, in order.
class ListedRandom : public engine::RandomSource {
public:
    // The front of the list is the next draw, so a test writes its floats in the order the entries
    // of the idle consume them. An entry within the chance takes two floats, the chance and then
    // the index; an entry beyond it takes one.
    explicit ListedRandom(std::deque<float> floats) : floats_(std::move(floats)) {}
    int32_t Range(int32_t min, int32_t) override { return min; }
    float Range(float min, float max) override {
        if (floats_.empty()) return max; // never below the chance once the list is spent
        const float value = floats_.front();
        floats_.pop_front();
        return value;
    }
    void Seed(uint64_t) override {}

private:
    std::deque<float> floats_;
};

// The idle wiring of the residents' controllers: one loop of the plain idle, then the index
// chosen on entry decides between looping again, looking round and stretching.
constexpr const char* kController = R"({"Name": "t_resident_anim",
  "Parameters": [{"Name": "Stage", "Type": "Int"}, {"Name": "CurrentStage", "Type": "Int"},
                 {"Name": "IdleIndex", "Type": "Int"}, {"Name": "OnStateChange", "Type": "Trigger"}],
  "Clips": [{"Name": "idle", "Length": 1, "Loop": true}, {"Name": "look", "Length": 0.5},
            {"Name": "stretch", "Length": 0.5}, {"Name": "walk", "Length": 0.5, "Loop": true}],
  "States": [{"Name": "Idle", "Clip": "idle"}, {"Name": "Idle_1", "Clip": "look"},
             {"Name": "Idle_2", "Clip": "stretch"}, {"Name": "Walk", "Clip": "walk"}],
  "Transitions": [
    {"To": "Idle", "Conditions": [{"Parameter": "OnStateChange"}, {"Parameter": "Stage", "Mode": "Equals", "Value": 0}]},
    {"To": "Walk", "Conditions": [{"Parameter": "OnStateChange"}, {"Parameter": "Stage", "Mode": "Equals", "Value": 1}]},
    {"From": "Idle", "To": "Idle", "ExitTime": 1,
     "Conditions": [{"Parameter": "OnStateChange"}, {"Parameter": "IdleIndex", "Mode": "Equals", "Value": 0}]},
    {"From": "Idle", "To": "Idle_1", "ExitTime": 1,
     "Conditions": [{"Parameter": "OnStateChange"}, {"Parameter": "IdleIndex", "Mode": "Equals", "Value": 1}]},
    {"From": "Idle", "To": "Idle_2", "ExitTime": 1,
     "Conditions": [{"Parameter": "OnStateChange"}, {"Parameter": "IdleIndex", "Mode": "Greater", "Value": 1}]},
    {"From": "Idle_1", "To": "Idle", "ExitTime": 1},
    {"From": "Idle_2", "To": "Idle", "ExitTime": 1}]})";

// The Idle behaviour sits on the plain idle alone, so looking round and stretching draw nothing. A
// chance draw up to ChangePercent, 0.5 included, is followed by an index draw whose fraction is
// cut: 1.4 gives 1 and 2.9 gives 2. A higher chance draw leaves index 0.
constexpr const char* kModel = R"({"Name": "t_resident", "Children": [{"Name": "Container", "Children": [
    {"Name": "Model", "Components": [{"Kind": "Animator", "Controller": "t_resident_anim", "KeepState": true,
      "Behaviours": [{"State": "Idle", "Kind": "Idle", "CountIdles": 3, "ChangePercent": 0.5},
                     {"State": "Idle", "Kind": "Stage"}, {"State": "Idle_1", "Kind": "Stage"},
                     {"State": "Walk", "Kind": "Stage"}]}]}]}]})";

// Owns the setup the tests share: the behaviour kinds, the controller text, and the swap of the
// global random source.
class IdleVariantsTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // The model names its behaviours by kind, so the kinds are registered before Place builds
        // a template that uses them.
        peaks::RegisterMapCharacterComponentKinds();
        AddText("t_resident_anim", kController);
    }
    void TearDown() override {
        if (previous_) engine::Services::SetRandom(std::move(previous_));
        ViewsTest::TearDown();
    }
    // A model placed with these draws waiting; its animator has entered the plain idle.
    engine::Animator* Place(const std::string& template_json, std::deque<float> draws) {
        // The source is swapped before the model is instantiated, because the first entry of the
        // idle already draws from it. Swapping later would shift the list by one entry.
        previous_ = engine::Services::SetRandom(std::make_unique<ListedRandom>(std::move(draws)));
        AddTemplate("t_resident", template_json);
        engine::Node* object = peaks::Res::Prefabs().Instantiate("t_resident", root_);
        // Null passes through these two steps: a template that could not be built, or one without
        // a Model node or an animator on it, gives a null result that the caller can assert on.
        engine::Node* model = object ? object->FindDeep("Model") : nullptr;
        return model ? model->GetComponent<engine::Animator>() : nullptr;
    }
    // Frames of 1/100 s for the animators.
    void Play(float seconds) {
        // The margin of 1e-4 absorbs the rounding of repeated additions of 0.01, so Play(0.05f)
        // runs five frames and not a sixth when the sum ends just under 0.05.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) scene_->Update(0.01f);
    }
    std::unique_ptr<engine::RandomSource> previous_;
};

TEST_F(IdleVariantsTest, EachEntryOfTheIdleDrawsTheNextVariantWithinItsChance) {
    // Entries of the idle: beyond the chance (plain idle again), then index 1.4 (look), then
    // index 2.9 (stretch), then the chance is never met again.
    engine::Animator* animator = Place(kModel, {0.7f, 0.2f, 1.4f, 0.5f, 2.9f});
    ASSERT_NE(animator, nullptr);
    // One frame in, the first entry has drawn 0.7, which is above 0.5, so the index stays 0 and
    // 0.2 is the next float waiting.
    Play(0.01f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(animator->GetInteger(peaks::LocCharacter3DView::AnimatorIdleIndexKeyName), 0);
    Play(0.5f);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "a variant waits for the end of a whole loop";
    // The clock is now at about 1.11 s. The first loop ended near 1 s and the idle was entered
    // again, which took 0.2 and 1.4 and set index 1 for the end of the second loop.
    Play(0.6f);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "index 0 loops the plain idle and draws again";
    EXPECT_EQ(animator->GetInteger(peaks::LocCharacter3DView::AnimatorIdleIndexKeyName), 1);
    // At about 2.11 s the second loop is over and the look, 0.5 s long, is still playing.
    Play(1.0f);
    EXPECT_EQ(animator->CurrentState(), "Idle_1");
    // The look ended near 2.5 s. Coming back to the idle took 0.5 and 2.9, so index 2 is set while
    // the plain idle plays another whole loop, up to about 3.5 s.
    Play(0.6f);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "a variant plays once";
    EXPECT_EQ(animator->GetInteger(peaks::LocCharacter3DView::AnimatorIdleIndexKeyName), 2);
    Play(1.0f);
    EXPECT_EQ(animator->CurrentState(), "Idle_2");
    EXPECT_EQ(animator->GetInteger(peaks::LocCharacter3DView::AnimatorStageKeyName), 0);
}

// The draws 0.1 and 1.0 select index 1, so the look starts after the first loop of 1 s and is
// about 0.1 s into its 0.5 s when the stage is asked for.
TEST_F(IdleVariantsTest, AStageAskedDuringAVariantWinsAndIsReportedWhenItPlays) {
    engine::Animator* animator = Place(kModel, {0.1f, 1.0f});
    ASSERT_NE(animator, nullptr);
    Play(1.1f);
    ASSERT_EQ(animator->CurrentState(), "Idle_1");
    // The transition to Walk needs the trigger and Stage 1 together, so both are set between two
    // frames. With Stage still 0 the same trigger would match the transition to Idle. Neither of
    // these has an exit time, so the look is cut short.
    animator->SetInteger(peaks::LocCharacter3DView::AnimatorStageKeyName, 1);
    animator->SetTrigger(peaks::LocCharacter3DView::AnimatorOnStateChangeTriggerKeyName);
    Play(0.05f);
    EXPECT_EQ(animator->CurrentState(), "Walk");
    EXPECT_EQ(animator->GetInteger(peaks::LocCharacter3DView::AnimatorCurrentStageKeyName), 1);
}

// The residents that share a controller read it once while the map shows; a changed text is read
// afresh, and leaving the map lets them go.
TEST_F(IdleVariantsTest, ResidentsShareTheControllerTheyAreReadWith) {
    engine::Animator* first = Place(kModel, {});
    engine::Animator* second = Place(kModel, {});
    ASSERT_TRUE(first && second);
    ASSERT_NE(first->Controller(), nullptr);
    EXPECT_EQ(first->Controller(), second->Controller());
    // Registering identical text again must not count as a change, so a resident placed afterwards
    // still gets the first controller.
    AddText("t_resident_anim", kController);
    EXPECT_EQ(Place(kModel, {})->Controller(), first->Controller()) << "the same words";
    std::string renamed = kController;
    // Both names are 15 characters long, and the first match is the controller's own Name field.
    // The resource key stays the same, so the changed text is the one thing that can lead to a new
    // controller.
    renamed.replace(renamed.find("t_resident_anim"), 15, "t_resident_ani2");
    AddText("t_resident_anim", renamed);
    engine::Animator* third = Place(kModel, {});
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third->Controller(), first->Controller());
    // The text does not change between this point and the last Place, so a different controller
    // there can come from nothing but the clearing.
    const auto kept = third->Controller();
    peaks::ClearMapCharacterControllers();
    EXPECT_NE(Place(kModel, {})->Controller(), kept);
}

TEST_F(IdleVariantsTest, ABehaviourOnAStateTheControllerLacksFailsTheTemplate) {
    // The controller defines Idle, Idle_1, Idle_2 and Walk, so Idle_9 matches nothing. The whole
    // model is refused rather than built without the behaviour.
    const std::string broken = R"({"Name": "t_resident", "Children": [{"Name": "Model", "Components": [
        {"Kind": "Animator", "Controller": "t_resident_anim", "Behaviours": [{"State": "Idle_9", "Kind": "Idle"}]}]}]})";
    // The capture has to exist before Place, since the message is logged while the template is
    // being built.
    LogCapture log;
    EXPECT_EQ(Place(broken, {}), nullptr);
    EXPECT_TRUE(log.Contains("no state \"Idle_9\""));
}

} // namespace
} // namespace test
