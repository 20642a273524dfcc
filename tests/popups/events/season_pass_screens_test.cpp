// The season pass's own screens over the packed content: the track with its car, markers and
// reward tiles, the pass's panels, and the daily-missions popup that claims the ready missions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "core/texts_manager.h"
#include "economy/boosters_manager.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/levels_manager.h"
#include "economy/reward.h"
#include "engine/canvas/screen_rect_of.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderable.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/adventures_manager.h"
#include "events/battlepass_adventure.h"
#include "events/battlepass_manager.h"
#include "events/daily_mission.h"
#include "locations/battlepass_location.h"
#include "locations/battlepass_location_layers.h"
#include "locations/locations_manager.h"
#include "popups/battlepass/battlepass_popups.h"
#include "popups/events/daily_missions_popup.h"
#include "popups/level/level_popups_fixture.h"
#include "popups/level/level_start_popup.h"
#include "popups/level/reward_popup.h"
#include "scripted/tutorial_id.h"
#include "scripted/tutorials_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/panels/hud/battlepass_panels.h"
#include "ui/popups/popups_manager.h"
#include "ui/ui_names.h"
#include "ui/ui_resources.h"

namespace {

using namespace peaks;

// Starts each test on the story map with the season pass running, its settings read and its
// tutorials marked as seen. The helpers change points and missions directly, and the tests then
// watch what the popups and the track make of it.
class SeasonPassScreens : public test::LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        if (IsSkipped()) return;
        Enter(LocationId::Au18);
        Run(0.5f);
        // The shipped adventures list and the pass's settings, as the start-up loader reads them.
        ASSERT_TRUE(Load({"AdventuresListsContainer", BattlepassManager::SettingsFileName}));
        // Both Init calls follow the loading of their files, and the adventure starts only after
        // them. The assertion stops the test here if the pass did not become active, since the
        // tests below rest on it.
        Game::Adventures().Init();
        Manager().Init();
        Game::Adventures().StartAdventure(BattlepassAdventure::kId);
        ASSERT_TRUE(Game::Adventures().IsActive(BattlepassAdventure::kId));
        // The pass's tutorials are seen: nothing stands over the screens.
        for (TutorialId id :
             {TutorialId::BattlepassStart, TutorialId::BattlepassReward, TutorialId::BattlepassMissions})
            Game::Tutorial().SetShowed(id);
        Run(0.5f);
    }

    static BattlepassManager& Manager() { return Game::Battlepass(); }
    static int32_t Points() { return Game::Currencies().GetCount(CurrencyType::BattlepassPoints); }
    // Setting the count is followed by invoking the listeners by hand, so that open screens learn
    // of the new points.
    static void SetPoints(int32_t points) {
        Game::Currencies().SetCount(CurrencyType::BattlepassPoints, points);
        Manager().OnChangeListeners.Invoke();
    }
    // What one mission pays, as the sum over its reward's items: items of 5 and 10 give 15. The
    // tests compare this with the change in pass points.
    static int32_t MissionPoints(const DailyMission& mission) {
        int32_t points = 0;
        for (const auto& item : mission.Reward->GetItems()) points += item->GetCount();
        return points;
    }
    // Makes the first `count` chosen missions ready to claim; answers the points they give.
    static int32_t MakeReady(size_t count) {
        // Stops early if fewer missions are chosen than asked for, so callers use the returned sum
        // and not a sum of their own.
        int32_t points = 0;
        // The vector is a copy, but its pointers lead to the manager's own missions, so the
        // changes below reach the game.
        std::vector<DailyMission*> missions = Manager().GetMissions();
        for (size_t i = 0; i < count && i < missions.size(); ++i) {
            missions[i]->SetActive();
            // A mission is ready once its value stands at its maximum.
            missions[i]->CurrentValue = missions[i]->MaxValue;
            points += MissionPoints(*missions[i]);
        }
        return points;
    }

    DailyMissionsPopup* OpenMissions() {
        auto* popup = DailyMissionsPopup::Open(nullptr);
        // An expectation rather than an assertion, because gtest's assertions return without a
        // value and cannot stand in a function that returns one.
        EXPECT_TRUE(RunUntilOpen(popup));
        return popup;
    }

    // Goes to the pass and waits until the player could act there. Answers null after a recorded
    // failure, so callers assert the result before using it.
    BattlepassLocation* EnterPass() {
        Game::Locations().Goto(LocationId::Battlepass);
        // At most 600 frames, so a screen that never settles ends in the failed check below and
        // not in a hang.
        for (int i = 0; i < 600; ++i) {
            Frame();
            Location* current = Game::Locations().Current();
            // Being the current location is not enough: the transition must be over, the mouse
            // free and no popup open, or the first step of a test could be swallowed.
            if (current && current->Id() == LocationId::Battlepass && !Game::Locations().Effect() &&
                !Game::Mouse().Locked() && Game::Popups().CountOpened() == 0)
                break;
        }
        auto* pass = dynamic_cast<BattlepassLocation*>(Game::Locations().Current());
        EXPECT_NE(pass, nullptr) << "the season pass's screen did not start";
        if (pass) Run(0.5f);
        return pass;
    }

    static float VehicleX(const BattlepassLocation& pass) { return pass.VehicleLayer()->Vehicle()->LocalPosition().x; }
    // Finds the first layer that is of type T or derived from it, and answers null when there is
    // none.
    template <class T>
    static T* LayerOf(const BattlepassLocation& pass) {
        for (const auto& layer : pass.Layers()) {
            if (auto* found = dynamic_cast<T*>(layer.get())) return found;
        }
        return nullptr;
    }
};

