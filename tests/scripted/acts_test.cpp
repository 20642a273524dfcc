// The act engine: building, time scales, the life of one run, the scripts of a map and the
// composite kinds.
#include <gtest/gtest.h>

#include <stdexcept>

#include "acts_fixture.h"
#include "core/game.h"
#include "economy/coins_manager.h"
#include "economy/timestamps_manager.h"
#include "quests/upgrades_manager.h"
#include "scripted/acts/acts_dictionary.h"
#include "scripted/acts/composite_acts.h"
#include "support/log_capture.h"

namespace test {
namespace {

using peaks::Act;
using peaks::ActType;
using peaks::TimestampId;

// Setting a timestamp finishes inside Start, so tests use this record wherever they need a step
// that takes no frames. Has can then tell whether the step ran.
constexpr const char* kSetIntro = R"({"Type": "SetTimestamp", "Id": "IntroCartoon", "Value": "5"})";

bool Has(TimestampId id) {
    return peaks::Game::Timestamps().Has(id);
}

// Counts log lines, not occurrences: a line that holds the fragment twice adds one. The match is a
// plain substring, so a test must pick words that no other message contains.
int Count(const LogCapture& log, const std::string& fragment) {
    int count = 0;
    for (const std::string& line : log.Lines())
        if (line.find(fragment) != std::string::npos) ++count;
    return count;
}

using ActsEngineTest = ActsTest;

// Two different failures are told apart here. A name that cannot be read throws
// std::invalid_argument, while a kind that reads well but cannot be built throws
// std::runtime_error with its own message.
TEST_F(ActsEngineTest, KindsAreReadByNameOrNumberAndTheUnbuiltOnesAreRefused) {
    EXPECT_EQ(Build(R"({"Type": "Log"})")->Type(), ActType::Log);
    EXPECT_EQ(Build(R"({"Type": "27"})")->Type(), ActType::MoveTo);
    EXPECT_THROW(Build(R"({"Type": "log"})"), std::invalid_argument) << "names are case-sensitive";
    // These pass the reading of the type and fail in the factory. The number 99 shows that a
    // number is not checked against the known kinds until then, and the message repeats the type
    // as the record wrote it.
    const struct {
        const char* json;
        const char* message;
    } refused[] = {{R"({"Type": "OpenSalePopup"})", "Unknown act type OpenSalePopup"},
                   {R"({"Type": "None"})", "Unknown act type None"},
                   {R"({"Type": "99"})", "Unknown act type 99"}};
    for (const auto& kind : refused) {
        // EXPECT_THROW could not compare the message, hence the explicit try. ADD_FAILURE covers
        // the case where nothing is thrown. std::invalid_argument is not a std::runtime_error, so
        // it would pass this catch by and fail the test as well.
        try {
            Build(kind.json);
            ADD_FAILURE() << kind.json << " was built";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), kind.message);
        }
    }
    // A bare act has no condition and no time scale of its own.
    auto bare = peaks::ActsFactory::Create(ActType::Queue);
    EXPECT_TRUE(bare->Enabled());
    EXPECT_EQ(bare->TimeScale, 0);
}

TEST_F(ActsEngineTest, TimeScalesMultiplyDownTheTreeWithAFloorAtEachStep) {
    peaks::ActsDictionary acts;
    // The wait gets 2 from the list, 0.5 from its script, nothing from the queue, which sets no
    // scale, and its own 3: 2 * 0.5 * 3 = 3. The script "tiny" comes to 2 * 0.001 = 0.002, which
    // the floor raises to 0.01.
    acts.Init(R"({"TimeScale": 2, "List": [
        {"Name": "scene", "TimeScale": 0.5, "Act": {"Type": "Queue", "Children": [
            {"Type": "Wait", "Duration": 1, "TimeScale": 3}]}},
        {"Name": "tiny", "Act": {"Type": "Log", "TimeScale": 0.001}}]})");
    // The cast is unchecked, so it holds only as long as the script "scene" has a Queue at its
    // root.
    auto* scene = static_cast<peaks::ActQueue*>(acts.Find("scene"));
    EXPECT_FLOAT_EQ(scene->Children[0]->TimeScale, 3);
    EXPECT_FLOAT_EQ(acts.Find("tiny")->TimeScale, 0.01f);
    EXPECT_FLOAT_EQ(Build(R"({"Type": "Log", "TimeScale": 0.001})")->TimeScale, 0.001f)
        << "outside a dictionary nothing multiplies it";
}

