/*
 * Runs the statistics client against a fake gateway and real files in the test's folder. Events
 * enter queues by priority, an attempt to send moves them into a batch, and the batch stays in a
 * send buffer with its own file until the gateway answers 200. The connection and its buffers are
 * static, so a test sets them up with Init or Connect before it sends, and a second Init or a new
 * client plays the part of a restart. Time moves only through SetNow or advanced frames, and
 * PollUntilIdle has to run before a test looks at what the gateway received.
 */
#include <gtest/gtest.h>

#include "content/server/json_connection.h"
#include "content/server/response_models.h"
#include "content/statistics/android_system_info.h"
#include "content/statistics/kiv_event.h"
#include "content/statistics/kiv_events_queue.h"
#include "content/statistics/kiv_statistics.h"
#include "content/statistics/send_buffers.h"
#include "content/statistics/solitaire_statistics.h"
#include "content/statistics/statistics_fixture.h"
#include "content/statistics/statistics_server_connection.h"
#include "core/game.h"
#include "core/server_time.h"
#include "engine/system/frame_time.h"
#include "support/log_capture.h"
#include "tween/kiv_tween.h"

namespace {

using peaks::KivEvent;
using peaks::KivEventsQueues;
using peaks::KivStatistics;
using peaks::SendBuffer;
using peaks::StatisticsServerConnection;
namespace json = engine::json;

// Lists a queue from oldest to newest. The cast is there only to reach GetQueue from a const
// reference; nothing in the queues is changed.
std::vector<std::string> Names(const KivEventsQueues& queues, int priority) {
    std::vector<std::string> names;
    for (const KivEvent* e : const_cast<KivEventsQueues&>(queues).GetQueue(priority).Queue()) {
        names.push_back(e->Name);
    }
    return names;
}

// The events of a batch body, as (event, params) objects.
const json::array& BatchEntries(const json::object& body) {
    return body.at("params").as_array().at(0).as_array();
}

class GatewayTest : public test::StatisticsTest {
protected:
    void Connect(const std::string& url) { StatisticsServerConnection::Init({url}); }
    // A client with its queues read from the data folder, as at a start.
    std::unique_ptr<KivStatistics> StartClient(const std::string& uid = "42") {
        // The client is given a fixture member, which outlives any client that is local to a test
        // body.
        auto client = std::make_unique<KivStatistics>(solitaire_);
        client->Init(uid);
        return client;
    }

    peaks::SolitaireStatistics solitaire_;
};

TEST_F(GatewayTest, FullQueueKeepsOneOverItsLimitAndDropsTheOldest) {
    KivEventsQueues queues;
    // The limit of this queue is 10. e0 to e10 make 11 entries, which is still accepted; e11 then
    // pushes out e0, so 11 remain.
    for (int i = 0; i < 12; ++i) queues.Enqueue("e" + std::to_string(i), 1);
    const auto names = Names(queues, 1);
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names.front(), "e1");
    EXPECT_EQ(names.back(), "e11");
    // Priorities without a queue of their own, such as 0 and 7, share queue 3 instead of failing.
    EXPECT_EQ(&queues.GetQueue(0), &queues.GetQueue(3));
    EXPECT_EQ(&queues.GetQueue(7), &queues.GetQueue(3));
}

TEST_F(GatewayTest, DequeueTakesHigherPrioritiesFirstAndOldestFirst) {
    KivEventsQueues queues;
    for (int i = 0; i < 35; ++i) queues.Enqueue("low" + std::to_string(i), 3);
    for (int i = 0; i < 5; ++i) queues.Enqueue("high" + std::to_string(i), 1);
    // One batch takes at most 30 of the 40 events: the 5 high ones, then low0 to low24. The other
    // 10 stay queued, beginning with low25.
    auto sequence = queues.Dequeue(KivStatistics::SendingEventsMaxCount);
    std::vector<std::string> taken;
    // Next takes an event out of its queue and gives null at the end. The taker has to Kill it,
    // and reads the name first because a killed event may be reused.
    while (KivEvent* e = sequence.Next()) {
        taken.push_back(e->Name);
        e->Kill();
    }
    ASSERT_EQ(taken.size(), 30u);
    EXPECT_EQ(taken[0], "high0");
    EXPECT_EQ(taken[4], "high4");
    EXPECT_EQ(taken[5], "low0");
    EXPECT_EQ(taken[29], "low24");
    EXPECT_EQ(queues.Count(), 10u);
    EXPECT_EQ(Names(queues, 3).front(), "low25");
}

