#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/logic/solitaire_level_data.h"
#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_runner.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/test_registry.h"
#include "devtools/cheats/console/console_commands.h"
#include "devtools/cheats/console/game_cheats_console.h"
#include "devtools/cheats/console/terminal.h"
#include "economy/coins_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_booster_id.h"
#include "engine/net/http.h"
#include "engine/scene/node.h"
#include "locations/locations_factory.h"
#include "locations/mini_game_location.h"
#include "locations/solitaire_location.h"
#include "worldmap/location/story_locations.h"

namespace {

// The console on a fresh registry, with every command registered, as the game makes it.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        console_.Init(&root_);
        terminal_ = console_.GetTerminal();
        peaks::Game::Coins().SetCount(1000);
        peaks::Game::Gems().SetCount(20);
        peaks::Game::Lives().CheatSetCount(3);
        peaks::Game::Levels().CheatSetNumCompleted(7);
    }

    // The lines the command printed, after its echo.
    std::vector<std::string> Run(const std::string& line) {
        const size_t before = terminal_->Lines().size();
        terminal_->Execute(line);
        std::vector<std::string> printed;
        for (size_t i = before + 1; i < terminal_->Lines().size(); ++i) printed.push_back(terminal_->Lines()[i].Text);
        return printed;
    }
    peaks::Terminal::LineKind LastKind() const { return terminal_->Lines().back().Kind; }

    test::TestRegistry registry_;
    engine::Node root_{"Locations"};
    peaks::GameCheatsConsole console_;
    peaks::Terminal* terminal_ = nullptr;
};

TEST_F(ConsoleTest, TheTerminalLivesUnderTheLocationsRoot) {
    ASSERT_NE(terminal_, nullptr);
    EXPECT_EQ(terminal_->GetNode()->Name(), "[ConsoleTerminal]");
    EXPECT_EQ(terminal_->GetNode()->Parent(), &root_);
    for (const char* name : {"coins", "gem", "life", "lvl", "getGameState", "buy", "quests", "ups", "t", "d", "uid",
                             "miniGame", "seed", "l"}) {
        EXPECT_NE(terminal_->Find(name), nullptr) << name;
    }
}

struct Effect {
    const char* line;
    std::vector<std::string> printed;
    int coins, gems, lives, completed;
};

// Each command's effect on the player's counters and what it prints; the setup holds 1000
// coins, 20 gems, 3 lives and 7 levels completed.
TEST_F(ConsoleTest, CommandsChangeTheCountersAsTheySay) {
    const std::vector<Effect> effects = {
        // "coins" and "gem" set the count rather than add to it.
        {"coins 50", {"Coins added: 50. Current balance: 50"}, 50, 20, 3, 7},
        {"gem 7", {"Gems added: 7. Current balance: 7"}, 1000, 7, 3, 7},
        {"life 0", {"Lives added: 0. Current balance: 0"}, 1000, 20, 0, 7},
        {"life 5", {"Lives added: 5. Current balance: 5"}, 1000, 20, 5, 7},
        {"life 6", {"Lives count cannot be below 0 and above 5"}, 1000, 20, 3, 7},
        {"life -1", {"Lives count cannot be below 0 and above 5"}, 1000, 20, 3, 7},
        {"lvl 1", {"Set current user level 1"}, 1000, 20, 3, 0},
        {"lvl 12", {"Set current user level 12"}, 1000, 20, 3, 11},
        {"tutorial 4", {"Showing tutorial: 4"}, 1000, 20, 3, 7},
        {"winLevel", {"Winning current match3-level."}, 1000, 20, 3, 7},
        // Bad input prints a line and changes nothing.
        {"coins many", {"Argument 1 is not a whole number: many"}, 1000, 20, 3, 7},
        {"coins 99999999999", {"Argument 1 is not a whole number: 99999999999"}, 1000, 20, 3, 7},
        {"coins", {"coins takes 1 argument(s), not 0"}, 1000, 20, 3, 7},
        {"gem 1 2", {"gem takes 1 argument(s), not 2"}, 1000, 20, 3, 7},
        {"lvl x", {"Argument 1 is not a whole number: x"}, 1000, 20, 3, 7},
        {"money 5", {"Unknown command: money"}, 1000, 20, 3, 7},
    };
    for (const Effect& effect : effects) {
        SetUp();
        EXPECT_EQ(Run(effect.line), effect.printed) << effect.line;
        EXPECT_EQ(peaks::Game::Coins().Count(), effect.coins) << effect.line;
        EXPECT_EQ(peaks::Game::Gems().Count(), effect.gems) << effect.line;
        EXPECT_EQ(peaks::Game::Lives().Count(), effect.lives) << effect.line;
        EXPECT_EQ(peaks::Game::Levels().NumCompleted(), effect.completed) << effect.line;
    }
}