// ---- the daily-missions popup ----

TEST_F(SeasonPassScreens, EveryMissionOfTheTableHasItsWordsAndItsBadge) {
    ASSERT_TRUE(Load({DailyMissionsPopup::TextsFile}));
    // No popup is opened in this test, so its texts are read into the manager by hand.
    Game::Texts().Read(*Res::TextFiles().Find(DailyMissionsPopup::TextsFile));
    std::vector<std::string> icons = Manager().GetIconsNames();
    // The pictures must be loaded before the loop looks for them by name.
    ASSERT_TRUE(Load(icons));
    // Walks the whole table of missions, not just the few chosen for the current period, so a rare
    // mission without words or picture is found too.
    for (const auto& mission : Manager().Settings.InitMissions()) {
        const std::string id = std::string(DailyMissionsPopup::TypePrefix) + mission->GetFullType();
        EXPECT_TRUE(Game::Texts().Has(id)) << id;
        // The placeholder is where the mission's target number goes; a text without it would leave
        // the player without the goal.
        EXPECT_NE(Game::Texts().Get(id).find("{0}"), std::string::npos) << id << " shows the target";
        const std::string icon = Manager().GetIconByCondition(*mission);
        EXPECT_NE(ui_res::FindSprite(icon), nullptr) << mission->GetId() << " " << icon;
        EXPECT_NE(ui_res::FindSprite(Manager().GetIconBGByCondition(*mission)), nullptr) << mission->GetId();
    }
    EXPECT_TRUE(Game::Texts().Has(DailyMissionsPopup::BlockedText));
}

TEST_F(SeasonPassScreens, TheReadyMissionsArePaidOnceInOneClaimThatTheBlackScreenCannotStop) {
    const int32_t before = Points();
    // Made ready before the popup opens, because the list looks for ready missions by itself soon
    // after it appears.
    const int32_t earned = MakeReady(2);
    ASSERT_GT(earned, 0);
    DailyMissionsPopup* popup = OpenMissions();
    Run(0.8f);
    EXPECT_TRUE(popup->ScrollArea().IsCompleting());
    engine::Node* medal = popup->GameObject()->Find("Medal0");
    // The medals fly to this icon. The distance at the start is kept, so that the flight can be
    // judged by how much of it is left.
    const glm::vec3 target = popup->GameObject()->Find("ProgressBarContainer/ProgressBarIcon")->WorldPosition();
    const float far = glm::distance(medal->WorldPosition(), target);
    // Pressed in the middle of the claim. The popup must still be on top afterwards, and the claim
    // must run on to its payment.
    popup->TryBackClick();
    Run(0.2f);
    EXPECT_EQ(Game::Popups().Top(), popup) << "the back key waits for the claim";
    EXPECT_TRUE(medal->ActiveSelf()) << "the first medal is flying";
    // After 0.2 s at least a quarter of the way must be behind the medal, which also rules out one
    // flying elsewhere.
    EXPECT_LT(glm::distance(medal->WorldPosition(), target), far * 0.75f) << "towards the bar's icon";
    EXPECT_TRUE(popup->GameObject()->Find("Medal1")->ActiveSelf());
    EXPECT_EQ(Points(), before) << "nothing is paid before the rows are gone";
    Run(1.5f);
    EXPECT_EQ(Points(), before + earned) << "paid about 1.75 s into the claim";
    Run(0.8f); // the refilled list looks for ready missions once more
    // The second look of the list must find nothing: a mission still counted as ready after its
    // payment would raise the points again.
    EXPECT_EQ(Points(), before + earned);
    EXPECT_FALSE(popup->ScrollArea().IsCompleting());
    EXPECT_FALSE(Manager().HaveSmthToShow());
    const auto [start, points, end, passed] = Manager().GetStatusBarValues();
    // The bar shows progress inside the current step, and the label the number of the step being
    // worked on. With a step that begins at 100, 120 points and one step passed, the bar's value
    // is 20 and the label reads 2.
    EXPECT_EQ(popup->CurValue, points - start);
    EXPECT_EQ(popup->LevelText()->GetText(), std::to_string(passed + 1));
    // Opening again pays nothing more.
    popup->TryBackClick();
    ASSERT_TRUE(RunUntilClosed());
    OpenMissions();
    Run(2.5f);
    EXPECT_EQ(Points(), before + earned);
}

