/*
 * Checks the options that the cheats panel offers through the shared debug console, looking each
 * one up by category and name. The panel's Init puts the groups on the console and Clear takes
 * them off. An option is a handle that reads, writes or presses, and its effect is checked in the
 * manager, the frame time or the panel's container behind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/server_time.h"
#include "core/test_registry.h"
#include "devtools/cheats/panel/common_cheats_panel.h"
#include "devtools/cheats/panel/debug_console.h"
#include "devtools/cheats/panel/game_cheats_panel.h"
#include "devtools/cheats/panel/popups_cheats_panel.h"
#include "economy/coins_manager.h"
#include "economy/lives_manager.h"
#include "engine/system/frame_time.h"
#include "quests/diary_manager.h"

namespace {

using peaks::Option;

class Options : public ::testing::Test {
protected:
    void SetUp() override { panel_.Init(); }
    // The console and the time scale are shared by the tests: groups left behind or a tenfold
    // speed would carry over into the next one.
    void TearDown() override {
        panel_.Clear();
        engine::FrameTime::SetTimeScale(1.0f);
    }

    // Returns a copy of the option. A name that is not found fails the test without stopping it,
    // and the caller goes on with an empty Option.
    Option Find(const std::string& category, const std::string& name) {
        for (auto& group : peaks::DebugConsole::Instance().Groups()) {
            if (group.Category != category) continue;
            for (Option& option : group.Options) {
                if (option.Name == name) return option;
            }
        }
        ADD_FAILURE() << category << "/" << name << " is not offered";
        return {};
    }

    // Declared first, so it is built before the panel and destroyed after it.
    test::TestRegistry registry_;
    peaks::GameCheatsPanel panel_;
};

TEST_F(Options, BothContainersAreOfferedByCategoryInOrder) {
    auto groups = peaks::DebugConsole::Instance().Groups();
    std::vector<std::string> categories;
    for (auto& group : groups) categories.push_back(group.Category);
    // Ends the test when there are too few groups, because the next lines index into the list.
    ASSERT_GE(categories.size(), 4u);
    EXPECT_EQ(categories.front(), "AB Campaigns");
    EXPECT_EQ(categories[1], "Common");
    EXPECT_EQ(categories.back(), "Cache");
    EXPECT_NE(std::find(categories.begin(), categories.end(), std::string(60, '-') + " BATTLEPASS"), categories.end());
    panel_.Clear();
    EXPECT_TRUE(peaks::DebugConsole::Instance().Groups().empty());
}

TEST_F(Options, CountersAreReadAndSetThroughTheManagers) {
    Option coins = Find("Common", "Coins");
    EXPECT_EQ(coins.Step, 10);
    peaks::Game::Coins().SetCount(120);
    // The option was found before the count became 120, so it must ask the manager at each read
    // and not keep a number of its own.
    EXPECT_EQ(coins.GetNumber(), 120);
    coins.SetNumber(75);
    EXPECT_EQ(peaks::Game::Coins().Count(), 75);
    // The panel's lives have no bound, unlike the console's command.
    Find("Common", "Lives").SetNumber(9);
    EXPECT_EQ(peaks::Game::Lives().Count(), 9);
}

TEST_F(Options, ParametersKeepTheirDefaultsUntilTyped) {
    EXPECT_EQ(Find("Adventures", "SecondsToEnd").GetNumber(), 60);
    EXPECT_EQ(Find("Challenges", "SecondsToEndChallenges").GetNumber(), 60);
    Option count = Find(std::string(60, '-') + " BATTLEPASS", "UpdateCount");
    EXPECT_EQ(count.GetNumber(), 2147483647);
    count.SetNumber(600);
    // The handle is a copy, yet the typed number lands in the container's own field.
    EXPECT_EQ(panel_.OptionsContainer->UpdateCount, 600);
}

TEST_F(Options, SpeedScalesGameTimeAndLeavesTheClockAlone) {
    peaks::Game::ServerTime().Start(std::string());
    const int64_t before = peaks::Game::ServerTime().Now();
    const double game_time = engine::FrameTime::Since();
    Find("Speed", "FastMode").Press();
    EXPECT_FLOAT_EQ(engine::FrameTime::TimeScale(), 10.0f);
    // Thirty steps of 0.1 seconds are 3 seconds of real time; at scale 10 they add 30 seconds of
    // game time.
    for (int i = 0; i < 30; ++i) engine::FrameTime::Advance(0.1f);
    peaks::Game::ServerTime().Update();
    EXPECT_NEAR(engine::FrameTime::Since() - game_time, 30.0, 0.01) << "game time runs ten times as fast";
    EXPECT_EQ(peaks::Game::ServerTime().Now() - before, 3) << "the game's clock keeps real time";
    Find("Speed", "SlowMode").Press();
    EXPECT_FLOAT_EQ(engine::FrameTime::TimeScale(), 0.1f);
    Find("Speed", "NormalMode").Press();
    EXPECT_FLOAT_EQ(engine::FrameTime::TimeScale(), 1.0f);
}

TEST_F(Options, TheDiaryWalkStartsFromThePopupsGroup) {
    peaks::DiaryManager& diary = peaks::Game::Diary();
    diary.Read(R"({"List": [{"Id": 3, "PopupType": "DiaryNote", "Bg": "note"}]})");
    Find("Popups", "OpenAllDiaryPages").Press();
    // Compared by address: the current page has to be the first entry in the diary's own list, not
    // an equal copy.
    EXPECT_EQ(diary.CurrentCheatDiary, &diary.List[0]);
}

} // namespace