TEST_F(GatewayTest, QueueFileComesBackInOrderWithTheDefaultMethodAndIsWrittenAgain) {
    {
        KivEventsQueues queues;
        // Enqueue returns the event that is already in the queue, so parameters can still be added
        // until it is saved or sent.
        queues.Enqueue("First", 2)->Set("count", 4.5f);
        KivEvent* user = queues.Enqueue("", 2);
        user->SetMethod(peaks::KivEventsMethods::User_save);
        user->Set("device", "desk");
        queues.Save();
    }
    // Floats travel with two decimals; the method is not stored.
    EXPECT_EQ(ReadFile("stat_events_2.json"), R"({"0":{"First":{"count":4.50}},"1":{"":{"device":"desk"}}})");

    // A second set of queues stands for the next start: it knows only what the files tell it.
    KivEventsQueues restarted;
    restarted.ReadFromFiles();
    const auto& queue = restarted.GetQueue(2).Queue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0]->Name, "First");
    // This event was saved with User_save. The file holds only names and parameters, so it returns
    // with the batch method.
    EXPECT_EQ(queue[1]->RPCMethod, peaks::KivEventsMethods::EventNew_batch);
    // Reading leaves the queue marked as not saved, so the Save below really writes the file
    // again.
    EXPECT_FALSE(restarted.GetQueue(2).Saved());
    // Read back, a float is a number like any other: written again in its shortest form.
    EXPECT_EQ(peaks::WriteGatewayJson(queue[0]->Params), R"({"count":4.5})");
    restarted.Save();
    EXPECT_EQ(ReadFile("stat_events_2.json"), R"({"0":{"First":{"count":4.5}},"1":{"":{"device":"desk"}}})");
}

// A batch kept in a send buffer: its fresh float has two decimals in the file, and once read
// back at the next start, the shortest form, in the file and in what is sent. Other numbers never
// gain decimals.
TEST_F(GatewayTest, BufferedNumbersKeepTheirFormAfterARestart) {
    // The buffer file is named after the clock, so the time is fixed to know the name in advance.
    SetNow(kStartTime);
    StatisticsServerConnection::Init({""});
    KivEvent* spend = KivEvent::Create("SpendOKs");
    spend->Set("count", 4.5f);
    spend->Set("id", int32_t{5});
    StatisticsServerConnection::SendBuffers().Add(json::object{{"params", json::array{spend->Params}}});
    // Killed only after its parameters have gone into the batch, as Kill gives the event back to
    // the pool.
    spend->Kill();
    const std::string file = "sendbuffer" + std::to_string(kStartTime);
    EXPECT_EQ(ReadFile(file), R"({"params":[{"count":4.50,"id":5}]})");
    // A second Init reads the buffer files again, as a new start would.
    StatisticsServerConnection::Init({""});
    const auto& read = StatisticsServerConnection::SendBuffers().SendBuffers()[0];
    EXPECT_EQ(peaks::WriteGatewayJson(read.Data), R"({"params":[{"count":4.5,"id":5}]})");
    // The same data also goes through a request, to show that the body sent has the same number
    // form as the file.
    peaks::JsonRequest put;
    put.Method = "PUT";
    put.Params = read.Data;
    EXPECT_EQ(peaks::JSONConnection::CreateWebRequest("http://gateway", "", put).body,
              R"({"params":[{"count":4.5,"id":5}]})");
}

TEST_F(GatewayTest, NumbersHaveTwoDecimalsAndNeverAnExponent) {
    KivEvent* e = KivEvent::Create("Numbers");
    e->Set("half", 4.5f);
    e->Set("tiny", 0.35f);
    // The nearest float to 1e20 is really 100000002004087734272. The expected text has a 1 and
    // twenty zeros, so it follows the shortest digits of the float and not its exact value.
    e->Set("huge", 1e20f);
    e->Set("int", int32_t{7});
    e->Set("long", int64_t{1'800'000'000'123});
    EXPECT_EQ(peaks::WriteGatewayJson(e->Params),
              R"({"half":4.50,"tiny":0.35,"huge":100000000000000000000.00,"int":7,"long":1800000000123})");
    // A parameter can be set only once per event: a second value for the same key throws instead
    // of replacing the first.
    EXPECT_THROW(e->Set("int", int32_t{8}), std::invalid_argument);
    e->Kill();
}

