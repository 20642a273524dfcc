// The adventure's window and stored state, and the registry's map step, level reports and turn
// order, with hand-made adventures and with the shipped list.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <boost/json/parse.hpp>

#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/levels_manager.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "events/adventure_settings.h"
#include "events/events_fixture.h"
#include "events/tournament_gold_cards_adventure.h"

namespace {

using peaks::Adventure;
using peaks::CurrencyType;
using peaks::Game;

// The start condition is True, so a map step starts such an adventure as soon as it may. A test
// that needs one to stay idle must not run a step after registering it. Without a third argument
// the adventure has no currency.
std::shared_ptr<peaks::AdventureSettings> Settings(const std::string& id, int32_t duration,
                                                   CurrencyType currency = CurrencyType::None) {
    auto settings = std::make_shared<peaks::AdventureSettings>();
    settings->Id = id;
    settings->Duration = duration;
    settings->Currency.Id = currency;
    settings->StartAccess = peaks::AccessJson{"True"};
    return settings;
}

// Remembers what the registry told it.
class Spy : public Adventure {
public:
    using Adventure::Adventure;
    // Both overrides only record and do not call the base. The length of won therefore gives the
    // number of win reports, and its values give the counts in the order they came.
    void OnLevelWin(int32_t currency) override { won.push_back(currency); }
    void OnLevelLose() override { ++lost; }
    std::vector<int32_t> won;
    int lost = 0;
};

class Adventures : public test::EventsFixture {};

TEST_F(Adventures, ARunOpensItsWindowAndRecordsOneFinish) {
    Adventure adventure(*Settings("Plain", 3600));
    EXPECT_FALSE(adventure.IsActive()) << "a never-started window lies at the epoch";
    adventure.Stop();
    EXPECT_EQ(adventure.FinishTime, 0) << "a never-started adventure records no finish";

    // The window is half open. With a duration of 3600, second 3599 after the start is still
    // inside and second 3600 is outside, with a remaining time of 0. The remaining time is not
    // clamped, so ten seconds later it is below zero.
    adventure.Start();
    EXPECT_TRUE(adventure.IsActive());
    Pass(3599);
    EXPECT_TRUE(adventure.IsActive());
    Pass(1);
    EXPECT_FALSE(adventure.IsActive()) << "the end second is outside the window";
    EXPECT_EQ(adventure.GetRemainingTime(), 0);
    Pass(10);
    EXPECT_LT(adventure.GetRemainingTime(), 0);
    adventure.Stop();
    // The finish time is taken before the clock moves on by 100 seconds, so a second stop that
    // overwrote it would show up as a difference of 100.
    const int64_t finished = Now();
    Pass(100);
    adventure.Stop();
    EXPECT_EQ(adventure.FinishTime, finished) << "a second stop of the same run records nothing";

    // A new start clears the finish time, and that lets the next stop record one again. The start
    // count goes up instead of being reset.
    adventure.Start();
    EXPECT_EQ(adventure.FinishTime, 0);
    EXPECT_EQ(adventure.StartNumber, 2);
}

TEST_F(Adventures, StatesComeBackAndThoseOfUnlistedAdventuresAreDropped) {
    // The start condition False keeps a step from opening a new window for Plain, so the times
    // compared below can only be the stored ones.
    AddAsset("AdventuresListsContainer", R"({"List": [{"Access": {"Type": "True"}, "List": {"List": [
        {"Type": "Adventure", "Id": "Plain", "Duration": 60, "StartAccess": {"Type": "False"}}]}}]})");
    boost::json::object stored = boost::json::parse(R"({
        "Plain": {"StartTime": 100, "FinishTime": 160},
        "Gone": {"StartTime": 5},
        "LevelStarted": true, "LastActiveAdventure": "Chests"})")
                                     .as_object();
    // The states are read before Init, and Plain still has its stored times afterwards. Keep this
    // order, since it is the one the test vouches for.
    adventures().ReadStates(&stored);
    adventures().Init();

    const Adventure& plain = adventures().GetAdventure("Plain");
    EXPECT_EQ(plain.StartTime, 100);
    EXPECT_EQ(plain.FinishTime, 160);
    EXPECT_EQ(plain.StartNumber, 0) << "no stored start count reads as none";
    // The registry's own keys, LevelStarted and LastActiveAdventure, lie in the same object as the
    // states keyed by adventure id. Dropping the state of an unlisted id must leave these two
    // alone.
    const boost::json::object states = adventures().GetStates();
    EXPECT_FALSE(states.contains("Gone"));
    EXPECT_EQ(states.at("LevelStarted"), true);
    EXPECT_EQ(states.at("LastActiveAdventure"), "Chests");
    EXPECT_EQ(states.at("Plain").at("FinishTime"), 160);
}

