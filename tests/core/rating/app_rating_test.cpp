#include <gtest/gtest.h>

#include "core/input/standins.h"
#include "core/rating/app_rating_manager.h"
#include "engine/base/json.h"

namespace peaks {
namespace {

struct AppRatingTest : ::testing::Test, engine::Object {
    void SetUp() override {
        standin::now = 1'000'000;
        standin::levels_completed = 51;
        standin::solitaire_visits_this_session = 1;
        standin::open_app_rating_popup = [](engine::Callback<void()> callback) { pending = std::move(callback); };
    }
    void TearDown() override {
        standin::now = 0;
        standin::levels_completed = 0;
        standin::solitaire_visits_this_session = -1;
        standin::open_app_rating_popup = nullptr;
        pending = nullptr;
    }
    void Closed() { ++closed; }
    void Changed() { ++changes; }
    inline static engine::Callback<void()> pending;
    AppRatingManager rating;
    int closed = 0;
    int changes = 0;
};

TEST_F(AppRatingTest, AsksAfterFiftyLevelsPlayedThisRun) {
    EXPECT_TRUE(rating.CanShowSetRatingPopup()); // a new player, never asked
    standin::levels_completed = 50;
    EXPECT_FALSE(rating.CanShowSetRatingPopup());
    standin::levels_completed = 51;
    standin::solitaire_visits_this_session = 0;
    EXPECT_FALSE(rating.CanShowSetRatingPopup());
    standin::solitaire_visits_this_session = -1; // the card game not made yet
    EXPECT_FALSE(rating.CanShowSetRatingPopup());
}

TEST_F(AppRatingTest, APostponedRequestWaitsThreeDays) {
    rating.OnChangeListeners.Add(this, &AppRatingTest::Changed);
    rating.ShowSetRatingPopups({this, &AppRatingTest::Closed});
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(rating.LastTimePopupShow, 1'000'000);
    EXPECT_EQ(closed, 0); // the callback waits for the popup
    pending();
    EXPECT_EQ(closed, 1);
    // "Later": the popup leaves the flag on.
    rating.SetNeedShowAgain(true);
    standin::now += AppRatingManager::Cooldown - 1;
    EXPECT_FALSE(rating.CanShowSetRatingPopup());
    standin::now += 1;
    EXPECT_TRUE(rating.CanShowSetRatingPopup());
    // Rated or declined: never again.
    rating.SetNeedShowAgain(false);
    standin::now += 10 * AppRatingManager::Cooldown;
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