TEST_F(SeasonPassScreens, WithNothingReadyTheListClaimsNothingAndClosesOnTheBlackScreen) {
    const int32_t before = Points();
    DailyMissionsPopup* popup = OpenMissions();
    // Nothing was made ready here, and the list still has to show all the missions chosen for the
    // period.
    EXPECT_EQ(popup->ScrollArea().DailyMissions().size(), Manager().GetMissions().size());
    Run(1.0f);
    EXPECT_FALSE(popup->ScrollArea().IsCompleting());
    EXPECT_EQ(Points(), before);
    // The same click that is held back during a claim closes the popup when no claim is running.
    popup->TryBackClick();
    EXPECT_TRUE(RunUntilClosed());
}

TEST_F(SeasonPassScreens, AClaimThatCompletesThePassClosesThePopupByItself) {
    // Ten points short of the final reward, so a single mission worth ten or more completes the
    // pass.
    SetPoints(Manager().FinalReward->CountToComplete - 10);
    MakeReady(1);
    // The returned popup is not kept, because it is expected to go away during the next three
    // seconds without a tap.
    OpenMissions();
    Run(3.0f);
    EXPECT_TRUE(Manager().IsMaxedPoints());
    // With all points earned there is nothing left to work for, and the manager hands out no
    // missions.
    EXPECT_TRUE(Manager().GetMissions().empty());
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
}

TEST_F(SeasonPassScreens, TheTimerCountsDownToZeroAndStaysThere) {
    auto* season = Game::Adventures().GetAdventure<BattlepassAdventure>(BattlepassAdventure::kId);
    // Moves the start of the season instead of waiting for a period to pass. With a reset time of
    // 100 s the start lies 98 s back, which leaves 2 s on the timer.
    season->StartTime = BattlepassAdventure::Now() - Manager().Settings.MissionsResetTime + 2;
    DailyMissionsPopup* popup = OpenMissions();
    EXPECT_EQ(popup->TimerText()->GetText(), "00:02");
    // Twice the time that is left, so a countdown running on below zero would show in the text.
    Run(4.0f);
    EXPECT_EQ(popup->TimerText()->GetText(), "00:00");
}

// A period ends while the list is open and another reader (the sidebar) makes the new missions.
// The old ones are kept alive here, so that a row still pointing at one is seen as such.
TEST_F(SeasonPassScreens, APeriodResetUnderTheOpenListShowsTheNewMissions) {
    // Compares addresses, not contents. The missions are replaced by equal copies, so the address
    // alone tells an old one from a new one.
    const auto contains = [](const std::vector<DailyMission*>& list, const DailyMission* mission) {
        return std::find(list.begin(), list.end(), mission) != list.end();
    };
    for (const bool claiming : {false, true}) {
        SCOPED_TRACE(claiming ? "during a claim" : "while idle");
        const int32_t before = Points();
        // Zero when idle, so the same sums below serve both rounds.
        const int32_t earned = claiming ? MakeReady(2) : 0;
        DailyMissionsPopup* popup = OpenMissions();
        // After 0.8 s a claim is under way; the expectation below makes sure that each round
        // starts from the state it is named for.
        Run(claiming ? 0.8f : 1.0f);
        EXPECT_EQ(popup->ScrollArea().IsCompleting(), claiming);
        // The old missions live on in this vector until the round ends. Their addresses therefore
        // cannot be given to new objects, and a row that still points at one can be compared
        // without reading freed memory.
        std::vector<std::unique_ptr<DailyMission>> old = std::move(Manager().Missions);
        Manager().Missions.clear();
        // The copies keep their progress, so missions that were ready are still ready when the
        // reset comes.
        for (auto& mission : old) Manager().Missions.push_back(std::make_unique<DailyMission>(*mission));
        // With the last time stamp at 0 the manager takes the period as over, and the next call of
        // GetMissions does the reset, payment included.
        Manager().TimeStampLast = 0;
        const std::vector<DailyMission*> fresh = Manager().GetMissions();
        ASSERT_FALSE(fresh.empty());
        EXPECT_EQ(Points(), before + earned) << "the reset pays the ready missions";
        // Three seconds cover the rest of a claim, so a payment that arrived late would be seen.
        Run(claiming ? 3.0f : 1.0f);
        EXPECT_EQ(Points(), before + earned) << "and the dropped claim pays nothing more";
        EXPECT_FALSE(popup->ScrollArea().IsCompleting());
        ASSERT_EQ(popup->ScrollArea().DailyMissions().size(), fresh.size());
        for (const DailyMission* mission : popup->ScrollArea().DailyMissions())
            EXPECT_TRUE(contains(fresh, mission)) << "the list shows the new missions";
        int rows = 0;
        for (const auto& item : popup->ScrollArea().Items) {
            const DailyMissionsPopupItem* row = item.Peek();
            // Entries without a row, and rows hidden at the moment, show no mission and are passed
            // over. The counter then proves that at least one visible row was checked.
            if (!row || !row->GetNode()->ActiveInHierarchy()) continue;
            ++rows;
            EXPECT_TRUE(contains(fresh, row->GetDailyMission())) << "row " << row->DataIndex();
            // A claim shrinks the rows it takes away. The same row objects serve the new list, so
            // their scale has to be back at 1.
            EXPECT_EQ(row->GetNode()->LocalScale().x, 1.0f) << "a row faded by the dropped claim is shown again";
        }
        EXPECT_GT(rows, 0);
        popup->TryBackClick();
        ASSERT_TRUE(RunUntilClosed());
    }
}