TEST_F(Adventures, AMapStepWorksWithoutTheTournamentAndTheSeasonPass) {
    // No list at all is allowed, and so is one that lacks the tournament and the pass.
    EXPECT_FALSE(adventures().TryUpdateAdventures());
    Spy& plain = Register(std::make_unique<Spy>(*Settings("Plain", 60)));
    // The shipped tournament waits while gold cards are held. Here there is no tournament, so the
    // four cards must neither hold back the plain adventure nor make the step fail.
    Game::Currencies().SetCount(CurrencyType::GoldCards, 4);
    EXPECT_TRUE(adventures().TryUpdateAdventures()) << "the plain adventure starts";
    EXPECT_TRUE(plain.IsActive());
    // The result tells whether the step changed something. With the window still open and nothing
    // to start it is false, and loops that repeat the step rely on that to end.
    EXPECT_FALSE(adventures().TryUpdateAdventures());
    Pass(60);
    // Ended: the step stops it, then starts it again since its condition holds.
    EXPECT_TRUE(adventures().TryUpdateAdventures());
    EXPECT_EQ(plain.StartNumber, 2);
}

TEST_F(Adventures, TheQueueTurnsAfterTheLastOneStarted) {
    // Each pair is the last adventure started and the one due next. The turns run Chests,
    // TournamentGoldCards, LevelsRoad and back to Chests. An empty name, an unknown one and the
    // season pass all lead to Chests. Nothing is registered at this point, so the order does not
    // depend on the list.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Chests"},           {"Chests", "TournamentGoldCards"}, {"TournamentGoldCards", "LevelsRoad"},
        {"LevelsRoad", "Chests"}, {"Battlepass", "Chests"},          {"Unknown", "Chests"}};
    for (const auto& [last, next] : cases) {
        adventures().LastActiveAdventure = last;
        EXPECT_EQ(adventures().GetNextAdventureInQueue(), next) << "after \"" << last << "\"";
    }
    Register(std::make_unique<Spy>(*Settings("Battlepass", 60)));
    adventures().LastActiveAdventure = "Chests";
    // Had the pass been recorded as the last one started, the next in the queue would be Chests
    // again instead of TournamentGoldCards, as the table above shows.
    adventures().StartAdventure("Battlepass");
    EXPECT_EQ(adventures().LastActiveAdventure, "Chests") << "the season pass takes no turn";
}

