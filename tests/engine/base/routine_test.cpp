#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/frame_time.h"

namespace {

using engine::Completion;
using engine::FrameTime;
using engine::Graveyard;
using engine::NextFrame;
using engine::Node;
using engine::Routine;
using engine::RoutineHandle;
using engine::Routines;
using engine::Seconds;

constexpr float kFrame = 1.0f / 60.0f;

// Sets a flag when the routine's frame is freed, to see that locals die with the routine.
struct FrameProbe {
    bool* freed;
    ~FrameProbe() { *freed = true; }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { FrameTime::Reset(); }
    void TearDown() override {
        Routines::Clear();
        EXPECT_TRUE(freed_); // every frame was freed
        Routines::SetOnException(nullptr);
        Graveyard::Flush();
    }
    // One frame as the loop runs it: the clock moves, then routines resume.
    void Frame(float dt = kFrame) {
        FrameTime::Advance(dt);
        Routines::Update();
    }
    // Outlives every node of a test, so a routine's locals may write to it when freed.
    bool freed_ = false;
};

struct Blinker : Node {
    using Node::Node;
    std::vector<std::string> steps;
    bool lid_up = false;

    bool LidUp() const { return lid_up; }

    Routine Run(bool* freed) {
        FrameProbe probe{freed};
        steps.push_back("start");
        co_await NextFrame();
        steps.push_back("frame");
        co_await Seconds(0.5f);
        steps.push_back("seconds");
        co_await engine::Until({this, &Blinker::LidUp});
        steps.push_back("until");
    }

    Routine DieInside(bool* freed_out) {
        FrameProbe probe{freed_out};
        co_await NextFrame();
        steps.push_back("dying");
        Destroy(); // the node goes; the routine ends at its next wait
        steps.push_back("after destroy");
        co_await NextFrame();
        steps.push_back("never");
    }
};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenEachWaitResumesOnItsFrame) {
    Blinker node;
    Routines::Start(&node, node.Run(&freed_));
    EXPECT_EQ(node.steps, std::vector<std::string>{"start"});

    Routines::Update(); // same frame: a frame wait is not over yet
    EXPECT_EQ(node.steps.size(), 1u);
    Frame();
    EXPECT_EQ(node.steps.back(), "frame");

    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_EQ(node.steps.back(), "frame"); // 29 frames are less than half a second
    Frame();
    EXPECT_EQ(node.steps.back(), "seconds");

    Frame();
    Frame();
    EXPECT_EQ(node.steps.back(), "seconds");
    node.lid_up = true;
    Frame();
    EXPECT_EQ(node.steps.back(), "until");
    EXPECT_TRUE(freed_);
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, SecondsFollowTheTimeScale) {
    Blinker node;
    Routines::Start(&node, node.Run(&freed_));
    Frame();
    FrameTime::SetTimeScale(0.5f);
    for (int i = 0; i < 59; ++i) Frame();
    EXPECT_EQ(node.steps.back(), "frame");
    Frame();
    EXPECT_EQ(node.steps.back(), "seconds");
}

TEST_F(RoutineTest, OwnerDestroyedInsideItsRoutineEndsItSafely) {
    engine::Scene scene;
    auto* node = static_cast<Blinker*>(scene.Root()->AddChild(std::make_unique<Blinker>("blinker")));
    engine::Ref<Node> ref(node);
    Routines::Start(node, node->DieInside(&freed_));
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(freed_);
    EXPECT_EQ(Routines::Count(), 0u);
    Graveyard::Flush(); // the node's memory goes now
    Frame();            // and nothing is left to resume into it
}

TEST_F(RoutineTest, RoutineEndsWithItsOwner) {
    auto node = std::make_unique<Blinker>();
    Routines::Start(node.get(), node->Run(&freed_));
    Frame();
    node->Destroy();
    Frame();
    EXPECT_EQ(node->steps.back(), "frame");
    EXPECT_EQ(Routines::Count(), 0u);
    EXPECT_TRUE(freed_);
    node.reset();
    Frame();
}

struct Holder : Node {
    using Node::Node;
    bool lock_held = false;
    // Releases something the owner keeps: legal only while the owner's memory is still there.
    struct Lock {
        Holder* owner;
        ~Lock() { owner->lock_held = false; }
    };
    Routine Hold() {
        lock_held = true;
        Lock lock{this};
        for (;;) co_await NextFrame();
    }
};

TEST_F(RoutineTest, OwnerDyingInTheFrameFreesItsRoutineBeforeTheGraveyard) {
    freed_ = true; // this test watches the owner instead
    engine::Scene scene;
    auto* node = static_cast<Holder*>(scene.Root()->AddChild(std::make_unique<Holder>("holder")));
    Routines::Start(node, node->Hold());
    Frame();
    node->Destroy(); // say, from a button handler later in the frame
    EXPECT_TRUE(node->lock_held);
    Routines::DropOrphans(); // the loop's end of frame
    EXPECT_FALSE(node->lock_held);
    EXPECT_EQ(Routines::Count(), 0u);
    Graveyard::Flush();
}

