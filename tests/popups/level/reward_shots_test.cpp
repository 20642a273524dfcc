/*
 * Draws the reward popups at two screen shapes and saves the pictures as PNGs for a person to look
 * over. For each shape a fresh stage is opened, sample rewards go into popups, and frames are
 * stepped by hand until a popup is open and settled before the stage takes its shot. The asserts
 * cover little beyond the stage opening and the number of item views, so the images are the real
 * result.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_runner.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "core/localization.h"
#include "economy/reward.h"
#include "engine/assets/template.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "popups/level/daily_bonus_reward_popup.h"
#include "popups/level/reward_popup.h"
#include "support/shot_stage.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"
#include "ui/ui_component_kinds.h"
#include "ui/ui_resources.h"

namespace {

// Takes the first `count` rows, starting over after the eighth; Sample(3) is 250 coins, 5 gems and
// 3 lives. The rows go through the JSON structures, so the type names are resolved by TryCreate.
std::shared_ptr<peaks::Reward> Sample(int count) {
    // Type, count and id, kept as text; the count has to be a numeral, as std::stoi throws on
    // anything else.
    const char* kinds[][3] = {{"Coins", "250", ""},
                              {"Gems", "5", ""},
                              {"Lives", "3", ""},
                              {"Booster", "2", "Joker"},
                              {"PrestartBooster", "1", "Fan"},
                              {"LivesInfin", "3600", ""},
                              {"Booster", "1", "Undo"},
                              {"PrestartBoosterInfin", "1800", "Plane"}};
    peaks::RewardJson json;
    for (int i = 0; i < count; ++i) {
        peaks::RewardItemJson item;
        item.Type = kinds[i % 8][0];
        item.Count = std::stoi(kinds[i % 8][1]);
        item.Id = kinds[i % 8][2];
        json.Items.push_back(item);
    }
    return peaks::Reward::TryCreate(json);
}

// The reward popups on screen, landscape in English and portrait in Russian: the reward popup
// with one to seven items (seven has no arrangement of its own) and the daily-bonus reward
// popup. Writes PNGs into $PEAKS_REWARD_SHOTS; skipped when that is not set.
TEST(RewardShots, RewardPopupsAtBothShapes) {
    const char* out = std::getenv("PEAKS_REWARD_SHOTS");
    if (!out) GTEST_SKIP() << "set PEAKS_REWARD_SHOTS to a folder to write the reward popups' screenshots";
    engine::RegisterBuiltinComponentKinds();
    peaks::RegisterUiComponentKinds();

    const glm::ivec2 shapes[] = {{1280, 720}, {720, 1280}};
    for (const auto shape : shapes) {
        const bool russian = shape.y > shape.x;
        test::ShotStage stage;
        ASSERT_TRUE(stage.Open(shape, russian ? peaks::Language::Ru : peaks::Language::En, "#2E7D5B",
                               {"BlackScreen", "Image", "loading_icon", "GrayscaleMaterial"}));
        stage.AddPanels();
        engine::Application& app = stage.app;
        const std::string suffix =
            std::string(russian ? "ru_" : "en_") + std::to_string(shape.x) + "x" + std::to_string(shape.y) + ".png";
        // With three items in landscape the file is reward_popup_3_en_1280x720.png.
        auto shoot = [&](const std::string& name) { stage.Shoot(std::string(out) + "/" + name + "_" + suffix); };

        for (int count : {1, 2, 3, 4, 5, 6, 7}) {
            peaks::RewardPopup* popup = peaks::RewardPopup::Open(count == 3 ? 2 : -1, Sample(count), nullptr);
            // At most 600 frames, 10 s of popup time, so one that never opens cannot hang the run.
            for (int i = 0; i < 600 && popup->GetStage() != peaks::Popup::Stage::Open; ++i) app.Frame(1.0f / 60, false);
            // The popup counts as open before its last items have finished fading in; 80 more
            // frames, about 1.3 s, let them settle.
            for (int i = 0; i < 80; ++i) app.Frame(1.0f / 60, false);
            EXPECT_EQ(popup->ItemViews().size(), static_cast<size_t>(count));
            shoot("reward_popup_" + std::to_string(count));
            popup->Kill();
        }
        // Create gets a bare pointer, so this local keeps the reward alive through the frames
        // below.
        auto reward = Sample(3);
        peaks::RewardDailyBonusPopup* daily = peaks::RewardDailyBonusPopup::Create(reward.get());
        daily->Open();
        for (int i = 0; i < 600 && daily->GetStage() != peaks::Popup::Stage::Open; ++i) app.Frame(1.0f / 60, false);
        for (int i = 0; i < 40; ++i) app.Frame(1.0f / 60, false);
        shoot("daily_reward_popup");
        // Taken: the icons set off (off the map, at once) over the screen that clears behind them.
        peaks::Game::Keys().OnBackListeners();
        // 42 frames are 0.7 s, which catches the icons in mid-flight.
        for (int i = 0; i < 42; ++i) app.Frame(1.0f / 60, false);
        shoot("daily_reward_flight");
        // Lets the taking play out before the stage goes away with this pass of the loop.
        for (int i = 0; i < 200; ++i) app.Frame(1.0f / 60, false);
    }
}

} // namespace