TEST_F(GatewayTest, EventsArePooledUpToTheLimit) {
    // The pool is static and may hold events from earlier tests, so the count has to start from
    // zero.
    KivEvent::ClearPool();
    std::vector<KivEvent*> events;
    // Five more than the pool can hold are alive together. When all are killed, the pool stops at
    // its limit and does not take the last five.
    for (size_t i = 0; i < KivEvent::PoolMaxCount + 5; ++i) events.push_back(KivEvent::Create("e"));
    for (KivEvent* e : events) e->Kill();
    EXPECT_EQ(KivEvent::PoolCount(), KivEvent::PoolMaxCount);
    // A reused event must look new: no parameters and the default method, whatever its former use.
    KivEvent* reused = KivEvent::Create("again");
    EXPECT_TRUE(reused->Params.empty());
    EXPECT_EQ(reused->RPCMethod, peaks::KivEventsMethods::EventNew_batch);
    reused->Kill();
}

TEST_F(GatewayTest, SendsTenEventsAtOnceButFewerOnlyEveryThirtySeconds) {
    test::FakeGateway gateway;
    Connect(gateway.Url());
    auto client = StartClient();
    client->AddEventFocusReturn();
    client->TrySend(); // the first attempt sends at once
    test::PollUntilIdle();
    ASSERT_EQ(gateway.Bodies().size(), 1u);

    // Five seconds after the last batch, nine events have to wait. The tenth reaches the full
    // count and lets them go at once.
    SetNow(kStartTime + 5);
    for (int i = 0; i < 9; ++i) client->AddEventFocusReturn();
    client->TrySend();
    EXPECT_EQ(client->Events.Count(), 9u);
    client->AddEventFocusReturn();
    client->TrySend();
    // The queue is empty as soon as the batch is made, before any answer comes. From then on the
    // send buffer is what keeps the events.
    EXPECT_EQ(client->Events.Count(), 0u);

    SetNow(kStartTime + 10);
    for (int i = 0; i < 9; ++i) client->AddEventFocusReturn();
    // The wait counts from the last batch, sent at +5, and not from when the events were added:
    // +34 is 29 seconds later and too early, +35 is exactly 30 and enough.
    SetNow(kStartTime + 34);
    client->TrySend();
    EXPECT_EQ(client->Events.Count(), 9u);
    SetNow(kStartTime + 35);
    client->TrySend();
    EXPECT_EQ(client->Events.Count(), 0u);
    test::PollUntilIdle();
    EXPECT_EQ(gateway.Bodies().size(), 3u);
}

TEST_F(GatewayTest, TimerTriesEveryThirtySecondsOfTweenTime) {
    test::FakeGateway gateway;
    Connect(gateway.Url());
    // Frame time is shared by all tests, so it is reset before the client starts its timer.
    engine::FrameTime::Reset();
    auto client = StartClient();
    client->AddEventFocusReturn();
    auto frame = [](float seconds) {
        // Twenty steps of 0.05 make one second, so 29.5 seconds are 590 frames.
        for (int step = 0; step < static_cast<int>(seconds * 20); ++step) {
            engine::FrameTime::Advance(0.05f); // the longest frame the tweens count in full
            peaks::KivTween::Update();
        }
    };
    // The timer is still half a second short of its first try. One more second takes it past 30,
    // and the event leaves.
    frame(29.5f);
    EXPECT_EQ(client->Events.Count(), 1u);
    frame(1.0f);
    EXPECT_EQ(client->Events.Count(), 0u);
    client->AddEventFocusReturn();
    // The timer runs on tween time, while the wait between small batches runs on the clock.
    // Without moving the clock too, the second try would still hold back a single event.
    SetNow(kStartTime + 30);
    // Tween time is now 59.5 seconds, just before the second try at 60; the next 1.5 seconds pass
    // it.
    frame(29.0f);
    EXPECT_EQ(client->Events.Count(), 1u);
    frame(1.5f);
    EXPECT_EQ(client->Events.Count(), 0u);
    client.reset(); // its timer goes with it
    // Two more periods go by, in which a timer left behind would call into the destroyed client.
    frame(60.0f);
}

