/*
 * Checks what the card-table location takes into a level and what it brings out: booster flags and
 * infinite seconds, the seed, luck and difficulty of the deal, then the reward, the road, the life
 * and the way back to a map. The tests fill the table's Data and the shared Game managers first,
 * then call one method and compare, because the deal is computed from whatever stands there at
 * that moment. The table is not one of the manager's own locations; it asks the manager where the
 * player came from.
 */
#include <gtest/gtest.h>

#include "cardgame/logic/field.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/solitaire_game_data.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "core/server_time.h"
#include "economy/currency_type.h"
#include "economy/game_factor.h"
#include "economy/game_factor_settings.h"
#include "economy/game_factors_manager.h"
#include "economy/levels_manager.h"
#include "economy/levels_settings.h"
#include "economy/lives_manager.h"
#include "economy/prestart_booster_id.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "locations/locations_fixture.h"
#include "locations/solitaire_location.h"
#include "ui/panels/level/solitaire_level_panels.h"
#include "ui/panels/level/solitaire_options_panel.h"
#include "ui/panels/level/solitaire_prelose_panels.h"

namespace {

using peaks::LocationId;
using peaks::PrestartBoosterId;

// The card table beside the test's locations: it reads where the player came from off the
// manager, so a test walks the manager through the locations before asking.
class SolitaireLocationTest : public test::LocationsTest {
protected:
    void SetUp() override {
        // The base goes first because it makes manager_, which the table is given as a plain
        // pointer.
        LocationsTest::SetUp();
        table_ = std::make_unique<peaks::SolitaireLocation>();
        table_->SetManager(manager_.get());
        road_.Settings.LevelNamePrefix = "road_level";
        // The shared levels get the main-road prefix and road_ a different one. The tests for the
        // way back and for the reward depend on the two roads being told apart.
        peaks::Game::Levels().Settings.LevelNamePrefix = peaks::SolitaireLocation::MainRoadLevelPrefix;
    }
    void TearDown() override {
        // The table holds a pointer to the manager, so it goes before the base fixture takes the
        // manager down.
        table_.reset();
        LocationsTest::TearDown();
    }
    void Visit(std::initializer_list<LocationId> ids) {
        for (LocationId id : ids) {
            manager_->Goto(id);
            // Three seconds let each switch finish before the next Goto, so the manager's previous
            // location is the one the list says.
            Run(3);
        }
    }