// The callback belongs to one run: the first completion uses it up, and Stop drops it. Later calls
// on the same act therefore find nothing to call until Start hands over a new one.
TEST_F(ActsEngineTest, ARunCompletesOnceAndAStopOrAnIdleCancelEndsItSilently) {
    auto queue = Build(std::string(R"({"Type": "Queue", "Children": [)") + kSetIntro + "," + kSetIntro + "]}");
    queue->Start(Counter());
    EXPECT_EQ(completed_, 1) << "immediate steps end the queue before Start returns";
    EXPECT_FALSE(queue->Playing());
    EXPECT_TRUE(queue->Started());
    // The queue has already ended, so this extra completion must leave the count at 1.
    queue->Complete();
    EXPECT_EQ(completed_, 1);

    auto wait = Build(R"({"Type": "Wait", "Duration": 1})");
    wait->Start(Counter());
    // Complete ends the wait from outside, with no frame run, and takes the count from 1 to 2.
    wait->Complete();
    wait->Complete();
    EXPECT_EQ(completed_, 2) << "a second completion of one run finds no callback";
    wait->Start(Counter());
    wait->Stop();
    // Two seconds outlast the one-second wait, so a tween that survived Stop would have raised the
    // count by now.
    Run(2);
    EXPECT_EQ(completed_, 2) << "the stopped wait's tween is gone";
    // The act is idle by now. Both calls must be harmless then, since a caller may end an act
    // without asking first whether it plays.
    wait->Stop();
    wait->Cancel();
    EXPECT_FALSE(wait->Playing());
}

TEST_F(ActsEngineTest, TheDictionaryStartsByNameWhateverTheRootsConditionAndRefusesATwin) {
    peaks::ActsDictionary acts;
    acts.Init(R"({"List": [{"Name": "intro", "Act": {"Type": "SetTimestamp", "Id": "IntroCartoon",
        "Access": {"Type": "False"}}}]})");
    // Whoever starts a script by name may be waiting for its end, so a missing name must still
    // call back, or the caller would wait forever.
    acts.Start("missing", Counter());
    EXPECT_EQ(completed_, 1) << "an unknown script completes at once";
    acts.Start("intro", Counter());
    EXPECT_EQ(completed_, 2);
    EXPECT_TRUE(Has(TimestampId::IntroCartoon)) << "the root's own condition is not asked";
    acts.Cancel();
    EXPECT_EQ(acts.Count(), 1u) << "cancelling idle scripts changes nothing";

    // The skip: what plays is cancelled, and what it had not reached is applied.
    acts.Init(R"({"List": [{"Name": "scene", "Act": {"Type": "Queue", "Children": [{"Type": "Wait", "Duration": 5},
        {"Type": "SetUpgradeStage", "Id": "1802", "Value": "3"}]}},
        {"Name": "idle", "Act": {"Type": "SetUpgradeStage", "Id": "1803", "Value": "1"}}]})");
    // The five-second wait is running when Cancel comes. It is cut short, and the stage step
    // behind it is applied, which puts upgrade 1802 at 3 without the script's callback.
    acts.Start("scene", Counter());
    acts.Cancel();
    EXPECT_EQ(peaks::Game::Upgrades().GetStage(1802), 3);
    EXPECT_EQ(peaks::Game::Upgrades().GetStage(1803), 0) << "a script that is not playing is left alone";
    acts.Start("scene", Counter());
    acts.Stop("scene");
    // Six seconds are longer than the wait of five, so a run that was still alive would complete
    // within them and push the count past 2.
    Run(6);
    EXPECT_EQ(completed_, 2) << "neither the cancelled nor the stopped run completes";

    // The name "intro" is still taken from the first Init, which shows that Init adds to the
    // scripts already held instead of replacing them. The entry after the twin is not reached.
    EXPECT_THROW(acts.Init(R"({"List": [{"Name": "intro", "Act": {"Type": "Log"}},
        {"Name": "later", "Act": {"Type": "Log"}}]})"),
                 std::invalid_argument);
    EXPECT_FALSE(acts.Has("later")) << "reading stops at the twin";
}

// Composites ---------------------------------------------------------------------------------

using CompositeActsTest = ActsTest;