TEST_F(Adventures, LevelResultsReachOnlyTheActiveAdventures) {
    Spy& keys = Register(std::make_unique<Spy>(*Settings("KeysOne", 600, CurrencyType::Keys)));
    Spy& cards = Register(std::make_unique<Spy>(*Settings("CardsOne", 600, CurrencyType::GoldCards)));
    Spy& idle = Register(std::make_unique<Spy>(*Settings("Idle", 600)));
    keys.Start();
    cards.Start();
    // The level carried keys and nothing else. The keys adventure is told 3, while the cards
    // adventure is still told of the win, with a count of 0.
    engine::OrderedMap<CurrencyType, int32_t> won;
    won.Set(CurrencyType::Keys, 3);
    adventures().OnLevelStart();
    EXPECT_TRUE(adventures().LevelStarted);
    adventures().OnLevelWin(won);
    EXPECT_FALSE(adventures().LevelStarted);
    EXPECT_EQ(keys.won, std::vector<int32_t>{3});
    EXPECT_EQ(cards.won, std::vector<int32_t>{0}) << "a currency the level did not carry counts 0";
    EXPECT_TRUE(idle.won.empty());
    // A loss goes to the two started adventures and not to the idle one: 1 + 1 + 0 = 2.
    adventures().OnLevelLose();
    EXPECT_EQ(keys.lost + cards.lost + idle.lost, 2);
    // Both running adventures have a currency here, so the one registered first decides.
    EXPECT_EQ(adventures().GetActiveCurrencySettings()->Id, CurrencyType::Keys);
}

// The table places and shows the currency of a running adventure: one without a currency (the
// levels road) ahead of it in the list must not take its place.
TEST_F(Adventures, TheTablesCurrencyIsTheFirstRunningAdventuresThatHasOne) {
    Spy& road = Register(std::make_unique<Spy>(*Settings("Road", 600)));
    Spy& pass = Register(std::make_unique<Spy>(*Settings("Pass", 600, CurrencyType::BattlepassPoints)));
    EXPECT_EQ(adventures().GetActiveCurrencySettings(), nullptr);
    road.Start();
    EXPECT_EQ(adventures().GetActiveCurrencySettings(), nullptr) << "a running adventure without a currency";
    pass.Start();
    ASSERT_NE(adventures().GetActiveCurrencySettings(), nullptr);
    EXPECT_EQ(adventures().GetActiveCurrencySettings()->Id, CurrencyType::BattlepassPoints);
    // Neither adventure is stopped. Moving the clock to the end of both 600-second windows is
    // enough to make the currency disappear.
    Pass(600);
    EXPECT_EQ(adventures().GetActiveCurrencySettings(), nullptr) << "both windows have passed";
}

// The shipped list, as the content build packs it.
class ShippedAdventures : public test::EventsFixture {
protected:
    // The asset and the level count are set before Init. Twenty completed levels are more than the
    // six the season pass asks for, so the pass can run beside the turns unless a test lowers the
    // count.
    void SetUp() override {
        EventsFixture::SetUp();
        std::ifstream file(SourceAssets() + "/events/objects/AdventuresListsContainer.json");
        std::stringstream text;
        text << file.rdbuf();
        AddAsset("AdventuresListsContainer", text.str());
        engine::Services::Network().SetOverride(false);
        Game::Levels().CheatSetNumCompleted(20);
        adventures().Init();
    }
    // The adventures that take turns; the season pass runs beside them.
    static std::vector<std::string> Active() {
        std::vector<std::string> active;
        for (const Adventure* adventure : adventures().GetAll())
            if (adventure->IsActive() && adventure->Id != "Battlepass") active.push_back(adventure->Id);
        return active;
    }
    // Runs the map steps until nothing more happens, as the distributor does.
    static void Step() {
        // The work happens in the loop's condition, so the body stays empty. The guard is tested
        // first and allows at most ten steps, so a registry that kept reporting changes could not
        // hang the test.
        for (int guard = 0; guard < 10 && adventures().TryUpdateAdventures(); ++guard) {
        }
    }
};