// The mission under the level start popup shows its badge inside its panel and under its words.
TEST_F(SeasonPassScreens, TheLevelStartPopupsMissionBadgeStaysInItsPanelUnderItsWords) {
    const int32_t level = Game::Levels().GetCurrLevelNumber();
    LevelStartPopup* popup = LevelStartPopup::Open(level, level);
    ASSERT_TRUE(RunUntilOpen(popup));
    ASSERT_TRUE(popup->BtnDailyMission && popup->BtnDailyMission->Mission);
    engine::Node* panel = popup->GameObject()->FindDeep("BattlepassDailyTask");
    ASSERT_TRUE(panel);
    // Screen rectangles have their origin at the lower left, so y is the lower edge and y plus
    // height the upper one.
    const auto plate = engine::ScreenRectOf(*panel);
    const auto words = engine::ScreenRectOf(*panel->Find("MissionTitle"));
    const auto badge = engine::ScreenRectOf(*panel->Find("Image/IconBackground/ImageTask"));
    ASSERT_TRUE(plate && words && badge);
    EXPECT_GE(badge->y, plate->y) << "the badge ends above the panel's lower edge";
    // A badge at 100 with a height of 80 ends at 180, so the words may start no lower than 179.5;
    // the half unit absorbs rounding.
    EXPECT_LE(badge->y + badge->height, words->y + 0.5f) << "the badge starts under the mission's words";
    popup->TryBackClick();
    EXPECT_TRUE(RunUntilClosed());
}

// Whatever the mission, its picture on the level start popup stays inside the round badge behind
// it, clear of the mission's words above.
TEST_F(SeasonPassScreens, EveryMissionPictureOnTheLevelStartPopupStaysInsideItsBadge) {
    // The loop below shows missions the popup did not load for itself, so all the pictures are
    // fetched ahead.
    ASSERT_TRUE(Load(Manager().GetIconsNames()));
    const int32_t level = Game::Levels().GetCurrLevelNumber();
    LevelStartPopup* popup = LevelStartPopup::Open(level, level);
    ASSERT_TRUE(RunUntilOpen(popup));
    ASSERT_TRUE(popup->BtnDailyMission);
    engine::Node* button = popup->BtnDailyMission->Transform();
    ASSERT_TRUE(button);
    Manager().GetMissions(); // the period's missions are made now, not under the loop
    std::vector<std::string> shown;
    for (const auto& mission : Manager().Missions) {
        for (const auto& other : Manager().Missions) {
            // Exactly one mission is chosen and active in each round, which leaves the button a
            // single one to show.
            other->IsChosen = other.get() == mission.get();
            other->IsActive = other->IsChosen;
        }
        // Set back to zero, so the mission is shown as one still to be done.
        mission->CurrentValue = 0;
        popup->BtnDailyMission->UpdateMission();
        ASSERT_EQ(popup->BtnDailyMission->Mission, mission.get());
        const std::string icon = Manager().GetIconByCondition(*mission);
        // Several missions may share a picture, and each picture is measured once. The check that
        // the button took the mission has already run by then, so it covers all of them.
        if (std::find(shown.begin(), shown.end(), icon) != shown.end()) continue;
        shown.push_back(icon);
        const auto picture = engine::ScreenRectOf(*button->Find(BtnDailyMission::ImageName));
        const auto badge = engine::ScreenRectOf(*button->Find(BtnDailyMission::IconBackgroundName));
        const auto title = engine::ScreenRectOf(*button->Find(BtnDailyMission::MissionTitleName));
        ASSERT_TRUE(picture && badge && title) << icon;
        // The checks below only set outer limits, which a tiny picture would meet as well; this
        // one asks for more than half the badge's width.
        EXPECT_GT(picture->width, badge->width * 0.5f) << icon << " reads at a glance";
        EXPECT_GE(picture->x, badge->x) << icon;
        EXPECT_LE(picture->x + picture->width, badge->x + badge->width) << icon;
        EXPECT_GE(picture->y, badge->y) << icon;
        EXPECT_LE(picture->y + picture->height, badge->y + badge->height) << icon;
        EXPECT_LE(picture->y + picture->height, title->y + 0.5f) << icon << " keeps below the words";
    }
    // Guards the loop itself: with few missions or few different pictures it would pass without
    // having shown much.
    EXPECT_GE(shown.size(), 20u) << "every kind of mission was shown";
    popup->TryBackClick();
    EXPECT_TRUE(RunUntilClosed());
}