// If conditions were read when the queue is built or started, the second step would be skipped,
// because IntroCartoon is not set until the first step has run.
TEST_F(CompositeActsTest, AQueueAsksEachConditionWhenItGetsThere) {
    auto queue = Build(R"({"Type": "Queue", "Children": [
        {"Type": "SetTimestamp", "Id": "IntroCartoon"},
        {"Type": "SetTimestamp", "Id": "Au19FirstVisit", "Access": {"Type": "HasTimestamp", "Id": "IntroCartoon"}}]})");
    queue->Start(Counter());
    EXPECT_TRUE(Has(TimestampId::Au19FirstVisit)) << "the first step made the second one's condition true";
    auto disabled = Build(R"({"Type": "Queue", "Children": [{"Type": "Wait", "Duration": 1,
        "Access": {"Type": "False"}}]})");
    // With its single step disabled the queue has nothing to wait for and completes inside Start,
    // so the count reaches 2 without a frame.
    disabled->Start(Counter());
    EXPECT_EQ(completed_, 2);
}

// A loop whose steps all end at once used to go round inside its own calls until the stack gave
// out. Now each pass that never waited hands the next one to the next frame.
TEST_F(CompositeActsTest, ALoopThatNeverWaitsGoesRoundOncePerFrame) {
    LogCapture log;
    auto loop = Build(R"({"Type": "QueueLoop", "Children": [{"Type": "Log", "Value": "tick"},
        {"Type": "Log", "Value": "tock", "Access": {"Type": "False"}}]})");
    // The first pass runs inside Start and logs once. Three frames then give one pass each, 1 + 3
    // = 4. The disabled step is passed over in each pass and does not stop the loop.
    loop->Start(Counter());
    EXPECT_EQ(Count(log, "tick"), 1);
    Run(3.0f / 60);
    EXPECT_EQ(Count(log, "tick"), 4);
    EXPECT_EQ(Count(log, "tock"), 0);
    loop->Stop();
    Run(0.5f);
    EXPECT_EQ(Count(log, "tick"), 4);
    EXPECT_EQ(completed_, 0);

    // A step that waits keeps the circle in its own time; a condition turning false ends it.
    auto waiting = Build(R"({"Type": "QueueLoop", "Children": [{"Type": "Wait", "Duration": 1,
        "Access": {"Type": "NotHasTimestamp", "Id": "IntroCartoon"}}]})");
    waiting->Start(Counter());
    // Passes end at 1 s and 2 s, so after 2.5 s the third wait is half way through.
    Run(2.5f);
    EXPECT_TRUE(waiting->Playing());
    // The timestamp turns the condition of the loop's only step false. The next 1.2 s take the
    // clock to 3.7 s, past the end of the third wait at 3 s, and with no enabled step left the
    // loop completes.
    peaks::Game::Timestamps().Set(TimestampId::IntroCartoon);
    Run(1.2f);
    EXPECT_EQ(completed_, 1);
}

TEST_F(CompositeActsTest, TogetherWaitsForItsSlowestEnabledChild) {
    auto together = Build(std::string(R"({"Type": "Together", "Children": [{"Type": "Log"}, )") + kSetIntro +
                          R"(, {"Type": "Wait", "Duration": 2}, {"Type": "Wait", "Duration": 9,
        "Access": {"Type": "False"}}]})");
    together->Start(Counter());
    // The log and the timestamp end at once and the nine-second wait is disabled, so the
    // two-second wait alone decides the end: not yet at 1.9 s, done at 2.1 s.
    Run(1.9f);
    EXPECT_EQ(completed_, 0);
    Run(0.2f);
    EXPECT_EQ(completed_, 1);
    auto none = Build(R"({"Type": "Together", "Children": [{"Type": "Log", "Access": {"Type": "False"}}]})");
    // No child is enabled, so none will report an end. The act has to complete by itself, and does
    // so within Start.
    none->Start(Counter());
    EXPECT_EQ(completed_, 2);
}