TEST_F(GatewayTest, UserParamsLeaveFirstAndAreNeverBuffered) {
    test::FakeGateway gateway;
    Connect(gateway.Url());
    auto client = StartClient("777");
    client->AddSimpleEvent("One", 1);
    // Queued between two events of the same priority, yet it travels alone and ahead of them,
    // because it uses its own method and cannot be part of a batch.
    client->AddEventSaveUserParams(1);
    client->AddSimpleEvent("Two", 1);
    client->TrySend();
    test::PollUntilIdle();

    const auto bodies = gateway.Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].at("method").as_string(), "User.saveParams");
    // Request ids count up from 0 in the order of sending, so the batch that follows has id 1.
    EXPECT_EQ(bodies[0].at("id").as_int64(), 0);
    // The parameters of this method are a pair: the user id, then an object with the user's
    // values.
    EXPECT_EQ(bodies[0].at("params").as_array().at(0).as_string(), "777");
    EXPECT_TRUE(bodies[0].at("params").as_array().at(1).as_object().contains("device"));

    EXPECT_EQ(bodies[1].at("method").as_string(), "EventNew.processBatch");
    EXPECT_EQ(bodies[1].at("id").as_int64(), 1);
    const auto& entries = BatchEntries(bodies[1]);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].at("event").as_string(), "SimpleEvent");
    const auto& params = entries[1].at("params").as_object();
    EXPECT_EQ(params.at("event_name").as_string(), "Two");
    // The user id is the last parameter of every event.
    EXPECT_EQ((params.end() - 1)->key(), "uid");
    EXPECT_EQ((params.end() - 1)->value().as_string(), "777");
    EXPECT_TRUE(BufferFiles().empty());

    client->AddEventSaveUserParams(3);
    // Send skips the rule of ten events or thirty seconds: one event leaves although the last
    // batch went out in the same second.
    client->Send();
    test::PollUntilIdle();
    EXPECT_EQ(gateway.Bodies().size(), 3u);
    EXPECT_TRUE(BufferFiles().empty());
}

TEST_F(GatewayTest, WithoutAnAddressNothingIsSentAndEventsStayWithinTheirBounds) {
    StatisticsServerConnection::Disable();
    auto client = StartClient();
    for (int i = 0; i < 70; ++i) client->AddEventFocusReturn();
    client->TrySend();
    // Queue 3 has a limit of 50 and keeps one more, so 51 of the 70 events remain, under the keys
    // 0 to 50 in its file.
    EXPECT_EQ(client->Events.Count(), 51u);
    EXPECT_FALSE(client->EnabledToSend());
    EXPECT_EQ(engine::Http::Running(), 0u);
    // The attempt still saved the queue.
    EXPECT_NE(ReadFile("stat_events_3.json").find("\"50\""), std::string::npos);
}

TEST_F(GatewayTest, WithoutAUserIdNothingIsSentOrSaved) {
    test::FakeGateway gateway;
    Connect(gateway.Url());
    // A user id of 0 counts as no user, so the attempt stops before it sends or writes the queue
    // file.
    auto client = StartClient("0");
    client->AddEventFocusReturn();
    client->TrySend();
    test::PollUntilIdle();
    EXPECT_TRUE(gateway.Bodies().empty());
    EXPECT_EQ(ReadFile("stat_events_3.json"), "");
}

