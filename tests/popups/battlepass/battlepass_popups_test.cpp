// The season pass's popups over the story map: the golden ticket's sale, the information page and
// what the ticket gave.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game.h"
#include "core/input/keys_manager.h"
#include "economy/reward.h"
#include "economy/reward_json.h"
#include "engine/canvas/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/system/application.h"
#include "locations/location_id.h"
#include "popups/battlepass/battlepass_popups.h"
#include "popups/level/level_popups_fixture.h"
#include "popups/level/reward_widgets.h"
#include "popups/shop/lost_connection_popup.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::Game;
using peaks::Language;

// The order of the entries matters: the reward test expects three items and takes the one at index
// 1 to be the ticket.
std::shared_ptr<const peaks::Reward> TicketReward() {
    return peaks::Reward::TryCreate(
        peaks::RewardJson{{{"LivesInfin", 10800, {}, {}}, {"Battlepass", 1, {}, {}}, {"Coins", 5000, {}, {}}}});
}

class BattlepassPopups : public test::LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        // GTEST_SKIP in the base SetUp returns only from that function, so the skip has to be
        // checked again before entering a location.
        if (IsSkipped()) return;
        Enter(peaks::LocationId::Au18);
        Run(0.5f);
    }
    void TearDown() override {
        // The override sits on a shared service. Clearing it here, and not in the test body, also
        // covers a test that an ASSERT ended early, so the next one does not start offline.
        engine::Services::Network().SetOverride(std::nullopt);
        LevelPopupsTest::TearDown();
    }
};

TEST_F(BattlepassPopups, TheInformationCallbackRunsOnceAfterTheBackKey) {
    int done = 0;
    struct Counter : engine::Object {
        int* n;
        void On() { ++*n; }
    } counter;
    // n has no initial value, so it must be set before the popup can call On.
    counter.n = &done;
    auto* popup = peaks::BattlepassInfographicPopup::Open({&counter, &Counter::On});
    ASSERT_TRUE(RunUntilOpen(popup));
    ASSERT_NE(popup->GameObject()->Find("text_5"), nullptr);
    Game::Keys().OnBackListeners();
    EXPECT_EQ(done, 0) << "not before it has disappeared";
    // A second press while the popup is already leaving must not run the callback again; the count
    // of 1 below checks that.
    Game::Keys().OnBackListeners();
    Run(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(popup->OnComplete);
}

TEST_F(BattlepassPopups, WithoutInternetTheTicketGivesWayToTheLostConnectionNotice) {
    engine::Services::Network().SetOverride(false);
    peaks::BattlepassTicketPopup::Open();
    Run(0.5f);
    // The cast gives null both for an empty stack and for another kind of popup, so this one check
    // covers either failure.
    EXPECT_NE(dynamic_cast<peaks::LostConnectionPopup*>(Game::Popups().Top()), nullptr);
}

// Three items show by 0.3 s and the subtitle's fade decides when input is taken; after a tap the
// last item's flight ends the popup at 1.0 s.
TEST_F(BattlepassPopups, TheTicketRewardOpensInHalfASecondAndClosesInOne) {
    using Stage = peaks::Popup::Stage;
    auto* popup = peaks::RewardBattlepassPopup::Open(TicketReward(), nullptr);
    // Stops on the first frame after loading, so that the times below are measured from the start
    // of the appearance. RunUntilOpen would run past it. The limit of 300 frames is 5 s; a popup
    // still loading then fails the ASSERT.
    for (int frame = 0; frame < 300 && popup->GetStage() == Stage::Loading; ++frame) Run(1.0f / 60);
    ASSERT_EQ(popup->GetStage(), Stage::Appearing);
    Run(0.45f);
    EXPECT_EQ(popup->GetStage(), Stage::Appearing);
    // Together with the 0.45 s above this makes 0.55 s, so the opening is pinned between the two.
    Run(0.1f);
    EXPECT_EQ(popup->GetStage(), Stage::Open);
    // An ASSERT, because the next check indexes into the list.
    ASSERT_EQ(popup->PopupItems().size(), 3u);
    EXPECT_EQ(popup->PopupItems()[1]->Icon()->GetNode()->LocalPosition(), glm::vec3(0, 0, 0))
        << "the ticket stands in the middle of its view";

    Game::Keys().OnBackListeners();
    Run(0.95f);
    EXPECT_EQ(popup->GetStage(), Stage::Disappearing);
    // The popup is still leaving at 0.95 s and gone by 1.05 s, which brackets the 1.0 s end.
    Run(0.1f);
    EXPECT_NE(popup->GetStage(), Stage::Disappearing);
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
}

struct Shape {
    int width;
    int height;
    Language language;
};

// Written to PEAKS_SCREENSHOT_DIR; skipped without it, since drawing on the software renderer
// takes a while.
class BattlepassPopupShots : public test::LevelPopupsTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        if (!std::getenv("PEAKS_SCREENSHOT_DIR")) GTEST_SKIP() << "set PEAKS_SCREENSHOT_DIR to look at the popups";
        // Called in place of the base SetUp, so that the screen has the size and language of the
        // parameter.
        OpenAt(GetParam().width, GetParam().height, GetParam().language);
        if (IsSkipped()) return;
        Enter(peaks::LocationId::Au18);
        Run(0.5f);
    }
    // A failed ASSERT returns from this helper only, so EveryPopup goes on to the next popup,
    // though the failed one is then not killed.
    void ShowAndShoot(peaks::Popup* popup, const std::string& what) {
        ASSERT_TRUE(RunUntilOpen(popup)) << what;
        Run(1.0f);
        const Shape& s = GetParam();
        const char* dir = std::getenv("PEAKS_SCREENSHOT_DIR");
        std::filesystem::create_directories(dir);
        // The capture is requested before the frame that is drawn for it; CapturedPixels is read
        // only after that frame.
        app_.CaptureNextFrame();
        Frame(true);
        // For the ticket in Russian at 1920 by 1080 the name is
        // battlepass_ticket_ru_1920x1080.png, so no two shapes overwrite each other.
        const std::string path = std::string(dir) + "/battlepass_" + what +
                                 (s.language == Language::Ru ? "_ru_" : "_en_") + std::to_string(width_) + "x" +
                                 std::to_string(height_) + ".png";
        ASSERT_TRUE(engine::WritePng(path, width_, height_, app_.CapturedPixels())) << path;
        popup->Kill();
        Run(0.2f);
    }
};

TEST_P(BattlepassPopupShots, EveryPopup) {
    // The ticket popup gives way to the lost connection notice when offline, so the network is
    // forced on whatever the machine's state.
    engine::Services::Network().SetOverride(true);
    ShowAndShoot(peaks::BattlepassTicketPopup::Open(), "ticket");
    ShowAndShoot(peaks::BattlepassInfographicPopup::Open(nullptr), "info");
    ShowAndShoot(peaks::RewardBattlepassPopup::Open(TicketReward(), nullptr), "ticket_reward");
    // This fixture has no TearDown of its own, so the override is cleared here.
    engine::Services::Network().SetOverride(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattlepassPopupShots,
                         ::testing::Values(Shape{1920, 1080, Language::En}, Shape{1920, 1080, Language::Ru},
                                           Shape{2400, 1080, Language::En}, Shape{2400, 1080, Language::Ru},
                                           Shape{1440, 1080, Language::En}, Shape{1440, 1080, Language::Ru}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             // Test name suffixes must be unique and may hold only letters, digits
                             // and underscores, as in 1920x1080Ru.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    (info.param.language == Language::Ru ? "Ru" : "En");
                         });

} // namespace