// One mass among the children is enough to switch from picking by index to picking by mass. A pick
// that finds no candidate still completes, so a surrounding script goes on.
TEST_F(CompositeActsTest, RandomKindsPickByMassOrIndexAndEndWhenNothingMayRun) {
    LogCapture log;
    // Masses decide; a child of mass 0 never runs.
    auto weighted = Build(R"({"Type": "RandomOne", "Children": [{"Type": "Log", "Value": "light"},
        {"Type": "Log", "Value": "heavy", "Mass": 5}]})");
    // The first child has no mass and so weighs 0 against 5. Twenty starts make a chance pick of
    // it very unlikely to go unnoticed.
    for (int k = 0; k < 20; ++k) weighted->Start(Counter());
    EXPECT_EQ(Count(log, "heavy"), 20);
    // Without masses the random one picks among all children, disabled ones too.
    auto blind = Build(R"({"Type": "RandomOne", "Children": [{"Type": "Log", "Value": "blind",
        "Access": {"Type": "False"}}]})");
    blind->Start(Counter());
    EXPECT_EQ(Count(log, "blind"), 1);
    // The random enabled one with masses looks only at enabled children with a mass.
    auto massless = Build(R"({"Type": "RandomEnabled", "Children": [{"Type": "Log", "Value": "free"},
        {"Type": "Log", "Value": "locked", "Mass": 3, "Access": {"Type": "False"}}]})");
    // The only child with a mass is disabled and the enabled one has none, so there is no
    // candidate: neither logs, yet the act completes.
    massless->Start(Counter());
    EXPECT_EQ(Count(log, "free") + Count(log, "locked"), 0);
    auto first = Build(R"({"Type": "RandomEnabled", "Children": [{"Type": "Log", "Value": "off",
        "Access": {"Type": "False"}}, {"Type": "Log", "Value": "on"}]})");
    for (int k = 0; k < 10; ++k) first->Start(Counter());
    EXPECT_EQ(Count(log, "on"), 10);
    // Each start completed once, including the one that ran nothing: 20 + 1 + 1 + 10 = 32.
    EXPECT_EQ(completed_, 32);
}

// The skip of a scene: done steps stay done, the running one stops, those not reached apply
// their lasting effects, and the scene's own completion never comes.
TEST_F(CompositeActsTest, CancellingAQueueStopsTheRunningStepAndAppliesTheRest) {
    auto queue = Build(R"({"Type": "Queue", "Children": [
        {"Type": "SetTimestamp", "Id": "IntroCartoon"},
        {"Type": "Wait", "Duration": 5},
        {"Type": "Queue", "Children": [{"Type": "SetUpgradeStage", "Id": "1801", "Value": "2"}]},
        {"Type": "SetTimestamp", "Id": "Au19FirstVisit", "Access": {"Type": "False"}}]})");
    queue->Start(Counter());
    // The first step has already set this timestamp. Removing it makes a second application
    // visible: if Cancel ran finished steps again, it would be back.
    peaks::Game::Timestamps().Remove(TimestampId::IntroCartoon);
    queue->Cancel();
    EXPECT_FALSE(queue->Playing());
    EXPECT_EQ(peaks::Game::Upgrades().GetStage(1801), 2) << "the sub-queue not reached is applied";
    EXPECT_FALSE(Has(TimestampId::IntroCartoon)) << "a finished step is not applied again";
    EXPECT_FALSE(Has(TimestampId::Au19FirstVisit)) << "a disabled step is left alone";
    Run(6);
    EXPECT_EQ(completed_, 0);

    // A scene skipped twice before it ran applies each effect once; a reset arms it again.
    auto reward = Build(R"({"Type": "Queue", "Children": [{"Type": "OpenRewardPopup",
        "Reward": {"Items": [{"Type": "Coins", "Count": 40}]}}]})");
    const int32_t coins = peaks::Game::Coins().Count();
    // The queue was not started, so its one step counts as not reached and Cancel grants the 40
    // coins. The second Cancel finds that already done; after Reset the next one grants another
    // 40, 80 in all.
    reward->Cancel();
    reward->Cancel();
    EXPECT_EQ(peaks::Game::Coins().Count(), coins + 40);
    reward->Reset();
    reward->Cancel();
    EXPECT_EQ(peaks::Game::Coins().Count(), coins + 80);
}

TEST_F(CompositeActsTest, FirstEnabledRunsAndCancelsOnlyTheFirstEnabledChild) {
    auto first = Build(R"({"Type": "FirstEnabled", "Children": [
        {"Type": "SetTimestamp", "Id": "IntroCartoon", "Access": {"Type": "False"}},
        {"Type": "SetUpgradeStage", "Id": "7", "Value": "1"},
        {"Type": "SetTimestamp", "Id": "Au19FirstVisit"}]})");
    // Cancelled without a start, the act applies the child it would have run: the first is
    // disabled, so the second is applied and the third is left out.
    first->Cancel();
    EXPECT_EQ(peaks::Game::Upgrades().GetStage(7), 1);
    EXPECT_FALSE(Has(TimestampId::Au19FirstVisit));
    // Cancel has used up the act, so Reset arms it again before Start.
    first->Reset();
    first->Start(Counter());
    EXPECT_EQ(completed_, 1);
    EXPECT_FALSE(Has(TimestampId::Au19FirstVisit)) << "exactly one child runs";
}