    std::unique_ptr<peaks::SolitaireLocation> table_;
    // A second road beside the game's own. A test points the table's LevelsManager at it to play a
    // level off the main road.
    peaks::LevelsManager road_;
};

TEST_F(SolitaireLocationTest, PrestartBoostersBecomeTheCardGamesFlagsInTheirOrder) {
    peaks::SolitaireLocationData& data = table_->Data;
    // Set beforehand, so the empty map passed to the next call shows that seconds already there
    // survive it.
    data.PrestartBoostersInfin.Set(PrestartBoosterId::Fan, 30);
    data.SetPrestartBoosters({PrestartBoosterId::Plane, PrestartBoosterId::Fan, static_cast<PrestartBoosterId>(7)}, {});
    EXPECT_EQ(static_cast<int>(data.PrestartBoosters), 6) << "Fan 2 and Plane 4; an unknown id adds nothing";
    EXPECT_EQ(data.PrestartBoostersBitMask, 6);
    // The unknown id adds no flag but stays in the list, so all three ids are there.
    ASSERT_EQ(data.PrestartBoosterIds.size(), 3u);
    EXPECT_EQ(data.PrestartBoosterIds[0], PrestartBoosterId::Plane) << "spent in the order given";
    ASSERT_TRUE(data.PrestartBoostersInfin.Find(PrestartBoosterId::Fan))
        << "a replay without infinite seconds keeps them";
    EXPECT_EQ(*data.PrestartBoostersInfin.Find(PrestartBoosterId::Fan), 30);

    data.SetPrestartBoosters({PrestartBoosterId::Peek, PrestartBoosterId::Jokers}, {});
    // Flags are built anew and not added to the earlier ones: the old 6 together with 9 would have
    // given 15.
    EXPECT_EQ(static_cast<int>(data.PrestartBoosters), 9);
}

// Each of the four prestart boosters that is infinite now keeps its seconds for the level, so the
// level spends none of its count.
TEST_F(SolitaireLocationTest, EveryInfinitePrestartBoosterKeepsItsSeconds) {
    for (PrestartBoosterId id :
         {PrestartBoosterId::Fan, PrestartBoosterId::Peek, PrestartBoosterId::Plane, PrestartBoosterId::Jokers}) {
        // The booster is made infinite in the shared manager, and the same 600 seconds are passed
        // in with the level, as the two have to go together for the seconds to be kept.
        peaks::Game::PrestartBoosters().AddInfin(id, 600);
        engine::OrderedMap<PrestartBoosterId, int64_t> infins;
        infins.Set(id, 600);
        // Clear empties the data and returns it, so seconds kept for the previous booster cannot
        // satisfy the check for this one.
        peaks::SolitaireLocationData& data = table_->Data.Clear();
        data.SetPrestartBoosters({id}, infins);
        const int64_t* seconds = data.PrestartBoostersInfin.Find(id);
        ASSERT_TRUE(seconds) << static_cast<int>(id);
        EXPECT_EQ(*seconds, 600) << static_cast<int>(id);
    }
}

TEST_F(SolitaireLocationTest, TheWayBackDependsOnWhereTheLevelWasEntered) {
    EXPECT_EQ(table_->GetMapTarget(), LocationId::Au18) << "nothing before the table";

    struct Row {
        const char* what;
        LocationId came_from;
        LocationId last_map;
        bool levels_road;
        LocationId expected;
    };
    const Row rows[] = {
        {"a map returns to itself", LocationId::Au19, LocationId::Au18, false, LocationId::Au19},
        {"the cartoon returns to the last map", LocationId::IntroCartoon, LocationId::Au19, false, LocationId::Au19},
        {"the cartoon with no map yet returns to the first", LocationId::IntroCartoon, LocationId::None, false,
         LocationId::Au18},
        {"a replayed main-road level returns to the last map", LocationId::Solitaire, LocationId::Au19, false,
         LocationId::Au19},
        {"a replayed road level returns to the road", LocationId::Solitaire, LocationId::Au19, true,
         LocationId::LevelsRoad},
    };
    for (const Row& row : rows) {
        peaks::Game::Player().SetLastLocation(row.last_map);
        // A replay is entered from the table itself, so the previous location does not tell which
        // road it was on; the levels manager does. The last two rows differ in this alone.
        table_->LevelsManager = row.levels_road ? &road_ : &peaks::Game::Levels();
        // MiniGame stands in for the table: once the manager has moved on to it, came_from is the
        // previous location, which the assertion below confirms before the target is asked for.
        Visit({row.came_from, LocationId::MiniGame});
        ASSERT_EQ(manager_->Previous()->Id(), row.came_from);
        EXPECT_EQ(table_->GetMapTarget(), row.expected) << row.what;
    }
}

TEST_F(SolitaireLocationTest, TheWinRewardHasAGemOnlyOnTheMainRoadAndCoinsOnlyWhenCollected) {
    const peaks::SolitaireLocation::Currencies currencies{{peaks::CurrencyType::Keys, 2}};
    // The second argument carries just a type: callers pass a typed null pointer, which is not
    // followed. Counts are summed over all items of that kind, so the result does not depend on
    // how the reward is split into items.
    auto count_of = [](const peaks::Reward& reward, auto* kind) {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        int total = 0;
        for (Kind* item : reward.Find<Kind>()) total += item->Count;
        return total;
    };

    // The second argument is the coins collected, and it has to come back unchanged as 68.
    std::shared_ptr<peaks::Reward> main_road = table_->CreateWinReward(1, 68, currencies);
    EXPECT_EQ(count_of(*main_road, static_cast<peaks::RewardGems*>(nullptr)), 1);
    EXPECT_EQ(count_of(*main_road, static_cast<peaks::RewardCoins*>(nullptr)), 68);
    EXPECT_EQ(main_road->Find<peaks::RewardCurrency>().size(), 1u);

    table_->LevelsManager = &road_;
    std::shared_ptr<peaks::Reward> road = table_->CreateWinReward(1, 0, currencies);
    EXPECT_TRUE(road->Find<peaks::RewardGems>().empty());
    // Zero coins give no coin item at all, not an item with a count of 0.
    EXPECT_TRUE(road->Find<peaks::RewardCoins>().empty());
    EXPECT_EQ(road->Find<peaks::RewardCurrency>().size(), 1u) << "only the currencies and the level's own reward";
}

} // namespace

