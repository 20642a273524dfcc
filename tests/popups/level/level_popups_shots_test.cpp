#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/logic/task.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/coins_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/render/renderer.h"
#include "engine/system/application.h"
#include "locations/location_id.h"
#include "popups/level/level_exit_popup.h"
#include "popups/level/level_lose_popup.h"
#include "popups/level/level_popups_fixture.h"
#include "popups/level/level_start_popup.h"
#include "popups/level/level_win_popup.h"
#include "popups/story/plain_popups.h"
#include "ui/popups/popup.h"

namespace {

using peaks::Game;
using peaks::Language;

struct Shape {
    int width;
    int height;
    Language language;
};

// Every level popup over the story map at the three screen shapes we check, in both languages.
// The pictures go to PEAKS_SCREENSHOT_DIR; without it the test is skipped, since drawing on the
// software renderer takes a while.
class LevelPopupShots : public test::LevelPopupsTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        if (!std::getenv("PEAKS_SCREENSHOT_DIR")) GTEST_SKIP() << "set PEAKS_SCREENSHOT_DIR to look at the popups";
        OpenAt(GetParam().width, GetParam().height, GetParam().language);
        if (IsSkipped()) return;
        // The line under a hard level's title comes from the start-up's levels table.
        ASSERT_TRUE(Load({"levels_texts"}));
        Game::Texts().Read(*peaks::Res::TextFiles().Find("levels_texts"));
        Game::Coins().SetCount(1250);
        Game::Gems().SetCount(35);
        Enter(peaks::LocationId::Au18);
        Run(0.5f);
    }

    void Picture(const std::string& what) {
        const Shape& s = GetParam();
        const std::string name = "level_popup_" + what + (s.language == Language::Ru ? "_ru" : "_en");
        const char* dir = std::getenv("PEAKS_SCREENSHOT_DIR");
        std::filesystem::create_directories(dir);
        app_.CaptureNextFrame();
        Frame(true);
        const auto& pixels = app_.CapturedPixels();
        ASSERT_EQ(pixels.size(), size_t(width_) * height_ * 4);
        const std::string path =
            std::string(dir) + "/" + name + "_" + std::to_string(width_) + "x" + std::to_string(height_) + ".png";
        ASSERT_TRUE(engine::WritePng(path, width_, height_, pixels)) << path;
    }

    void ShowAndShoot(peaks::Popup* popup, const std::string& what, float extra = 1.0f) {
        ASSERT_TRUE(RunUntilOpen(popup)) << what;
        Run(extra);
        Picture(what);
        popup->Kill();
        Run(0.2f);
    }

    static std::vector<std::unique_ptr<peaks::Task>> Tasks() {
        std::vector<std::unique_ptr<peaks::Task>> tasks;
        auto task = std::make_unique<peaks::TaskCollectCards>(nullptr);
        task->CountLeft = 7;
        tasks.push_back(std::move(task));
        return tasks;
    }
};

TEST_P(LevelPopupShots, EveryPopup) {
    ShowAndShoot(peaks::LevelStartPopup::Open(2, 2, nullptr), "start");
    // The first hard and the first very hard level of the road.
    ShowAndShoot(peaks::LevelStartPopup::Open(8, 8, nullptr), "start_hard");
    ShowAndShoot(peaks::LevelStartPopup::Open(20, 20, nullptr), "start_very_hard");
    ShowAndShoot(peaks::PrestartBoostersHelpPopup::Open(), "boosters_help");
    auto tasks = Tasks();
    ShowAndShoot(peaks::LevelExitPopup::Open(2, tasks, nullptr, nullptr, nullptr), "exit", 1.5f);
    // The exit popup is of the level being played, the one after those completed.
    Game::Levels().CheatSetNumCompleted(7);
    ShowAndShoot(peaks::LevelExitPopup::Open(8, tasks, nullptr, nullptr, nullptr), "exit_hard", 1.5f);
    Game::Levels().CheatSetNumCompleted(0);
    engine::OrderedMap<peaks::CurrencyType, int32_t> currencies;
    ShowAndShoot(peaks::LevelPreLosePopup::Open(85, currencies, false, nullptr, nullptr, nullptr), "prelose", 1.5f);
    // A lottery ticket that came up in the level closes the row, right after the coins.
    ShowAndShoot(peaks::LevelPreLosePopup::Open(60, currencies, true, nullptr, nullptr, nullptr), "prelose_ticket",
                 1.5f);
    ShowAndShoot(peaks::LevelLosePopup::Open(tasks, nullptr, nullptr, nullptr), "lose", 1.5f);
    ShowAndShoot(peaks::BoosterPopup::Open(), "booster_plain");
    ShowAndShoot(peaks::TestPopup::Open(), "test_plain");

    auto reward = std::make_shared<peaks::Reward>();
    reward->Add(std::make_unique<peaks::RewardCoins>(120));
    reward->Add(std::make_unique<peaks::RewardGems>(1));
    // A win while the fortune wheel and the gold-cards tournament run brings their currencies too.
    reward->Add(std::make_unique<peaks::RewardCurrency>(peaks::CurrencyType::FortuneTickets, 2));
    reward->Add(std::make_unique<peaks::RewardCurrency>(peaks::CurrencyType::GoldCards, 5));
    Game::Coins().Add(120);
    Game::Gems().Add(1);
    auto* win = peaks::LevelWinPopup::Open(reward, nullptr, nullptr);
    ASSERT_TRUE(RunUntilOpen(win));
    Run(1.6f);
    Picture("win");
    win->OnTap();
    Run(0.9f);
    Picture("win_flying");
    Run(1.5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LevelPopupShots,
                         ::testing::Values(Shape{1920, 1080, Language::En}, Shape{1920, 1080, Language::Ru},
                                           Shape{2400, 1080, Language::En}, Shape{2400, 1080, Language::Ru},
                                           Shape{1440, 1080, Language::En}, Shape{1440, 1080, Language::Ru}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    (info.param.language == Language::Ru ? "_ru" : "_en");
                         });

} // namespace