// Completions arrive re-entrantly: an owner may clear and refill its queue inside that queue's
// completion, as the quest effects do, and start it again there.
TEST_F(CompositeActsTest, AQueueCanBeClearedAndRestartedInsideItsOwnCompletion) {
    auto queue = peaks::ActsFactory::Create<peaks::ActQueue>(ActType::Queue);
    int runs = 0;
    // The callback binds an object and a method, which is why the counter is an engine::Object
    // here and not a lambda. Being local to the test, it may also call the fixture's protected
    // Record.
    struct Owner : engine::Object {
        std::shared_ptr<peaks::ActQueue> queue;
        int* runs = nullptr;
        void OnComplete() {
            // Ends the circle: the third completion only counts, and the queue is left idle.
            if (++*runs > 2) return;
            // This runs while the completion of the queue's last step is still on the call stack,
            // so the queue must not touch its old steps once the callback returns. Reset comes
            // after the refill and before Start, so that the new steps run from the beginning.
            queue->Clear();
            queue->Add(peaks::ActsFactory::Create(ActsTest::Record(R"({"Type": "Wait", "Duration": 0.5})")));
            queue->Add(peaks::ActsFactory::Create(ActsTest::Record(kSetIntro)));
            queue->Reset();
            queue->Start({this, &Owner::OnComplete});
        }
    } owner;
    owner.queue = queue;
    owner.runs = &runs;
    queue->Add(Build(kSetIntro));
    // The single immediate step ends within Start, so the owner has refilled and restarted the
    // queue before this returns. Each later round takes half a second, which the runs of 0.6 s
    // cover.
    queue->Start({&owner, &Owner::OnComplete});
    EXPECT_EQ(runs, 1);
    Run(0.6f);
    EXPECT_EQ(runs, 2);
    Run(0.6f);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(queue->Playing());
}

// A script called while it runs starts over; what its earlier run still had going must not
// move the new run along when it ends.
TEST_F(CompositeActsTest, AQueueStartedAgainWhilePlayingBeginsAfresh) {
    auto queue = Build(R"({"Type": "Queue", "Children": [{"Type": "Wait", "Duration": 1},
        {"Type": "Wait", "Duration": 1}, {"Type": "SetTimestamp", "Id": "IntroCartoon"}]})");
    queue->Start(Counter());
    Run(1.5f); // the second wait runs
    // At 1.5 s the old second wait has half a second left and would end at 2 s. The new run's
    // waits end at 2.5 s and 3.5 s, so at 2.7 s the timestamp must still be missing and at 3.7 s
    // it must be there.
    queue->Start(Counter());
    Run(1.2f);
    EXPECT_FALSE(Has(TimestampId::IntroCartoon)) << "the earlier run's wait does not advance the new one";
    Run(1.0f);
    EXPECT_TRUE(Has(TimestampId::IntroCartoon));
    // Only the second run reports its end; starting again dropped the callback of the first.
    EXPECT_EQ(completed_, 1);
}

TEST_F(CompositeActsTest, WaitAndLogReadTheirValues) {
    LogCapture log;
    auto wait = Build(R"({"Type": "Wait", "Value": "2", "TimeScale": 1.5})");
    wait->Start(Counter());
    // Value gives the seconds when there is no Duration: 2 * 1.5 = 3 s, so the wait still runs at
    // 2.9 s and is over at 3.2 s.
    Run(2.9f);
    EXPECT_EQ(completed_, 0);
    Run(0.3f);
    EXPECT_EQ(completed_, 1) << "Value seconds times the time scale";
    // A Value that is no number is refused while building, before the act can be started.
    EXPECT_THROW(Build(R"({"Type": "Wait", "Value": "soon"})"), std::invalid_argument);
    // The temporary pointer is enough here because the act ends inside Start. A step that takes
    // frames has to be held by its owner until it is done.
    Build(R"({"Type": "Log", "Value": "hello there"})")->Start(Counter());
    EXPECT_TRUE(log.Contains("hello there"));
    // There is no map to look the script up in, so the call logs that and completes, and a scene
    // with a wrong id goes on.
    Build(R"({"Type": "CallAct", "Id": "nowhere"})")->Start(Counter());
    EXPECT_TRUE(log.Contains("Cant find act nowhere"));
    EXPECT_EQ(completed_, 3);
}

} // namespace
} // namespace test