TEST_F(ConsoleTest, MiniGameListsTheKindsAndRefusesUnknownOnes) {
    EXPECT_EQ(Run("miniGame"),
              (std::vector<std::string>{"Доступные мини-игры:\nUnknown\nMemory\nGuess\nShuffle\nStreak\nSwipe"}));
    // A number is no name, even one that would read as a kind with no game.
    for (const char* line : {"miniGame Unknown", "miniGame memory", "miniGame Chess", "miniGame 9"}) {
        EXPECT_EQ(Run(line), (std::vector<std::string>{"Неверный тип мини-игры"})) << line;
        EXPECT_EQ(LastKind(), peaks::Terminal::LineKind::Error);
        EXPECT_EQ(peaks::Game::Locations().GetCurrentLocationId(), peaks::LocationId::None) << line;
    }
}

TEST_F(ConsoleTest, AnUnknownLocationIsNamedAndNothingMoves) {
    EXPECT_EQ(Run("l Nowhere"), (std::vector<std::string>{"Неизвестная локация: Nowhere"}));
    EXPECT_EQ(Run("l solitaire"), (std::vector<std::string>{"Неизвестная локация: solitaire"}));
    EXPECT_EQ(peaks::Game::Locations().GetCurrentLocationId(), peaks::LocationId::None);
}

// Locations that cannot be entered as things stand say why, and the game stays where it is:
// no mini-game chosen, a pass-through location with nowhere to lead, a levels road without its
// event, the load screen after the start.
TEST_F(ConsoleTest, ALocationThatCannotBeEnteredSaysWhyAndNothingMoves) {
    peaks::RegisterStoryLocations();
    peaks::MiniGameLocation::NextMiniGameType = peaks::MiniGameType::Unknown;
    const std::vector<std::pair<const char*, const char*>> refusals = {
        {"l MiniGame", "Мини-игра не выбрана: запустите её командой miniGame"},
        {"l Dummy", "Локация Dummy не знает, куда вести дальше"},
        {"l LevelsRoad", "Дорога уровней сейчас не идёт"},
        {"l LoadScreen", "Экран загрузки показывается только при запуске игры"},
    };
    for (const auto& [line, printed] : refusals) {
        EXPECT_EQ(Run(line), (std::vector<std::string>{printed})) << line;
        EXPECT_EQ(LastKind(), peaks::Terminal::LineKind::Error) << line;
        EXPECT_EQ(peaks::Game::Locations().GetCurrentLocationId(), peaks::LocationId::None) << line;
    }
    for (peaks::LocationId id : {peaks::LocationId::Au18, peaks::LocationId::Au19, peaks::LocationId::LevelsRoad})
        peaks::LocationsFactory::Unregister(id);
}