TEST_F(ShippedAdventures, TheThreeTakeTurnsWithAPauseAndTheTournamentWaitsForItsReward) {
    // Chests stands at both ends, so the three turns checked below include the wrap from
    // LevelsRoad back to Chests.
    const std::vector<std::string> order{"Chests", "TournamentGoldCards", "LevelsRoad", "Chests"};
    Step();
    ASSERT_EQ(Active(), std::vector<std::string>{"Chests"});
    for (size_t turn = 1; turn < order.size(); ++turn) {
        const Adventure& running = adventures().GetAdventure(order[turn - 1]);
        // The step one minute after the end stops the running adventure and begins the pause. Four
        // hours after that stop the next in the order may start.
        SetNow(running.EndTime() + 60);
        Step();
        EXPECT_TRUE(Active().empty()) << "a pause follows " << order[turn - 1];
        Pass(4 * 3600);
        Step();
        EXPECT_EQ(Active(), std::vector<std::string>{order[turn]}) << "turn " << turn;
    }
    // Chests again; after them, the tournament waits while the last one's gold cards are held.
    Game::Currencies().SetCount(CurrencyType::GoldCards, 7);
    // No step runs between the end of Chests and this moment, so Chests is stopped five hours
    // late. The four-hour pause begins only then, which is why dropping the gold cards to 0 does
    // not start the tournament at once.
    SetNow(adventures().GetAdventure("Chests").EndTime() + 5 * 3600);
    Step();
    EXPECT_TRUE(Active().empty());
    Game::Currencies().SetCount(CurrencyType::GoldCards, 0);
    Step();
    EXPECT_TRUE(Active().empty()) << "the pause counts from the stop";
    Pass(4 * 3600);
    Step();
    EXPECT_EQ(Active(), std::vector<std::string>{"TournamentGoldCards"});
    // The first start was in the loop above, the second is this one.
    EXPECT_EQ(adventures().GetAdventure("TournamentGoldCards").StartNumber, 2);
    EXPECT_TRUE(adventures().IsActive("Battlepass")) << "the season pass runs beside the turns";
}

TEST_F(ShippedAdventures, TheSeasonPassStartsWithTheSixthLevelAndAgainADayAfterItEnds) {
    // SetUp has already run Init with twenty levels. Lowering the count afterwards still keeps the
    // pass closed, so the condition is read when a step runs.
    Game::Levels().CheatSetNumCompleted(5);
    Step();
    const Adventure& pass = adventures().GetAdventure("Battlepass");
    EXPECT_FALSE(pass.Started());
    Game::Levels().CheatSetNumCompleted(6);
    Step();
    ASSERT_TRUE(adventures().IsActive("Battlepass"));
    SetNow(pass.EndTime() + 60);
    Step();
    EXPECT_GT(pass.FinishTime, 0) << "the season's end is handed out";
    // The finish was recorded 60 seconds after the end. This leaves the clock 120 seconds short of
    // a day after that finish, and the 120 seconds passed below make it exactly 86400, which is
    // enough for the next start.
    Pass(86400 - 120);
    Step();
    EXPECT_EQ(pass.StartNumber, 1) << "the cooldown holds the next season";
    Pass(120);
    Step();
    EXPECT_EQ(pass.StartNumber, 2);
    EXPECT_TRUE(adventures().IsActive("Battlepass"));
}

TEST_F(ShippedAdventures, AYearsJumpEitherWayLeavesTheStepsFinite) {
    Step();
    // The jumps add up to zero: a year ahead, then a year before the beginning, then back. After
    // each one at most one of the adventures that take turns may be running.
    for (const int64_t jump : {int64_t{365} * 86400, int64_t{-730} * 86400, int64_t{365} * 86400}) {
        Pass(jump);
        Step();
        EXPECT_LE(Active().size(), 1u);
    }
    auto& tournament = *adventures().GetAdventure<peaks::TournamentGoldCardsAdventure>("TournamentGoldCards");
    tournament.Start();
    // The clock goes to 400 days before the start and then to 400 days after it. Updating at both
    // points must leave the list of scores at twenty entries, without growing with the time
    // passed.
    Pass(-400 * 86400);
    tournament.Update();
    Pass(800 * 86400);
    tournament.Update();
    EXPECT_EQ(tournament.Scores.size(), 20u);
}

} // namespace