namespace {

TEST_F(SolitaireLocationTest, TheDealTakesLuckAndDifficultyFromTheLevelHandedOver) {
    // As the level editor plays a level: only Data.Level is set, over a leftover level number.
    table_->Data.LevelNumber = 3;
    table_->Data.Level = std::make_unique<peaks::SolitaireLevelData>();
    table_->Data.Level->Difficulty = 0.2f;
    table_->Data.Level->BaseLuck = 0.9f;
    const peaks::SolitaireGameData data = table_->CreateGameData();
    // The values of the level handed over, although level number 3 is still set: the number does
    // not lead the deal to another level's settings.
    EXPECT_FLOAT_EQ(data.Luck, 0.9f);
    EXPECT_FLOAT_EQ(data.StreaksDifficulty, 0.2f);
    ASSERT_TRUE(data.SolitaireLevel);
    EXPECT_FLOAT_EQ(data.SolitaireLevel->BaseLuck, 0.9f);
}

// A factor that always asks for its outcome: the deal then follows that category.
class AskingFactor : public peaks::GameFactor {
public:
    explicit AskingFactor(peaks::LevelSeedCategory category) : GameFactor(MakeSettings(category)) {}
    std::string GetId() const override { return "Asking"; }
    // The assignment is intended: it marks the factor active and returns true.
    bool TryActivate() override { return IsActive = true; }
    // Refuses to be switched off, so the factor goes on asking for its outcome.
    bool TryDeactivate() override { return false; }

private:
    // Static because it runs while the base class is being constructed, before this object can be
    // used.
    static std::shared_ptr<const peaks::GameFactorSettings> MakeSettings(peaks::LevelSeedCategory category) {
        auto settings = std::make_shared<peaks::GameFactorSettings>();
        settings->TargetOutcome = category;
        return settings;
    }
};

TEST_F(SolitaireLocationTest, TheDealFollowsTheFactorsCategoryOnlyOnLevelsWithSeeds) {
    using peaks::LevelSeedCategory;
    // The two halves of this time differ, so the expected seed shows that both of them go into it.
    constexpr int64_t kNow = 0x12345678'0000ABCDLL;
    // With no seed from elsewhere, the deal's seed is the low half of the time XORed with the high
    // half: 0x0000ABCD ^ 0x12345678 = 0x1234FDB5.
    constexpr int32_t kClockSeed = static_cast<int32_t>(0x0000ABCDu ^ 0x12345678u);
    struct Case {
        const char* name;
        LevelSeedCategory category;
        bool seeds;
        bool cheat_seed;
        int32_t seed;
        float luck;
        float difficulty;
        bool fully_random;
        bool factor_kept;
    };
    // Win on a level with seeds swaps in the factor settings' 0.7 and 0.4; the curve keeps the
    // level's own 0.9 and 0.2. Loss takes the next seed from the list and plays it fully random.
    // Without seeds the factor is dropped and the deal falls back to the clock seed and the
    // level's values. A seed set by hand wins over the category, with luck and difficulty at 0.
    const Case cases[] = {
        {"win", LevelSeedCategory::Win, true, false, kClockSeed, 0.7f, 0.4f, false, true},
        {"curve", LevelSeedCategory::DifficultyCurve, true, false, kClockSeed, 0.9f, 0.2f, false, true},
        {"loss", LevelSeedCategory::Loss, true, false, 22, 0.9f, 0.2f, true, true},
        {"win, no seeds", LevelSeedCategory::Win, false, false, kClockSeed, 0.9f, 0.2f, false, false},
        {"loss, no seeds", LevelSeedCategory::Loss, false, false, kClockSeed, 0.9f, 0.2f, false, false},
        {"cheat seed", LevelSeedCategory::Win, true, true, 345, 0.0f, 0.0f, true, true},
    };
    peaks::GameFactorsManager& factors = peaks::Game::GameFactors();
    auto settings = std::make_shared<peaks::GameFactorsSettings>();
    // These differ from the level's 0.9 and 0.2, so the result shows which source was used.
    settings->WinLuck = 0.7f;
    settings->WinStreaks = 0.4f;
    factors.Settings = settings;
    peaks::LevelsManager& road = peaks::Game::Levels();
    // The clock is fixed so that the seed taken from it can be known in advance.
    peaks::Game::ServerTime().SetNow(kNow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        factors.Factors.clear();
        factors.Factors.push_back(std::make_unique<AskingFactor>(c.category));
        // Levels and their states start empty for each case, or seeds counted in one case would
        // shift the seed taken in the next.
        road.Settings.Levels = {};
        peaks::LevelSettings level;
        level.Number = 4;
        if (c.seeds) level.Seeds = peaks::LevelSeeds{{11, 22, 33}, {}};
        road.Settings.Levels.Set(4, std::move(level));
        road.States.Items = {};
        // One seed counts as used already, so the next from {11, 22, 33} is 22. That tells a list
        // read at the used count from one read at its start.
        road.IncSeedsUsed(4);
        table_->Data.Clear();
        table_->Data.LevelNumber = 4;
        table_->Data.Level = std::make_unique<peaks::SolitaireLevelData>();
        table_->Data.Level->BaseLuck = 0.9f;
        table_->Data.Level->Difficulty = 0.2f;
        if (c.cheat_seed) {
            table_->Data.Seed = 345;
            table_->Data.IsFullyRandom = true;
        }
        const peaks::SolitaireGameData data = table_->CreateGameData();
        EXPECT_EQ(data.Seed, c.seed);
        EXPECT_FLOAT_EQ(data.Luck, c.luck);
        EXPECT_FLOAT_EQ(data.StreaksDifficulty, c.difficulty);
        EXPECT_EQ(data.IsFullyRandom, c.fully_random);
        EXPECT_EQ(factors.LastActivatedFactor != nullptr, c.factor_kept);
        // Loss with seeds and no seed set by hand is the one case that takes from the list, which
        // moves the count from 1 to 2.
        const bool from_list = c.category == LevelSeedCategory::Loss && c.seeds && !c.cheat_seed;
        EXPECT_EQ(road.GetSeedsUsed(4), from_list ? 2 : 1) << "a seed taken from the list is counted";
    }
    factors.Factors.clear();
    factors.Settings = nullptr;
}

} // namespace