// The level start popup's mission button lets its mission go when a period reset makes new ones.
TEST_F(SeasonPassScreens, TheLevelStartPopupForgetsAMissionThatAResetHasReplaced) {
    const int32_t level = Game::Levels().GetCurrLevelNumber();
    LevelStartPopup* popup = LevelStartPopup::Open(level, level);
    ASSERT_TRUE(RunUntilOpen(popup));
    ASSERT_TRUE(popup->BtnDailyMission);
    ASSERT_NE(popup->BtnDailyMission->Mission, nullptr) << "the mission that counts now is shown";
    // The same exchange as in the reset under the open list: equal copies take over, and the
    // originals stay alive here while the button lets go of them.
    std::vector<std::unique_ptr<DailyMission>> old = std::move(Manager().Missions);
    Manager().Missions.clear();
    for (auto& mission : old) Manager().Missions.push_back(std::make_unique<DailyMission>(*mission));
    Manager().TimeStampLast = 0;
    // This call does more than answer a question: it carries out the reset, during which the
    // button has to drop its mission.
    ASSERT_FALSE(Manager().GetMissions().empty());
    EXPECT_EQ(popup->BtnDailyMission->Mission, nullptr);
    // The tooltip is asked for while the button holds no mission, a state the player can reach by
    // tapping it after a reset.
    popup->BtnDailyMission->ShowTooltip();
    popup->TryBackClick();
    EXPECT_TRUE(RunUntilClosed());
}

TEST_F(SeasonPassScreens, TheHelpPageReopensTheListWithTheSameCloseCallback) {
    int closed = 0;
    // The callback binds an object and one of its methods, so the counter derives from the
    // engine's object type. It lives on this test's stack, which is enough because the last popup
    // closes before the test ends.
    struct Counter : engine::Object {
        int* n = nullptr;
        void On() { ++*n; }
    } counter;
    counter.n = &closed;
    auto* popup = DailyMissionsPopup::Open({&counter, &Counter::On});
    ASSERT_TRUE(RunUntilOpen(popup));
    Run(1.0f);
    popup->OnHelpClick();
    Run(1.0f);
    auto* help = dynamic_cast<BattlepassInfographicPopup*>(Game::Popups().Top());
    ASSERT_NE(help, nullptr);
    // Going to the help page hides the list, but the callback must be handed on and not run: for
    // the caller the visit is not over.
    EXPECT_EQ(closed, 0);
    // Hides the page with its own completion callback, which opens the list again. It is moved out
    // of the popup, so it is passed on and not left behind as a second copy.
    help->Hide(std::move(help->OnComplete));
    Run(1.5f);
    auto* again = dynamic_cast<DailyMissionsPopup*>(Game::Popups().Top());
    ASSERT_NE(again, nullptr);
    again->TryBackClick();
    ASSERT_TRUE(RunUntilClosed());
    // Exactly one: the call must be neither lost on the way through the help page nor made once
    // per closing.
    EXPECT_EQ(closed, 1);
}

// After a claim the refilled list waits a moment before it looks for ready missions again; the
// help button, free to tap then, opens the page at once rather than doing nothing.
TEST_F(SeasonPassScreens, TheHelpPageOpensAsSoonAsAClaimFreesTheMouse) {
    const int32_t before = Points();
    MakeReady(1);
    DailyMissionsPopup* popup = OpenMissions();
    // Advances frame by frame to stop right at the payment. A fixed wait could run past the short
    // time in which the list still counts as completing while the mouse is already free.
    for (int i = 0; i < 300 && Points() == before; ++i) Frame();
    ASSERT_GT(Points(), before) << "the claim is over";
    ASSERT_TRUE(popup->ScrollArea().IsCompleting());
    ASSERT_FALSE(Game::Mouse().Locked());
    // A real tap and not a direct call of the handler, so that the button itself has to be
    // reachable at this moment.
    ASSERT_TRUE(Tap(popup->GameObject()->Find("BtnHelp")));
    Run(1.0f);
    EXPECT_NE(dynamic_cast<BattlepassInfographicPopup*>(Game::Popups().Top()), nullptr);
}

// ---- the track ----