// The table deals the main road's current level with a life taken, so that its number, and
// with it the level's file, settings and result, are those of the level dealt.
TEST_F(ConsoleTest, TheTableDealsTheCurrentLevelWithALifeTaken) {
    // A quiet stand-in for the table, whose data the manager then keeps; the real one is put back.
    peaks::LocationsFactory::Register(peaks::LocationId::Solitaire, &test::QuietLocation::Make);
    peaks::SolitaireLocationData& data = peaks::Game::Locations().Solitaire().Data;
    peaks::Game::ServerTime().SetNow(1'800'000'000);

    // No level to deal: nothing changes.
    const std::string none = "No level " + std::to_string(peaks::Game::Levels().GetLevelToPlay());
    EXPECT_EQ(Run("l Solitaire"), (std::vector<std::string>{none}));
    EXPECT_EQ(peaks::Game::Lives().OccupyTime, 0);
    EXPECT_EQ(peaks::Game::Locations().GetCurrentLocationId(), peaks::LocationId::None);

    peaks::Game::Levels().Settings.Init(R"({"NumTotal": 9, "RotationStartLevel": 2, "LevelNamePrefix": "level"})");
    peaks::Game::Levels().CheatSetNumCompleted(7);
    peaks::Res::Assets().AddNew("level_8", "level_8.json", false);
    peaks::Res::TextFiles().Add("level_8", R"({"Difficulty": 0.25, "Cards": []})");
    ASSERT_EQ(data.LevelNumber, 0);
    EXPECT_TRUE(Run("l Solitaire").empty());
    // The level's file arrives first.
    for (int i = 0; i < 50 && data.LevelNumber != 8; ++i) {
        engine::Http::Poll();
        peaks::ResRunner::Tick(0.02f);
    }
    EXPECT_EQ(data.LevelNumber, 8);
    EXPECT_EQ(data.LevelName, "level_8");
    EXPECT_EQ(data.LevelsManager, &peaks::Game::Levels());
    ASSERT_NE(data.Level, nullptr);
    EXPECT_FLOAT_EQ(data.Level->Difficulty, 0.25f);
    EXPECT_EQ(peaks::Game::Lives().OccupyTime, 1'800'000'000);
    EXPECT_EQ(peaks::Game::Locations().GetCurrentLocationId(), peaks::LocationId::Solitaire);

    // With the life taken by the level in play, another deal is refused and the data kept.
    data.SetLevel(3);
    EXPECT_EQ(Run("l Solitaire"), (std::vector<std::string>{"Уровень уже идёт: жизнь занята"}));
    EXPECT_EQ(data.LevelNumber, 3);

    peaks::Res::Assets().Remove("level_8");
    peaks::Res::TextFiles().Remove("level_8");
    peaks::LocationsFactory::Register(peaks::LocationId::Solitaire, [](peaks::LocationId) {
        return std::unique_ptr<peaks::Location>(std::make_unique<peaks::SolitaireLocation>());
    });
}

TEST_F(ConsoleTest, ACommandThatThrowsSaysWhyAndTheConsoleGoesOn) {
    // No location of that kind is registered on a bare registry.
    const std::vector<std::string> printed = Run("l SolitaireEditor");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].rfind("l failed: ", 0), 0u) << printed[0];
    EXPECT_EQ(Run("coins 5"), (std::vector<std::string>{"Coins added: 5. Current balance: 5"}));
}

TEST_F(ConsoleTest, SeedRefusesALevelThatDoesNotExistAndKeepsTheLives) {
    EXPECT_EQ(Run("seed 99999 345"), (std::vector<std::string>{"No level 99999"}));
    EXPECT_EQ(Run("seed x 345"), (std::vector<std::string>{"Argument 1 is not a whole number: x"}));
    EXPECT_EQ(peaks::Game::Lives().Count(), 3);
    EXPECT_EQ(peaks::Game::Locations().GetCurrentLocationId(), peaks::LocationId::None);
}