namespace {

TEST_F(SolitaireLocationTest, AWinWithoutALevelNumberLeavesTheRoadWhereItWas) {
    // A test play from the level editor: the data cleared, then only the level handed over.
    peaks::LevelsManager& road = peaks::Game::Levels();
    peaks::Game::ServerTime().SetNow(1'800'000'000);
    table_->Data.Clear();
    table_->Data.Level = std::make_unique<peaks::SolitaireLevelData>();
    const int32_t before = road.NumCompleted();
    // A life is occupied before the win, as when a level is entered, and again before the second
    // win because the first has settled it.
    peaks::Game::Lives().Occupy();
    table_->OnLevelWin(table_->CreateGameData(), false, 0, {});
    EXPECT_EQ(road.NumCompleted(), before);

    // The next level of the road, so its win moves the completed count by one.
    table_->Data.LevelNumber = before + 1;
    peaks::Game::Lives().Occupy();
    table_->OnLevelWin(table_->CreateGameData(), false, 0, {});
    EXPECT_EQ(road.NumCompleted(), before + 1) << "a level of the road counts";
}

// The pre-lose popup answered after the level's last effects have won it behind the popup, and
// after the table has cleared its field for the map: the win has settled the level and its life,
// and the give-up loses nothing.
TEST_F(SolitaireLocationTest, GivingUpAfterTheLevelWasWonLosesNothing) {
    peaks::Game::ServerTime().SetNow(1'800'000'000);
    peaks::Field field(nullptr, nullptr, nullptr);
    // Gives the table the field, as happens once a level is built; the give-up below is answered
    // with that field already cleared.
    table_->OnLevelConstructComplete(&field);
    peaks::Game::Lives().Occupy();
    table_->OnLevelWin(table_->CreateGameData(), false, 0, {});
    field.Clear();
    // Read after the win, so a difference at the end can come from the give-up alone.
    const int32_t lives = peaks::Game::Lives().Count();
    const int32_t attempts = peaks::Game::Levels().GetCurrentLevelAttempts();
    ASSERT_TRUE(table_->Panels->Exit->OnExitLevel);
    EXPECT_NO_THROW(table_->Panels->Exit->OnExitLevel());
    EXPECT_EQ(peaks::Game::Lives().Count(), lives);
    EXPECT_EQ(peaks::Game::Levels().GetCurrentLevelAttempts(), attempts);
}

} // namespace

namespace {
// A maker that makes nothing. What the options look at is whether a maker is set, so the test
// needs no real cheats.
peaks::GameCheats* NoCheats() {
    return nullptr;
}
} // namespace

// The cheat buttons come with the developer tools, not with every development build.
TEST_F(SolitaireLocationTest, TheOptionsCarryTheCheatsOnlyWithTheDeveloperTools) {
    ASSERT_NE(table_->Panels->Options, nullptr);
    EXPECT_EQ(table_->Panels->Options->PrefabName, "Match3OptionsPanel");
    peaks::Game::SetCheatsMaker(&NoCheats);
    // The prefab is chosen when the location is built: table_ was built without a maker and keeps
    // the plain panel, while this one is built with a maker set and keeps its choice after the
    // maker is taken away.
    const peaks::SolitaireLocation with_tools;
    peaks::Game::SetCheatsMaker(nullptr);
    // A maker alone is not enough, the player has to be a cheater too, so the expected name
    // follows Cheater() and the test holds in either case.
    EXPECT_EQ(with_tools.Panels->Options->PrefabName,
              peaks::PlayerManager::Cheater() ? "Match3OptionsPanelWithCheats" : "Match3OptionsPanel");
}