TEST_F(SeasonPassScreens, TheCarDrivesToItsNewStepOnceThePopupThatPaidHasClosed) {
    BattlepassLocation* pass = EnterPass();
    ASSERT_NE(pass, nullptr);
    BattlepassLocationLayerVehicle* vehicle = pass->VehicleLayer();
    ASSERT_NE(vehicle, nullptr);
    const float start = VehicleX(*pass);
    // Stands in for the popup that paid: while it is open, the car must not move.
    BattlepassInfographicPopup::Open(nullptr);
    Run(0.5f);
    SetPoints(300); // two thresholds at once
    Run(0.5f);
    EXPECT_EQ(VehicleX(*pass), start) << "the car waits for the popup";
    // The change is remembered, not lost: the flag stays set until the popup has closed and the
    // layers can be updated.
    EXPECT_TRUE(pass->NeedUpdateLayers);
    Game::Popups().Top()->Hide();
    ASSERT_TRUE(RunUntilClosed());
    Frame();
    ASSERT_NE(vehicle->Drive(), nullptr) << "one drive over the whole distance";
    // Two thresholds were crossed, so the car covers two spacings in one go. The wait follows from
    // its speed: at a spacing of 4 and a velocity of 8 the drive takes 1 s, and 0.2 s are added as
    // a margin.
    const float distance = 2 * vehicle->Spacing;
    Run(distance / vehicle->Velocity + 0.2f);
    EXPECT_NEAR(VehicleX(*pass), start + distance, 1e-3f);
    EXPECT_EQ(vehicle->Drive(), nullptr);
    EXPECT_FALSE(Game::Mouse().Locked());
    // The markers stand in the order of the steps: numbers 0 and 1 lie behind the car after the
    // drive, and number 2 is the one it stands at.
    const auto& markers = LayerOf<BattlepassLocationLayerMarkers>(*pass)->Items();
    EXPECT_FALSE(markers[0]->GameObject()->ActiveSelf()) << "the passed markers hide";
    EXPECT_FALSE(markers[1]->GameObject()->ActiveSelf());
    EXPECT_TRUE(markers[2]->GameObject()->ActiveSelf()) << "the car's own marker stays";

    // A new season's points fall to 0: the car jumps back, the markers come back.
    SetPoints(0);
    Frame();
    Frame();
    // There is no drive backwards: the car is simply at its starting place again.
    EXPECT_EQ(vehicle->Drive(), nullptr);
    EXPECT_NEAR(VehicleX(*pass), start, 1e-3f);
    EXPECT_TRUE(markers[0]->GameObject()->ActiveSelf());
}

TEST_F(SeasonPassScreens, PointsEarnedElsewherePlaceTheCarAtOnceAndTheViewOnIt) {
    // Set before the screen is entered, so the car has no earlier place on the track to drive
    // from.
    SetPoints(1000);
    BattlepassLocation* pass = EnterPass();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->VehicleLayer()->Drive(), nullptr);
    const BattlepassLocationLayerVehicle& vehicle = *pass->VehicleLayer();
    const float at = vehicle.LeftPadding + vehicle.PrefabHalfWidth;
    EXPECT_NEAR(VehicleX(*pass), at, 1e-3f);
    // The track moves against the car, so minus the car's place puts it in the middle of the view.
    // Near an end the clamp wins: with a half width of 9.6, a car at 5 leaves the track at -9.6,
    // and one at 15 moves it to -15.
    EXPECT_NEAR(pass->LayersContainer()->X(), pass->LayersContainer()->ClampPosition(-at), 1e-3f);
}

TEST_F(SeasonPassScreens, TheTrackStopsAtBothEndsAndItsGlideDiesAway) {
    BattlepassLocation* pass = EnterPass();
    ASSERT_NE(pass, nullptr);
    BattlepassLocationLayersContainer& track = *pass->LayersContainer();
    const float h = BattlepassLocationLayersContainer::ScreenHalfWidth;
    // A track longer than two screens leaves a real stretch between the two limits, so that the
    // case of one unit past the start lies inside it.
    ASSERT_GT(track.Width, 4 * h);
    struct Case {
        float x, clamped;
    };
    // The position runs from -h at the start down to h minus the width at the end. With h at 9.6
    // and a width of 50 that is -9.6 to -40.4: asking for 5 gives -9.6, -10.6 is kept, and -50
    // gives -40.4.
    for (const Case& c : {Case{5, -h}, Case{-h, -h}, Case{-h - 1, -h - 1}, Case{-track.Width, h - track.Width}}) {
        track.SetLocalPositionX(c.x);
        EXPECT_FLOAT_EQ(track.X(), c.clamped) << c.x;
    }
    // Away from the start, so the limit there does not interfere with the glide.
    track.SetLocalPositionX(-h - 20);
    pass->Delta = 0.5f;
    pass->IsMouseDown = true;
    Run(0.2f);
    EXPECT_FLOAT_EQ(track.X(), -h - 20) << "a finger down holds the track";
    EXPECT_FLOAT_EQ(pass->Delta, 0.5f) << "and keeps the glide for its release";
    pass->IsMouseDown = false;
    Run(3.0f);
    EXPECT_EQ(pass->Delta, 0.0f);
    // A positive Delta carries the track further to the negative side. It must have gone more than
    // half a unit before the glide reached exactly zero.
    EXPECT_LT(track.X(), -h - 20.5f);
}

