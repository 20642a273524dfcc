/*
 * Drives particle effects through a controller that treats the active systems of a node and its
 * children as one effect and reports its end with a callback. The report is timed by SeamTween and
 * lasts as long as the whole effect, so it advances only with Update and stands still while its
 * group is paused. Stop cancels the report of the latest Play; one from an earlier Play still
 * arrives.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tween/animation/particles_controller.h"

namespace {

using engine::Node;
using peaks::SeamTween;

// With play_on_awake off, the systems wait for the controller to start them.
engine::ParticleSettings Quiet(float duration, float delay, float speed) {
    engine::ParticleSettings s;
    s.duration = duration;
    s.start_delay = delay;
    s.simulation_speed = speed;
    s.play_on_awake = false;
    return s;
}

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override { SeamTween::ResetAll(); }
    engine::Scene scene;
};

TEST_F(ControllerTest, TimesTheWholeEffect) {
    // Durations 1 and 2 with delays 0.5 and 0: the longer counts.
    Node* effect = scene.Root()->CreateChild("Effect");
    effect->AddComponent<engine::ParticleSystem>()->SetSettings(Quiet(1, 0.5f, 1));
    auto* second = effect->CreateChild("Second")->AddComponent<engine::ParticleSystem>();
    second->SetSettings(Quiet(2, 0, 1));
    EXPECT_FLOAT_EQ(peaks::ParticlesController(effect).TotalDuration(), 2);
    second->SetSettings(Quiet(2, 0, 2));
    peaks::ParticlesController controller(effect);
    EXPECT_FLOAT_EQ(controller.TotalDuration(), 4); // the speed multiplies
    EXPECT_EQ(controller.SystemsCount(), 2u);

    struct Listener : engine::Component {
        int first = 0, second = 0;
        void First() { ++first; }
        void Second() { ++second; }
    };
    auto* listener = effect->AddComponent<Listener>();
    auto run = [](float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) SeamTween::Update(0.05f);
    };

    controller.Play({listener, &Listener::First});
    EXPECT_TRUE(second->IsEmitting());
    run(1);
    controller.Stop();
    run(5);
    EXPECT_EQ(listener->first, 0); // stopped before the end: no report
    EXPECT_FALSE(second->IsEmitting());

    controller.Play({listener, &Listener::First});
    run(1);
    controller.Play({listener, &Listener::Second}); // the first report stays pending
    // The first play is now at 4.2 s, past its 4 s, and the second at 3.2 s, so only the first
    // reports. The 0.2 s to spare absorbs the rounding of the added steps.
    run(3.2f);
    EXPECT_EQ(listener->first, 1);
    controller.Stop(); // cancels only the second
    run(5);
    EXPECT_EQ(listener->second, 0);

    controller.Play({listener, &Listener::Second});
    SeamTween::PauseGroup(peaks::SeamTweenGroup::Match3);
    run(10);
    EXPECT_EQ(listener->second, 0); // the pause holds the report
    SeamTween::UnpauseGroup(peaks::SeamTweenGroup::Match3);
    // No time was counted during the pause, so the full 4 s are still to run.
    run(4.1f);
    EXPECT_EQ(listener->second, 1);
}

TEST_F(ControllerTest, NeedsParticlesAndASortingGroup) {
    Node* empty = scene.Root()->CreateChild("Empty");
    EXPECT_THROW(peaks::ParticlesController{empty}, std::invalid_argument);
    Node* hidden = scene.Root()->CreateChild("Hidden");
    hidden->CreateChild("Off")->AddComponent<engine::ParticleSystem>();
    // An inactive child does not count, so this node is refused just like the empty one.
    hidden->Child(0)->SetActive(false);
    EXPECT_THROW(peaks::ParticlesController{hidden}, std::invalid_argument);
    Node* ribbon = scene.Root()->CreateChild("Ribbon");
    ribbon->AddComponent<engine::ParticleSystem>();
    peaks::ParticlesController controller(ribbon);
    // Ordering needs a sorting group, and this node has only a particle system.
    EXPECT_THROW(controller.SetOrderInLayer(3), std::logic_error);
    controller.SetActive(false);
    EXPECT_FALSE(ribbon->ActiveSelf());
}

} // namespace
