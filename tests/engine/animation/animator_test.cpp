/*
 * Plays small JSON-built controllers on nodes in a live scene and checks the state, parameters,
 * scale and event calls that come out. Controller parses the text, the AnimatorTest fixture puts
 * the animator on a node beside an Owner that records events, and Frames moves time on through
 * Scene::Update. Tests that set a parameter run an update before they look at the state, while the
 * effect of Play is checked at once. The last test gives faulty controllers to the reader and
 * searches its error text.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"

namespace {

using engine::Animator;
using engine::Node;

// A streak counter: idles, shows a value by an integer, claims on a trigger, then goes back to
// idle at the end of the claim; a boolean picks the joker look from any state.
constexpr const char* kCounter = R"({
  "Name": "counter",
  "Parameters": [{"Name": "Streak", "Type": "Int"}, {"Name": "Claim", "Type": "Trigger"},
                 {"Name": "Joker", "Type": "Bool", "Default": 0}],
  "Clips": [
    {"Name": "idle", "Length": 1, "Loop": true, "Curves": [{"Property": "ScaleX", "Keys": [[0, 1], [1, 1]]}]},
    {"Name": "show", "Length": 0.5, "Curves": [{"Property": "ScaleX", "Keys": [[0, 2], [0.5, 2]]}]},
    {"Name": "claim", "Length": 1, "Curves": [{"Property": "ScaleX", "Keys": [[0, 3], [1, 3]]}],
     "Events": [{"Time": 0, "Name": "ClaimStart"}, {"Time": 1, "Name": "ClaimDone", "Argument": "card"}]},
    {"Name": "joker", "Length": 1, "Loop": true}],
  "States": [{"Name": "Idle", "Clip": "idle"}, {"Name": "Show", "Clip": "show"},
             {"Name": "Claim", "Clip": "claim", "Speed": 2}, {"Name": "Joker", "Clip": "joker"}],
  "DefaultState": "Idle",
  "Transitions": [
    {"From": "Idle", "To": "Show", "Conditions": [{"Parameter": "Streak", "Mode": "Greater", "Value": 2}]},
    {"From": "Show", "To": "Idle", "ExitTime": 1},
    {"From": "Any", "To": "Claim", "Conditions": [{"Parameter": "Claim", "Mode": "If"}]},
    {"From": "Claim", "To": "Idle", "ExitTime": 1},
    {"From": "Any", "To": "Joker", "Conditions": [{"Parameter": "Joker", "Mode": "If"}]},
    {"From": "Joker", "To": "Idle", "Conditions": [{"Parameter": "Joker", "Mode": "IfNot"}]}]
})";

// Parses the text and hands back what the reader makes of it, which is null for a refused
// controller. Without a caller's reader, errors go to a local one and vanish on return, so a test
// that checks messages must pass its own. The parse result is dereferenced unchecked: the text has
// to be valid JSON even when the controller in it is broken.
engine::AnimatorControllerPtr Controller(const char* text, engine::json::Reader* errors = nullptr) {
    engine::json::Reader reader("counter_animator");
    return engine::ReadAnimatorController(*engine::json::Parse(text), errors ? *errors : reader);
}

// Target for the clip events. The calls are kept in one list so that a test can compare their
// order and count, and the "done:" entry carries the argument to show that it arrives from the
// clip's JSON.
struct Owner : engine::Component {
    std::vector<std::string> calls;
    void OnClaimDone(const std::string& argument) { calls.push_back("done:" + argument); }
    void OnClaimStart(const std::string&) { calls.push_back("start"); }
};

struct Hook : engine::AnimatorStateHook {
    // Borrowed from the test, which reads the list after the animator has taken ownership of the
    // hook.
    std::vector<std::string>* log;
    explicit Hook(std::vector<std::string>* log) : log(log) {}
    // On enter the animator already reports the new state, and on exit it still reports the one
    // being left, which is why the log reads "enter:Joker" and then "exit:Joker".
    void OnStateEnter(Animator& a) override { log->push_back("enter:" + a.CurrentState()); }
    void OnStateExit(Animator& a) override {
        log->push_back("exit:" + a.CurrentState());
        a.SetBool("Joker", false); // re-arms the one-shot flag, as the puzzle hooks do
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        node = scene.Root()->CreateChild("Counter");
        owner = node->AddComponent<Owner>();
        animator = node->AddComponent<Animator>();
        animator->SetController(Controller(kCounter));
        // Each binding pairs a component with one of its member functions, keyed by the event name
        // used in the clip, so these names must match those in kCounter.
        animator->Events().Set("ClaimDone", {owner, &Owner::OnClaimDone});
        animator->Events().Set("ClaimStart", {owner, &Owner::OnClaimStart});
    }
    // Steps the whole scene, not just the animator, with n separate updates. The split matters:
    // ten updates of 0.1 s give ten chances to take a transition, one update of 1 s does not.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.Update(dt);
    }
    engine::Scene scene;
    Node* node;
    Owner* owner;
    Animator* animator;
};

// One run through the table, where each row starts from the state and parameters the previous row
// left behind. Rows therefore can't be reordered or removed on their own.
TEST_F(AnimatorTest, TransitionsFollowParametersTriggersAndExitTimes) {
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1);
    struct Step {
        const char* action;
        int frames;
        const char* state;
    };
    // Show needs five frames of 0.1 s after the one that enters it to fill its 0.5 s clip, and
    // Claim also needs five, since 0.5 s at speed 2 covers its 1 s clip. When the claim is
    // triggered in Idle the streak is still 3, so the Any transition has to win over Idle to Show.
    const Step steps[] = {
        {"streak 2", 1, "Idle"}, // not above 2
        {"streak 3", 1, "Show"}, // condition holds: one transition in the next update
        {"", 4, "Show"},         // 0.4 s of a 0.5 s clip
        {"", 1, "Idle"},         // exit time reached
        {"claim", 1, "Claim"},   // from any state
        {"", 4, "Claim"},        // double speed: 0.8 of the clip
        {"", 1, "Idle"},         // ends, the trigger was used up
        {"", 3, "Show"},         // the streak still holds
        {"joker", 1, "Joker"},   // any state, before the Show state's own transitions
        {"", 3, "Joker"},        // an any-state transition skips its own target
        {"unjoker", 1, "Idle"},
    };
    for (const Step& s : steps) {
        // Copied into a string so that == compares text and not pointers. A row whose action
        // matches none of the names only runs its frames.
        std::string action = s.action;
        if (action == "streak 2") animator->SetInteger("Streak", 2);
        if (action == "streak 3") animator->SetInteger("Streak", 3);
        if (action == "claim") animator->SetTrigger("Claim");
        if (action == "joker") animator->SetBool("Joker", true);
        if (action == "unjoker") animator->SetBool("Joker", false);
        Frames(s.frames);
        EXPECT_EQ(animator->CurrentState(), s.state) << "after " << action;
    }
    // The table claims once, so each event is heard once: "start" from time 0 of the clip and
    // "done:card" from its end.
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"start", "done:card"}));
}

TEST_F(AnimatorTest, PlayJumpsByNameAndHooksRunOnEnterAndExit) {
    std::vector<std::string> log;
    animator->AddStateHook("Joker", std::make_unique<Hook>(&log));
    animator->Play("Claim", 0.5f);
    EXPECT_EQ(animator->CurrentState(), "Claim");
    // No update has run since Play, so the scale of 3 shows that Play poses the node itself.
    EXPECT_FLOAT_EQ(node->LocalScale().x, 3);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    Frames(3); // 0.6 of the clip at double speed passes its end
    // Starting half-way skipped the event at 0.
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"done:card"}));

    animator->SetBool("Joker", true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Joker"}));
    // Leaving through Play runs the exit hook just as a transition would, and before Play returns.
    // The hook clears Joker, as the check of GetBool below confirms.
    animator->Play("Idle");
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Joker", "exit:Joker"}));
    EXPECT_FALSE(animator->GetBool("Joker"));

    test::LogCapture capture;
    // An unknown name leaves the current state alone and is reported in the log with that name.
    animator->Play("Nowhere");
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(capture.Contains("Nowhere"));
}

// Covers both ways of switching off, through the node and through the component. Without keeping,
// the animator returns to the default state and Streak falls from 5 to 0; with it, both survive.
// No update runs in between, so a transition can't be what changed the state.
TEST_F(AnimatorTest, ReEnablingStartsOverUnlessItKeepsItsState) {
    for (bool keep : {false, true}) {
        animator->SetKeepStateOnDisable(keep);
        animator->SetInteger("Streak", 5);
        animator->Play("Claim");
        node->SetActive(false);
        node->SetActive(true);
        EXPECT_EQ(animator->CurrentState(), keep ? "Claim" : "Idle") << keep;
        EXPECT_EQ(animator->GetInteger("Streak"), keep ? 5 : 0) << keep;
        animator->SetEnabled(false);
        animator->SetEnabled(true);
        EXPECT_EQ(animator->CurrentState(), keep ? "Claim" : "Idle") << keep;
    }
}

TEST_F(AnimatorTest, AnEventHandlerMayDestroyTheAnimatedNode) {
    struct Killer : engine::Component {
        // Destroys the node that owns both this component and the animator while the animator is
        // still delivering the event.
        void Kill(const std::string&) { GetNode()->Destroy(); }
    };
    auto* killer = node->AddComponent<Killer>();
    animator->Events().Set("ClaimDone", {killer, &Killer::Kill});
    animator->SetTrigger("Claim");
    // The claim ends after about six frames, so the remaining ones also check that the scene
    // updates on without the node.
    Frames(10);
    // The destroyed node is still asked for Alive here, so this check has to stay ahead of the
    // graveyard flush.
    EXPECT_FALSE(node->Alive());
    engine::Graveyard::Flush();
}

TEST(Animator, AHandlerThatMovesOnStopsTheRestOfTheStepsEvents) {
    engine::Scene scene;
    Node* node = scene.Root()->CreateChild("Totem");
    auto* animator = node->AddComponent<Animator>();
    // No default state is named, and the animator starts in Spin, the first one listed. Rest has
    // no clip, which is allowed.
    animator->SetController(Controller(R"({
        "Clips": [{"Name": "spin", "Length": 1, "Events": [{"Time": 0.2, "Name": "A"}, {"Time": 0.4, "Name": "B"}]}],
        "States": [{"Name": "Spin", "Clip": "spin"}, {"Name": "Rest"}]})"));
    struct Owner : engine::Component {
        std::vector<std::string> heard;
        void A(const std::string&) {
            heard.push_back("A");
            // Calls back into the animator during its own update. B at 0.4 also lies within the
            // 0.5 s step, but it belongs to the state just left and must not be heard.
            GetNode()->GetComponent<Animator>()->Play("Rest");
        }
        void B(const std::string&) { heard.push_back("B"); }
    };
    auto* owner = node->AddComponent<Owner>();
    animator->Events().Set("A", {owner, &Owner::A});
    animator->Events().Set("B", {owner, &Owner::B});
    scene.Update(0.5f); // one long frame passes both events
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"A"}));
    EXPECT_EQ(animator->CurrentState(), "Rest");
}

TEST(AnimatorController, BrokenControllersAreRefused) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Each row breaks one rule: no states, an unknown clip, an unknown target state, a transition
    // with nothing to set it off, and a mode that does not fit the parameter's type (If on an
    // Int).
    for (const Case& c : {
             Case{R"({"States": []})", "at least one state"},
             Case{R"({"States": [{"Name": "A", "Clip": "missing"}]})", "no clip"},
             Case{R"({"States": [{"Name": "A"}], "Transitions": [{"From": "A", "To": "B", "ExitTime": 1}]})",
                  "no state \"B\""},
             Case{R"({"States": [{"Name": "A"}], "Transitions": [{"To": "A"}]})", "condition or an exit time"},
             Case{R"({"Parameters": [{"Name": "N", "Type": "Int"}], "States": [{"Name": "A"}],
                     "Transitions": [{"To": "A", "Conditions": [{"Parameter": "N", "Mode": "If"}]}]})",
                  "does not suit"},
         }) {
        // A fresh reader for each row, so that a message from an earlier row can't satisfy a later
        // check.
        engine::json::Reader reader("broken_animator");
        EXPECT_FALSE(Controller(c.text, &reader)) << c.text;
        EXPECT_NE(reader.ErrorText().find(c.fragment), std::string::npos) << reader.ErrorText();
    }
}

} // namespace