TEST_F(SeasonPassScreens, AWindowOfAnotherShapeKeepsBothEndsOfTheTrackAtItsEdges) {
    BattlepassLocation* pass = EnterPass();
    ASSERT_NE(pass, nullptr);
    BattlepassLocationLayersContainer& track = *pass->LayersContainer();
    ASSERT_FLOAT_EQ(track.X(), -BattlepassLocationLayersContainer::ScreenHalfWidth) << "the start at the left edge";
    // The screen size is shared by the whole program, so it is kept here and put back at the end
    // for the tests that follow.
    const glm::vec2 was = engine::Camera::ScreenSize();
    for (const glm::vec2 screen : {glm::vec2(2400, 1080), glm::vec2(1440, 1080)}) {
        engine::Camera::SetScreenSize(screen);
        Run(0.1f);
        // Read again for each window, because the half width changes with the shape.
        const float h = BattlepassLocationLayersContainer::ScreenHalfWidth;
        // The view is 5.4 units high from its middle to its edge, and the width follows the shape:
        // 2400 by 1080 gives 12, and 1440 by 1080 gives 7.2.
        EXPECT_NEAR(h, 5.4f * screen.x / screen.y, 1e-3f) << screen.x;
        EXPECT_LE(track.X(), -h + 1e-4f) << "no empty ground left of the start at " << screen.x;
        track.SetLocalPositionX(-track.Width);
        EXPECT_FLOAT_EQ(track.X(), h - track.Width) << "the end at the right edge at " << screen.x;
        // Back to the start before the next shape; the clamp turns the 0 into minus the half
        // width.
        track.SetLocalPositionX(0);
    }
    engine::Camera::SetScreenSize(was);
    Run(0.1f);
}

TEST_F(SeasonPassScreens, AFreeRewardPaysOnceAndAGoldenOneWithoutTheTicketOffersTheTicket) {
    BattlepassLocation* pass = EnterPass();
    ASSERT_NE(pass, nullptr);
    auto& tile =
        static_cast<BattlepassLocationLayerReward&>(*LayerOf<BattlepassLocationLayerRewards>(*pass)->Items().front());
    // The free reward lies in the bottom row and the golden one in the top row. In the tile's
    // lists of buttons, locks and marks the top is index 0 and the bottom index 1.
    DailyMissionReward* free = tile.Rewards.at(RewardPosition::Bottom);
    DailyMissionReward* golden = tile.Rewards.at(RewardPosition::Top);
    // The first tile asks for no points, so both its rewards are reached from the beginning of the
    // season.
    ASSERT_EQ(free->CountToComplete, 0);
    EXPECT_TRUE(tile.RewardButtons[1]->GetNode()->ActiveSelf());
    EXPECT_TRUE(tile.RewardButtons[0]->GetNode()->ActiveSelf()) << "reached, though not yet available";
    EXPECT_FALSE(tile.RewardLocks[0]->ActiveSelf());

    const int32_t jokers = Game::Boosters().GetCount(BoosterId::Joker);
    tile.BottomButtonClicked();
    Run(0.5f);
    // A second click on a reward already taken; the count below may have risen by one and no more.
    tile.BottomButtonClicked();
    EXPECT_EQ(Game::Boosters().GetCount(BoosterId::Joker), jokers + 1);
    EXPECT_TRUE(free->IsGiven);
    EXPECT_TRUE(tile.RewardGots[1]->ActiveSelf());
    EXPECT_FALSE(tile.RewardButtons[1]->GetNode()->ActiveSelf());
    // The first click opened a popup for the reward; it has to go before the golden row is tried.
    Game::Popups().Top()->Hide();
    ASSERT_TRUE(RunUntilClosed());

    tile.TopButtonClicked();
    Run(0.5f);
    EXPECT_FALSE(golden->IsGiven);
    EXPECT_GT(Game::Popups().CountOpened(), 0) << "the golden ticket is offered instead";
    // Some popup is open, and it is not the one that hands out a reward.
    EXPECT_EQ(dynamic_cast<RewardPopup*>(Game::Popups().Top()), nullptr);
}

TEST_F(SeasonPassScreens, TheTicketBoughtOnTheTrackTurnsTheCarGoldenBehindABlackScreen) {
    BattlepassLocation* pass = EnterPass();
    ASSERT_NE(pass, nullptr);
    BattlepassTicketPanel* panel = pass->Panels().Ticket;
    ASSERT_TRUE(panel->Showed());
    BattlepassLocationLayerVehicle& vehicle = *pass->VehicleLayer();
    EXPECT_TRUE(vehicle.BaseCar->ActiveSelf());
    // Marks the ticket as bought directly, without a purchase, and then invokes the listeners as a
    // separate step.
    Manager().TicketBought();
    Manager().OnChangeListeners.Invoke();
    EXPECT_FALSE(panel->Showed()) << "the ticket's button goes at once";
    // Early in the swap: the input is already held, but the screen is not yet black, so the old
    // car is still the one shown.
    Run(0.3f);
    EXPECT_TRUE(Game::Mouse().Locked()) << "the swap holds the input";
    EXPECT_TRUE(vehicle.BaseCar->ActiveSelf()) << "the cars change only once the screen is black";
    Run(1.2f);
    EXPECT_FALSE(vehicle.BaseCar->ActiveSelf());
    EXPECT_TRUE(vehicle.PremiumCar->ActiveSelf());
    EXPECT_FALSE(Game::Mouse().Locked());
    // The golden row's rewards are now the player's to take.
    auto& tile =
        static_cast<BattlepassLocationLayerReward&>(*LayerOf<BattlepassLocationLayerRewards>(*pass)->Items().front());
    // Reaching a golden reward is not enough to take it; it becomes available with the ticket.
    EXPECT_TRUE(tile.Rewards.at(RewardPosition::Top)->IsAvailable);
}