// A seeded deal starts from clear data: the prestart boosters of the level before are not spent
// again on it.
TEST_F(ConsoleTest, SeedDealsTheLevelWithoutThePreviousLevelsBoosters) {
    peaks::Game::ServerTime().SetNow(1'800'000'000);
    peaks::LocationsFactory::Register(peaks::LocationId::Solitaire, &test::QuietLocation::Make);
    peaks::SolitaireLocationData& data = peaks::Game::Locations().Solitaire().Data;
    peaks::Game::Levels().Settings.Init(R"({"NumTotal": 9, "RotationStartLevel": 2, "LevelNamePrefix": "level"})");
    // The level's file, where the loader reads it: in the working folder, as the registry has no
    // content folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "peaks-console-seed";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "level_8.json") << R"({"Difficulty": 0.25, "Cards": []})";
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    peaks::Res::Assets().AddNew("level_8", "level_8.json", false);
    data.SetPrestartBoosters({peaks::PrestartBoosterId::Fan}, {});
    ASSERT_EQ(data.PrestartBoosterIds.size(), 1u);

    EXPECT_TRUE(Run("seed 8 345").empty());
    for (int i = 0; i < 50 && data.LevelNumber != 8; ++i) {
        engine::Http::Poll();
        peaks::ResRunner::Tick(0.02f);
    }
    EXPECT_EQ(data.LevelNumber, 8);
    EXPECT_EQ(data.Seed, 345);
    EXPECT_TRUE(data.IsFullyRandom);
    EXPECT_TRUE(data.PrestartBoosterIds.empty());
    EXPECT_EQ(data.PrestartBoostersBitMask, 0);
    EXPECT_EQ(peaks::Game::Locations().GetCurrentLocationId(), peaks::LocationId::Solitaire);

    // A second deal while that level runs (its life taken) is refused and leaves its data alone.
    Run("seed 8 7");
    for (int i = 0; i < 50 && terminal_->Lines().back().Kind != peaks::Terminal::LineKind::Error; ++i) {
        engine::Http::Poll();
        peaks::ResRunner::Tick(0.02f);
    }
    EXPECT_EQ(terminal_->Lines().back().Text, "Уровень уже идёт: жизнь занята");
    EXPECT_EQ(data.LevelNumber, 8);
    EXPECT_EQ(data.Seed, 345);

    peaks::Res::Assets().Remove("level_8");
    peaks::Res::TextFiles().Remove("level_8");
    std::filesystem::current_path(working);
    std::filesystem::remove_all(folder);
    peaks::LocationsFactory::Register(peaks::LocationId::Solitaire, [](peaks::LocationId) {
        return std::unique_ptr<peaks::Location>(std::make_unique<peaks::SolitaireLocation>());
    });
}

TEST_F(ConsoleTest, BuyingAnUnknownProductSaysSoAndBuysNothing) {
    const std::vector<std::string> printed = Run("buy no_such_pack");
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], "Start process payment for item: no_such_pack");
    EXPECT_EQ(LastKind(), peaks::Terminal::LineKind::Error);
    EXPECT_EQ(peaks::Game::Coins().Count(), 1000);
}

TEST_F(ConsoleTest, HistoryWalksBackAndForth) {
    Run("coins 1");
    Run("gem 2");
    Run("gem 2"); // a repeat is kept once
    EXPECT_EQ(terminal_->History(), (std::vector<std::string>{"coins 1", "gem 2"}));
    EXPECT_EQ(terminal_->Recall(-1), "gem 2");
    EXPECT_EQ(terminal_->Recall(-1), "coins 1");
    EXPECT_EQ(terminal_->Recall(-1), "coins 1");
    EXPECT_EQ(terminal_->Recall(+1), "gem 2");
    EXPECT_EQ(terminal_->Recall(+1), "");
}

TEST_F(ConsoleTest, CompletionFinishesANameOrListsTheChoices) {
    EXPECT_EQ(terminal_->Complete("mini"), "miniGame ");
    const size_t before = terminal_->Lines().size();
    EXPECT_EQ(terminal_->Complete("show"), "show");
    ASSERT_EQ(terminal_->Lines().size(), before + 1);
    EXPECT_EQ(terminal_->Lines().back().Text, "showShop  showLevelExit  showBuyLives  showRewardPopup");
    EXPECT_EQ(terminal_->Complete("getG"), "getGameState ");
    EXPECT_EQ(terminal_->Complete("zz"), "zz");
    // Arguments are left as typed.
    EXPECT_EQ(terminal_->Complete("coins 5"), "coins 5");
}

TEST(Terminal, SplitKeepsQuotedBlanks) {
    EXPECT_EQ(peaks::Terminal::Split("  buy  \"gold pack\" 2 "), (std::vector<std::string>{"buy", "gold pack", "2"}));
    EXPECT_EQ(peaks::Terminal::Split("uid \"\""), (std::vector<std::string>{"uid", ""}));
    EXPECT_TRUE(peaks::Terminal::Split("   ").empty());
}

} // namespace
