#include <gtest/gtest.h>

#include "core/game.h"
#include "core/rating/app_rating_manager.h"
#include "core/server_time.h"
#include "core/test_registry.h"
#include "economy/levels_manager.h"
#include "engine/base/json.h"
#include "engine/system/frame_time.h"
#include "popups/shop/app_rating_popup.h"
#include "tween/kiv_tween.h"
#include "ui/popups/popups_manager.h"

namespace peaks {
namespace {

struct AppRatingTest : ::testing::Test, engine::Object {
    void SetUp() override {
        engine::FrameTime::Reset();
        KivTween::Update();
        SetNow(1'000'000);
        Game::Levels().CheatSetNumCompleted(51);
        // The player has been at the card table in this run.
        test::EnterQuietLocation(LocationId::Solitaire);
    }
    static void SetNow(int64_t now) { Game::ServerTime().SetNow(now); }
    static int64_t Now() { return Game::ServerTime().Now(); }
    // Frames of 50 ms for about `seconds`.
    static void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 20.0f); ++i) {
            engine::FrameTime::Advance(0.05f);
            KivTween::Update();
        }
    }
    void Closed() { ++closed; }
    void Changed() { ++changes; }
    test::TestRegistry registry_;
    AppRatingManager rating;
    int closed = 0;
    int changes = 0;
};

TEST_F(AppRatingTest, AsksAfterFiftyLevelsPlayedThisRun) {
    EXPECT_TRUE(rating.CanShowSetRatingPopup()); // a new player, never asked
    Game::Levels().CheatSetNumCompleted(50);
    EXPECT_FALSE(rating.CanShowSetRatingPopup());
    Game::Levels().CheatSetNumCompleted(51);
    Game::Locations().FindOrCreate(LocationId::Solitaire)->EnterCounts = 0;
    EXPECT_FALSE(rating.CanShowSetRatingPopup());
    Game::Teardown(); // a run where the card table was never made
    Game::Build();
    SetNow(1'000'000);
    Game::Levels().CheatSetNumCompleted(51);
    EXPECT_FALSE(rating.CanShowSetRatingPopup());
}

TEST_F(AppRatingTest, APostponedRequestWaitsThreeDays) {
    rating.OnChangeListeners.Add(this, &AppRatingTest::Changed);
    rating.ShowSetRatingPopups({this, &AppRatingTest::Closed});
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(rating.LastTimePopupShow, 1'000'000);
    EXPECT_EQ(closed, 0); // the callback waits for the popup
    auto* popup = dynamic_cast<AppRatingPopup*>(Game::Popups().Top());
    ASSERT_NE(popup, nullptr);
    popup->Close();
    Run(0.5f);
    EXPECT_EQ(closed, 1);
    // "Later": the popup leaves the flag on.
    rating.SetNeedShowAgain(true);
    SetNow(Now() + AppRatingManager::Cooldown - 1);
    EXPECT_FALSE(rating.CanShowSetRatingPopup());
    SetNow(Now() + 1);
    EXPECT_TRUE(rating.CanShowSetRatingPopup());
    // Rated or declined: never again.
    rating.SetNeedShowAgain(false);
    SetNow(Now() + 10 * AppRatingManager::Cooldown);
    EXPECT_FALSE(rating.CanShowSetRatingPopup());
}

TEST_F(AppRatingTest, StatesRoundTripAndAMissingFlagNeverAsks) {
    rating.LastTimePopupShow = 77;
    EXPECT_EQ(engine::json::Write(rating.GetStates()), R"({"NeedShowAgain":true,"LastTimePopupShow":77})");
    rating.ReadStates(nullptr); // defaults stay
    EXPECT_TRUE(rating.NeedShowAgain);
    auto stored = engine::json::Parse(R"({"LastTimePopupShow": 5})")->as_object();
    rating.ReadStates(&stored);
    EXPECT_FALSE(rating.NeedShowAgain);
    EXPECT_EQ(rating.LastTimePopupShow, 5);
    EXPECT_FALSE(rating.CanShowSetRatingPopup());
}

} // namespace
} // namespace peaks