TEST_F(GatewayTest, BufferStaysUntilStatus200AndFailedOnesGoWithTheNextBatch) {
    test::FakeGateway gateway;
    gateway.SetStatus(500);
    Connect(gateway.Url());
    auto client = StartClient();
    client->AddSimpleEvent("Lost?", 1);
    client->TrySend();
    test::PollUntilIdle();
    // The connection sent it three times before it gave up.
    EXPECT_EQ(gateway.Bodies().size(), 3u);
    ASSERT_EQ(BufferFiles().size(), 1u);
    // The batch keeps its slot and its file after the last try. Failed marks it as free to be sent
    // again with a later batch.
    EXPECT_EQ(StatisticsServerConnection::SendBuffers().SendBuffers()[0].SendState, SendBuffer::State::Failed);

    // A batch is acknowledged by its status alone, whatever the body says.
    gateway.SetStatus(200);
    // A single event has to wait 30 seconds after the last attempt, and the failed batch leaves
    // together with it.
    SetNow(kStartTime + 30);
    client->AddSimpleEvent("Next", 1);
    client->TrySend();
    test::PollUntilIdle();
    EXPECT_TRUE(BufferFiles().empty());
    const auto bodies = gateway.Bodies();
    // Three failed tries, the old batch once more and then the new one make five bodies.
    ASSERT_EQ(bodies.size(), 5u);
    EXPECT_EQ(bodies[3], bodies[0]); // the failed batch again, unchanged
    EXPECT_EQ(BatchEntries(bodies[4]).size(), 1u);
}

TEST_F(GatewayTest, BatchesWaitingOnDiskArriveAfterARestart) {
    test::FakeGateway gateway;
    gateway.SetStatus(503);
    {
        Connect(gateway.Url());
        auto client = StartClient();
        for (int i = 0; i < 3; ++i) {
            // Steps of 100 seconds get each single event past the 30 second wait and give each
            // buffer file its own time.
            SetNow(kStartTime + 100 * i);
            client->AddSimpleEvent("Batch" + std::to_string(i), 3);
            client->TrySend();
            test::PollUntilIdle();
        }
        // This one is only saved to its queue file and never sent in this run, so the restart has
        // to restore both queued events and buffered batches.
        client->AddSimpleEvent("Queued", 1);
        client->Save();
    }
    ASSERT_EQ(BufferFiles().size(), 3u);

    // The next run: the gateway is back.
    StatisticsServerConnection::Reset();
    gateway.SetStatus(200);
    // The bodies so far include repeated tries of failed batches, so the test counts from here
    // instead of expecting a fixed total.
    const size_t before = gateway.Bodies().size();
    Connect(gateway.Url());
    auto client = StartClient();
    EXPECT_EQ(client->Events.Count(), 1u);
    client->TrySend();
    test::PollUntilIdle();
    EXPECT_TRUE(BufferFiles().empty());
    const auto bodies = gateway.Bodies();
    // Three buffered batches and one new batch with the restored event.
    ASSERT_EQ(bodies.size(), before + 4);
    std::vector<std::string> names;
    for (size_t i = before; i < bodies.size(); ++i) {
        names.push_back(BatchEntries(bodies[i])[0].at("params").at("event_name").as_string().c_str());
    }
    // Sorted, because the test asks only that all four arrive, not in which order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Batch0", "Batch1", "Batch2", "Queued"}));
}

TEST_F(GatewayTest, DamagedOrStrayBufferFilesAreLoggedDeletedAndSkipped) {
    WriteFile("sendbuffer1800000000", R"({"method":"EventNew.processBatch","params":[[]],"id":3})");
    WriteFile("sendbuffer1800000001", R"({"method":"EventNew.proc)"); // cut off by a kill
    WriteFile("sendbufferbackup", "{}");
    WriteFile("sendbuffer1800000002.tmp", "{}");
    // The capture has to start before Init, which is where the files are read and the problems
    // logged.
    test::LogCapture log;
    StatisticsServerConnection::Init({""});
    const auto& buffers = StatisticsServerConnection::SendBuffers().SendBuffers();
    // The time of a buffer comes from its file name; the body holds none.
    EXPECT_EQ(buffers[0].Timestamp, 1800000000);
    EXPECT_TRUE(buffers[1].IsEmpty());
    EXPECT_EQ(BufferFiles(), std::vector<std::string>{"sendbuffer1800000000"});
    // One problem for each rejected file: the one cut off, the one without a number and the
    // temporary one.
    EXPECT_EQ(log.Problems().size(), 3u);
}

