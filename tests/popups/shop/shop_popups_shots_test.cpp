/*
 * Opens the shop's popups one after another and writes a PNG of each, for a person to look at. The
 * pictures themselves are not compared with anything; the tests fail only when a popup does not
 * open, a resource does not load or a file cannot be written. Each test runs once for every window
 * shape and language listed at the end. Popups are killed after their picture, so that the next
 * one starts from a clear map.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/state/game_state.h"
#include "core/texts_manager.h"
#include "economy/boosters_manager.h"
#include "economy/coins_manager.h"
#include "economy/daily_bonus_manager.h"
#include "engine/base/json_reader.h"
#include "engine/render/renderer.h"
#include "engine/system/application.h"
#include "locations/location_id.h"
#include "popups/level/level_popups_fixture.h"
#include "popups/shop/about_booster_popup.h"
#include "popups/shop/app_rating_popup.h"
#include "popups/shop/buy_booster_popup.h"
#include "popups/shop/choose_saving_popup.h"
#include "popups/shop/daily_bonus_popup.h"
#include "popups/shop/download_content_popup.h"
#include "popups/shop/lost_connection_popup.h"
#include "popups/shop/profile_popup.h"
#include "popups/shop/purchase_popups.h"
#include "ui/popups/black_screen.h"
#include "ui/popups/popup.h"

namespace {

using peaks::Game;
using peaks::Language;

struct Shape {
    int width;
    int height;
    Language language;
};

// The booster offers and introductions and the daily bonus over the story map, written to
// PEAKS_SCREENSHOT_DIR; skipped without it, since drawing on the software renderer takes a while.
class ShopPopupShots : public test::LevelPopupsTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        if (!std::getenv("PEAKS_SCREENSHOT_DIR")) GTEST_SKIP() << "set PEAKS_SCREENSHOT_DIR to look at the popups";
        OpenAt(GetParam().width, GetParam().height, GetParam().language);
        // OpenAt may skip the test, and that returns only from OpenAt, so the rest of the set-up
        // has to be left here.
        if (IsSkipped()) return;
        // The files must be loaded first, because the results of Find are dereferenced below
        // without a check.
        ASSERT_TRUE(Load({"boosters_settings", "daily_bonus_settings", "economy_texts", "boosters_texts",
                          "prestart_boosters_texts"}));
        Game::Boosters().Settings.Read(*peaks::Res::TextFiles().Find("boosters_settings"));
        // The items' names and descriptions, which the game reads at start-up.
        for (const char* texts : {"boosters_texts", "prestart_boosters_texts"}) {
            // Reading stops with this exception when a text id is already known, which is accepted
            // here. Any other error still gets out and fails the test.
            try {
                Game::Texts().Read(*peaks::Res::TextFiles().Find(texts));
            } catch (const peaks::DuplicateTextId&) {
            }
        }
        Game::Coins().SetCount(1250);
        Enter(peaks::LocationId::Au18);
        Run(0.5f);
    }

    // For "profile" in Russian at 1920 by 1080 the file is shop_popup_profile_ru_1920x1080.png, so
    // the shapes and languages never overwrite each other's pictures.
    void Picture(const std::string& what) {
        const Shape& s = GetParam();
        const std::string name = "shop_popup_" + what + (s.language == Language::Ru ? "_ru" : "_en");
        const char* dir = std::getenv("PEAKS_SCREENSHOT_DIR");
        std::filesystem::create_directories(dir);
        // The capture is requested before the frame it is meant for; asked for afterwards, it
        // would miss that frame.
        app_.CaptureNextFrame();
        Frame(true);
        const auto& pixels = app_.CapturedPixels();
        // Four bytes a pixel: 1920 x 1080 x 4 = 8294400.
        ASSERT_EQ(pixels.size(), size_t(width_) * height_ * 4);
        const std::string path =
            std::string(dir) + "/" + name + "_" + std::to_string(width_) + "x" + std::to_string(height_) + ".png";
        ASSERT_TRUE(engine::WritePng(path, width_, height_, pixels)) << path;
    }

    // A failed assertion in here returns only from this function, so the test goes on to the
    // popups after it. The half second before the picture lets the view settle, and the run after
    // Kill lets the popup go before the next is opened.
    void ShowAndShoot(peaks::Popup* popup, const std::string& what) {
        ASSERT_TRUE(RunUntilOpen(popup)) << what;
        Run(0.5f);
        Picture(what);
        popup->Kill();
        Run(0.2f);
    }
};

TEST_P(ShopPopupShots, EveryPopup) {
    ShowAndShoot(peaks::BuyBoosterPopup::Open(peaks::BoosterId::Joker), "buy_booster");
    ShowAndShoot(peaks::BuyPrestartBoosterPopup::Open(peaks::PrestartBoosterId::Plane, nullptr), "buy_prestart");
    ShowAndShoot(peaks::AboutBoosterPopup::Open(peaks::BoosterId::AdditionalCard, nullptr), "about_booster");
    ShowAndShoot(peaks::AboutPrestartBoosterPopup::Open(peaks::PrestartBoosterId::Jokers, nullptr), "about_prestart");

    // These settings belong to the test, not to the game's own manager. The group below is a
    // reference into them, so they must outlive both daily bonus popups.
    peaks::DailyBonusSettings settings;
    engine::json::Reader reader("daily_bonus_settings");
    peaks::DailyBonusSettingsJson json;
    ASSERT_TRUE(engine::json::ReadText(*peaks::Res::TextFiles().Find("daily_bonus_settings"), json, reader));
    settings.Init(json);
    const auto& group = settings.Groups.front();
    auto* daily = peaks::DailyBonusPopup::Open(group, 3);
    ASSERT_TRUE(RunUntilOpen(daily));
    Run(1.0f);
    Picture("daily_bonus");
    // Calls the dimmed screen's listeners directly, as a click on it would. The picture 0.35 s
    // later catches the flight under way, and the one after another 1.5 s shows the reward.
    daily->GetBlackScreen()->OnClickListeners();
    Run(0.35f);
    Picture("daily_bonus_flight");
    Run(1.5f);
    Picture("daily_bonus_reward");
    daily->Kill();
    Run(0.2f);

    // The lost-connection notice stacks on whatever popup is up.
    daily = peaks::DailyBonusPopup::Open(group, 3);
    ASSERT_TRUE(RunUntilOpen(daily));
    Run(1.0f);
    // This kills only the notice, so the daily bonus underneath still has to be killed on its own.
    ShowAndShoot(peaks::LostConnectionPopup::Open(nullptr), "lost_connection_over_daily_bonus");
    daily->Kill();
    Run(0.2f);
}

// The system popups that come with the network, the savings and the store.
TEST_P(ShopPopupShots, SystemPopups) {
    ShowAndShoot(peaks::ProfilePopup::Open(), "profile");
    ShowAndShoot(peaks::AppRatingPopup::Open(nullptr), "app_rating");
    ShowAndShoot(peaks::LostConnectionPopup::Open(nullptr), "lost_connection");
    ShowAndShoot(peaks::DownloadContentPopup::Open("Chapter2", nullptr), "download_content");
    ShowAndShoot(peaks::PurchaseSaleCancelledPopup::Open(nullptr), "purchase_sale_cancelled");

    // The popup is given pointers to both states, so they stay in scope until it has been killed.
    peaks::GameState local;
    local.States = boost::json::parse(R"({"levels": {"num_completed": 41}, "coins": {"count": 12500}})").as_object();
    // Only the local saving gets a time, so the picture shows one item with a time and one
    // without.
    local.Time = 1767225600;
    peaks::GameState server;
    server.States = boost::json::parse(R"({"levels": {"num_completed": 0}, "coins": {"count": 300}})").as_object();
    auto* choice = peaks::ChooseSavingPopup::Open({peaks::ChooseSavingType::Local, &local, nullptr},
                                                  {peaks::ChooseSavingType::Server, &server, nullptr});
    ASSERT_TRUE(RunUntilOpen(choice));
    // Item 1 is the server saving, the second argument of Open. Choosing it puts a chosen and an
    // unchosen item side by side in the picture.
    choice->Item(1)->OnClick();
    Run(0.5f);
    Picture("choose_saving");
    choice->Kill();
    Run(0.2f);
}

// Three proportions at one height, 16:9, 20:9 and 4:3, each in both languages: six shapes, so
// twelve runs for the two tests.
INSTANTIATE_TEST_SUITE_P(Shapes, ShopPopupShots,
                         ::testing::Values(Shape{1920, 1080, Language::En}, Shape{1920, 1080, Language::Ru},
                                           Shape{2400, 1080, Language::En}, Shape{2400, 1080, Language::Ru},
                                           Shape{1440, 1080, Language::En}, Shape{1440, 1080, Language::Ru}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             // Gives names such as 2400x1080Ru. They must be unique and made of
                             // letters, digits and underscores, or the test framework rejects
                             // them.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    (info.param.language == Language::Ru ? "Ru" : "En");
                         });

} // namespace