TEST_F(RoutineTest, NoRoutineStartsOnADeadOwner) {
    Blinker node;
    node.Destroy();
    RoutineHandle handle = Routines::Start(&node, node.Run(&freed_));
    EXPECT_TRUE(node.steps.empty());
    EXPECT_FALSE(handle.Running());
    freed_ = true; // the body never ran, so there was nothing to free
}

struct Loader : Node {
    engine::Callback<void(int)> pending;
    int result = 0;

    Routine Load(bool* freed) {
        FrameProbe probe{freed};
        Completion<int> done;
        pending = done.Callback();
        result = co_await done;
    }
    std::string reason;
    engine::Callback<void(const std::string&, int)> pending_pair;
    Routine LoadPair() {
        Completion<const std::string&, int> done;
        pending_pair = done.Callback();
        auto [text, code] = co_await done;
        reason = text;
        result = code;
    }
    Routine AlreadyDone(bool* freed) {
        FrameProbe probe{freed};
        Completion<> done;
        done.Callback()();
        co_await done; // no suspension
        result = 1;
    }
};

TEST_F(RoutineTest, CompletionResumesOnTheFrameAfterTheReport) {
    Loader node;
    Routines::Start(&node, node.Load(&freed_));
    Frame();
    node.pending(42);
    node.pending(7); // only the first report counts
    EXPECT_EQ(node.result, 0);
    Frame();
    EXPECT_EQ(node.result, 42);

    Routines::Start(&node, node.AlreadyDone(&freed_));
    EXPECT_EQ(node.result, 1);

    Routines::Start(&node, node.LoadPair());
    std::string said = "not found";
    node.pending_pair(said, 404);
    said = "changed"; // the completion keeps its own copy
    Frame();
    EXPECT_EQ(node.reason, "not found");
    EXPECT_EQ(node.result, 404);
}

TEST_F(RoutineTest, ReportAfterTheRoutineEndedGoesNowhere) {
    auto node = std::make_unique<Loader>();
    Routines::Start(node.get(), node->Load(&freed_));
    engine::Callback<void(int)> late = node->pending;
    Routines::StopAll(node.get());
    EXPECT_TRUE(freed_);
    EXPECT_FALSE(late);
    late(5); // bound to the completion that died with the routine
    EXPECT_EQ(node->result, 0);
}

struct Faulty : Node {
    int steps = 0;
    Routine Throw(bool* freed) {
        FrameProbe probe{freed};
        ++steps;
        co_await NextFrame();
        throw std::runtime_error("broken step");
    }
    Routine Count() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    Routine StopSelf(RoutineHandle* self, bool* freed) {
        FrameProbe probe{freed};
        co_await NextFrame();
        self->Stop();
        ++steps;
        co_await NextFrame();
        ++steps;
    }
};

TEST_F(RoutineTest, EscapedExceptionIsReportedAndOthersGoOn) {
    std::vector<std::string> reported;
    Routines::SetOnException([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reported.emplace_back(e.what());
        }
    });
    Faulty bad;
    Faulty good;
    Routines::Start(&bad, bad.Throw(&freed_));
    Routines::Start(&good, good.Count());
    Frame();
    Frame();
    EXPECT_EQ(reported, std::vector<std::string>{"broken step"});
    EXPECT_EQ(good.steps, 3);
    EXPECT_EQ(Routines::Count(), 1u);
}

struct Closer : Node {
    using Node::Node;
    int steps = 0;
    Routine ShutDown(bool* freed) {
        FrameProbe probe{freed};
        co_await NextFrame();
        Routines::Clear(); // the game shutting down from inside a routine
        ++steps;
        co_await NextFrame();
        ++steps;
    }
};

TEST_F(RoutineTest, ClearingFromInsideARoutineFinishesItsStepFirst) {
    Closer node;
    Faulty other;
    Routines::Start(&node, node.ShutDown(&freed_));
    Routines::Start(&other, other.Count());
    Frame();
    EXPECT_EQ(node.steps, 1);
    EXPECT_TRUE(freed_);
    EXPECT_EQ(Routines::Count(), 0u);
    EXPECT_EQ(other.steps, 1); // cleared before its turn came
}

TEST_F(RoutineTest, StopFromInsideEndsAfterTheCurrentStep) {
    Faulty node;
    RoutineHandle self;
    self = Routines::Start(&node, node.StopSelf(&self, &freed_));
    EXPECT_TRUE(self.Running());
    Frame();
    EXPECT_EQ(node.steps, 1);
    EXPECT_FALSE(self.Running());
    Frame();
    EXPECT_EQ(node.steps, 1);
}

} // namespace