TEST_F(GatewayTest, AFullSetOfBuffersGivesUpTheOldestBatch) {
    StatisticsServerConnection::Init({""});
    auto& controller = StatisticsServerConnection::SendBuffers();
    // The ten buffers fill in this order, so the smallest time, 90, lies in slot 1 and not in slot
    // 0.
    const int64_t times[] = {100, 90, 95, 110, 120, 130, 140, 150, 160, 170};
    for (int64_t time : times) {
        SetNow(time);
        controller.Add(json::object{{"t", time}});
    }
    ASSERT_EQ(BufferFiles().size(), 10u);
    SetNow(200);
    controller.Add(json::object{{"t", 200}});
    // The new batch takes the slot with the oldest time, not the one filled first: 90 gives way
    // although 100 was added before it. The file of the old batch goes too.
    EXPECT_EQ(controller.SendBuffers()[1].Timestamp, 200);
    const auto files = BufferFiles();
    EXPECT_EQ(std::count(files.begin(), files.end(), "sendbuffer90"), 0);
    EXPECT_EQ(std::count(files.begin(), files.end(), "sendbuffer200"), 1);
}

TEST_F(GatewayTest, TwoBatchesOfOneSecondKeepTwoFiles) {
    StatisticsServerConnection::Init({""});
    auto& controller = StatisticsServerConnection::SendBuffers();
    // The clock stands still between the two calls, so the time alone cannot tell their files
    // apart.
    controller.Add(json::object{{"n", 1}});
    controller.Add(json::object{{"n", 2}});
    EXPECT_EQ(BufferFiles().size(), 2u);
    StatisticsServerConnection::Reset();
    StatisticsServerConnection::Init({""});
    // Both must also be readable: after the restart each batch has a buffer of its own.
    const auto& buffers = StatisticsServerConnection::SendBuffers().SendBuffers();
    EXPECT_FALSE(buffers[0].IsEmpty());
    EXPECT_FALSE(buffers[1].IsEmpty());
}

TEST_F(GatewayTest, ALateStatusDoesNotClearTheBatchThatReplacedItsBuffer) {
    test::FakeGateway gateway;
    Connect(gateway.Url());
    auto& controller = StatisticsServerConnection::SendBuffers();
    // Fills all ten slots, with slot 0 the oldest, so that the next Add has to replace a batch.
    for (int64_t i = 0; i < 10; ++i) {
        SetNow(kStartTime + i);
        controller.Add(json::object{{"n", i}});
    }
    controller.Send(); // ten requests out, one at a time
    // No poll has run since Send, so the answers are handled only after slot 0 holds the new
    // batch.
    SetNow(kStartTime + 50);
    controller.Add(json::object{{"n", 10}}); // replaces the oldest while its request is out
    test::PollUntilIdle();
    // Nine answers clear their own batches. The tenth belongs to a batch that is gone and must
    // leave the new one in slot 0, with its file, alone.
    EXPECT_EQ(BufferFiles(), std::vector<std::string>{"sendbuffer" + std::to_string(kStartTime + 50)});
    EXPECT_FALSE(controller.SendBuffers()[0].IsEmpty());
}

TEST_F(GatewayTest, GatewayNamesCoinsDiamondsAndGemsCoins) {
    auto client = StartClient();
    // Both kinds of income go to queue 3, while spending goes to queue 2, which is sent earlier.
    peaks::KivEventsQueue& queue = client->Events.GetQueue(3);
    client->AddEventGetCoins("Shop", 100, "level_3");
    client->AddEventGetGems("Shop", 5, "level_3");
    ASSERT_EQ(queue.Count(), 2u);
    EXPECT_EQ(queue.Queue()[0]->Name, "GetDiamonds");
    EXPECT_TRUE(queue.Queue()[0]->Params.contains("diamonds_count"));
    EXPECT_EQ(queue.Queue()[1]->Name, "GetCoins");
    EXPECT_EQ(queue.Queue()[1]->Params.at("coins").as_int64(), 5);
    // The same swap of names holds for spending: coins in the game leave as SpendDiamonds.
    client->AddEventSpendCoins("Shop", "", 1, 50, 2, "level_3");
    EXPECT_EQ(client->Events.GetQueue(2).Queue()[0]->Name, "SpendDiamonds");
}