TEST_F(SeasonPassScreens, TheMissionsButtonIsMarkedWhileAMissionIsReady) {
    BattlepassLocation* pass = EnterPass();
    ASSERT_NE(pass, nullptr);
    engine::Node* mark = pass->Panels().Missions->GameObject()->Find("BtnBattlepassMissions/Image/Mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->ActiveSelf());
    MakeReady(1);
    // MakeReady changes the missions' data alone, so the panel hears of it through this call.
    Manager().OnChangeListeners.Invoke();
    EXPECT_TRUE(mark->ActiveSelf());
}

TEST_F(SeasonPassScreens, EnteringWithAReadyMissionOpensTheMissionsFirst) {
    MakeReady(1);
    // EnterPass is no use here, since it waits until no popup is open, and an open popup is what
    // this test expects.
    Game::Locations().Goto(LocationId::Battlepass);
    Run(3.0f);
    EXPECT_NE(dynamic_cast<DailyMissionsPopup*>(Game::Popups().Top()), nullptr);
}

// Every popup that opens over the track, its shade and its mascot draw above all of the track, in
// the game's drawing layers.
TEST_F(SeasonPassScreens, EveryPopupOverTheTrackCoversAllOfIt) {
    // The list of sorting layers is shared by the whole program, so the names found here are put
    // back at the end of the test.
    const std::vector<std::string> layers = engine::SortingLayers::Names();
    engine::SortingLayers::Set({SortingLayerName::Default, SortingLayerName::Clouds, SortingLayerName::Interfaces,
                                SortingLayerName::Tutorial});
    BattlepassLocation* pass = EnterPass();
    ASSERT_NE(pass, nullptr);
    engine::Camera* camera = Game::Interfaces().Camera();
    // The first key of each running renderable below the node.
    const auto keys = [&](const engine::Node* root) {
        std::vector<std::pair<std::string, engine::SortKey>> found;
        root->Walk(false, [&](const engine::Node& node) {
            for (size_t i = 0; i < node.ComponentCount(); ++i) {
                auto* r = dynamic_cast<engine::Renderable*>(node.ComponentAt(i));
                if (!r || !r->Running()) continue;
                engine::DrawList list;
                // Each renderable is collected into a list of its own, so the key can be matched
                // to its node. Those that draw nothing are left out.
                r->Collect(list, *camera);
                if (!list.Items().empty()) found.emplace_back(node.Path(), list.Items()[0].state.key);
            }
            return true;
        });
        return found;
    };
    const auto track = keys(pass->GameObject());
    ASSERT_FALSE(track.empty());
    // The highest key on the track stands for all of it: whatever sorts above this one sorts above
    // the rest too, so one comparison for each popup element is enough.
    const auto top =
        std::max_element(track.begin(), track.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    auto& tile =
        static_cast<BattlepassLocationLayerReward&>(*LayerOf<BattlepassLocationLayerRewards>(*pass)->Items().front());
    using Opener = void (*)(BattlepassLocationLayerReward&);
    // All openers share one signature. The reward popup is opened through the tile, and the others
    // leave the argument unused.
    const std::vector<std::pair<const char*, Opener>> openers = {
        {"reward", [](BattlepassLocationLayerReward& t) { t.BottomButtonClicked(); }},
        {"ticket", [](BattlepassLocationLayerReward&) { BattlepassTicketPopup::Open(); }},
        {"information", [](BattlepassLocationLayerReward&) { BattlepassInfographicPopup::Open(nullptr); }},
        {"ticket reward",
         [](BattlepassLocationLayerReward&) {
             RewardBattlepassPopup::Open(Manager().Rewards.front()->Reward, nullptr);
         }},
        {"missions", [](BattlepassLocationLayerReward&) { DailyMissionsPopup::Open(nullptr); }},
    };
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        open(tile);
        Run(2.0f);
        ASSERT_GT(Game::Popups().CountOpened(), 0);
        int drawn = 0;
        // Looks below the panels' root and not just below the popup, so that the shade and the
        // mascot are checked along with it.
        for (const auto& [path, key] : keys(Game::Interfaces().Panels())) {
            ++drawn;
            EXPECT_TRUE(top->second < key) << path << " draws under " << top->first;
        }
        // Guards the loop above: with nothing drawn it would have passed without a comparison.
        EXPECT_GT(drawn, 1) << "the shade and the popup";
        Game::Popups().Top()->Hide();
        ASSERT_TRUE(RunUntilClosed());
    }
    engine::SortingLayers::Set(layers);
}

} // namespace