TEST_F(GatewayTest, EventParametersInOrder) {
    auto client = StartClient();
    client->AddEventGetBoosters("Shop", peaks::BoosterId::Joker, 2, "level_1");
    client->AddEventGetBoosters("Shop", peaks::BoosterId::None, 2, "level_1");
    // order_num tells apart events of the same second: the first two get 1 and 2, and one second
    // later the count is back at 1. The booster type plays no part, as the first two differ in it.
    SetNow(kStartTime + 1);
    client->AddEventGetBoosters("Shop", peaks::BoosterId::Undo, 2, "level_1");
    std::vector<peaks::ABCampaignGroupResponse> groups(2);
    groups[0].CampaignId = 3;
    groups[0].GroupId = 1;
    groups[1].CampaignId = 5;
    groups[1].GroupId = 2;
    // The list is flattened into numbered keys, and its numbers, the count included, are sent as
    // text.
    client->AddEventGetABCampaigns(groups);
    client->AddEventUpgradeLocation(7, 2);
    // The price goes out twice: as the number count and as the text user_amount.
    client->AddEventSpendOks("Shop", "", 5, 4.99f, 1, "level_1");
    const auto& low = client->Events.GetQueue(3).Queue();
    EXPECT_EQ(peaks::WriteGatewayJson(low[0]->Params),
              R"({"event_time":1800000000,"session_num":0,"type":"Shop","booster_type":2,"booster_count":2,)"
              R"("level_name":"level_1","order_num":1})");
    EXPECT_EQ(low[1]->Params.at("booster_type").as_int64(), 0);
    EXPECT_EQ(low[1]->Params.at("order_num").as_int64(), 2);
    EXPECT_EQ(low[2]->Params.at("order_num").as_int64(), 1);
    EXPECT_EQ(peaks::WriteGatewayJson(low[3]->Params),
              R"({"event_time":1800000001,"session_num":0,"count_campaigns":"2","campaign_id_0":"3",)"
              R"("campaign_group_0":"1","campaign_id_1":"5","campaign_group_1":"2"})");
    EXPECT_EQ(low[4]->Params.at("location_id").as_string(), "Au18");
    const auto& spend = client->Events.GetQueue(2).Queue()[0]->Params;
    EXPECT_EQ(peaks::WriteGatewayJson(spend.at("count")), "4.99");
    EXPECT_EQ(spend.at("user_amount").as_string(), "4.99");
    EXPECT_EQ(spend.at("user_currency").as_int64(), 1);
}

TEST_F(GatewayTest, InstallGameStartsWithItsTime) {
    auto client = StartClient();
    client->AddEventInstallGame();
    const auto& params = client->Events.GetQueue(1).Queue()[0]->Params;
    // install_time takes the first place, where the other events have event_time, and the gateway
    // gets no second time.
    EXPECT_EQ(params.begin()->key(), "install_time");
    EXPECT_FALSE(params.contains("event_time"));
    EXPECT_EQ(params.size(), 9u);
}

TEST_F(GatewayTest, EventsAndBatchesTakeTheGamesClockWhileItLives) {
    peaks::Game::Build();
    // Set on the Game's own clock, 500 seconds ahead of the start time, so the results show which
    // clock was read.
    peaks::Game::ServerTime().SetNow(kStartTime + 500);
    StatisticsServerConnection::Init({""});
    auto client = StartClient();
    client->AddEventFocusReturn();
    EXPECT_EQ(client->Events.GetQueue(3).Queue()[0]->Params.at("event_time").as_int64(), kStartTime + 500);
    StatisticsServerConnection::SendBuffers().Add(json::object{{"n", 1}});
    EXPECT_EQ(BufferFiles(), std::vector<std::string>{"sendbuffer" + std::to_string(kStartTime + 500)});
    // The client is released first, while the Game whose clock it reads still exists.
    client.reset();
    peaks::Game::Teardown();
}

TEST(AndroidSystemInfo, CountryComesFromTheLocaleName) {
    // The country is what follows the underscore or hyphen, without the encoding and in capitals.
    // A locale name with no such part gives "none".
    EXPECT_EQ(peaks::AndroidSystemInfo::CountryOfLocale("en_GB.UTF-8"), "GB");
    EXPECT_EQ(peaks::AndroidSystemInfo::CountryOfLocale("ru-ru"), "RU");
    EXPECT_EQ(peaks::AndroidSystemInfo::CountryOfLocale("C"), "none");
    EXPECT_EQ(peaks::AndroidSystemInfo::CountryOfLocale("POSIX"), "none");
}

} // namespace
