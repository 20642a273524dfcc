#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/levels_manager.h"
#include "economy/prestart_booster_id.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen_rect_of.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "events/challenge_fortune_wheel.h"
#include "events/challenge_hat.h"
#include "events/challenge_lottery.h"
#include "events/challenge_panel.h"
#include "events/challenge_pumpkin.h"
#include "events/challenge_reward_effects.h"
#include "events/challenge_settings.h"
#include "events/challenges_manager.h"
#include "locations/location_id.h"
#include "popups/events/challenge_lottery_popup.h"
#include "popups/events/fortune_wheel_popup.h"
#include "popups/level/daily_bonus_reward_popup.h"
#include "popups/level/level_popups_fixture.h"
#include "ui/buttons/kiv_button.h"
#include "ui/buttons/kiv_button_parts.h"
#include "ui/loot_effects_manager.h"
#include "ui/panels/hud/fortune_wheel_panel.h"
#include "ui/panels/panels_list.h"
#include "ui/placement.h"
#include "ui/popups/black_screen.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::Challenge;
using peaks::ChallengePanelMode;
using peaks::ChallengesManager;
using peaks::CurrencyType;
using peaks::Game;

constexpr int64_t kNow = 1767225600; // 2026-01-01 00:00 UTC

// The shipped challenges over the story map, with the clock set by hand.
class ChallengesTest : public test::LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        if (!open_) return;
        ASSERT_TRUE(Load({ChallengesManager::kSettingsAsset, "ChallengesList_Main", "currencies_settings"}));
        Game::Currencies().ReadSettings(*peaks::Res::TextFiles().Find("currencies_settings"));
        Game::ServerTime().SetNow(kNow);
        Challenges().Init();
        ASSERT_TRUE(Challenges().Enabled());
    }
    static ChallengesManager& Challenges() { return Game::Challenges(); }
    static void SetCompleted(int32_t n) { Game::Levels().States.NumCompleted = n; }
    // The lottery started after the third level and its ticket level won: a card is drawn.
    peaks::ChallengeLottery& WinATicket() {
        SetCompleted(3);
        auto& lottery = Get<peaks::ChallengeLottery>(peaks::ChallengeType::Lottery);
        Challenges().StartNew(lottery);
        WinLevel();
        return lottery;
    }
    static void Pass(int64_t seconds) { Game::ServerTime().SetNow(Game::ServerTime().Now() + seconds); }
    template <class T>
    static T& Get(peaks::ChallengeType type) {
        return *Challenges().Find<T>(type);
    }
    // Starts the challenge on the story map, where its popup opens; the popup closed again.
    void StartOnTheMap(Challenge& challenge) {
        ASSERT_TRUE(Enter(peaks::LocationId::Au18));
        Run(1.0f);
        Challenges().StartNew(challenge);
        RunUntilClosed();
    }
    // The panels of a level popup in that mode, shown; the first of them, none without any.
    peaks::ChallengePanel* ShowPanels(ChallengePanelMode mode) {
        Challenges().Panels.Refill(mode);
        Challenges().Panels.Open();
        Run(1.0f);
        const std::vector<peaks::ChallengePanel*> panels = Challenges().Panels.Panels();
        return panels.empty() ? nullptr : panels.front();
    }
    // Plays the queued reward effects over a dark screen, handed over as the win popup does when
    // it goes; `idle` is the screens' pool just before.
    peaks::BlackScreen* PlayOverTheWinScreen(size_t* idle) {
        peaks::BlackScreen* shade = peaks::BlackScreen::Create();
        shade->Show(0.1f, 0.6f);
        Run(0.5f);
        *idle = peaks::BlackScreen::PoolSize();
        Challenges().SetRewardEffectBlackScreen(shade);
        Challenges().PlayRewardsEffects();
        return shade;
    }
    // Wins the next level of the main road, started `started_ago` seconds before now.
    static void WinLevel(int64_t started_ago = 0) {
        SetCompleted(Game::Levels().NumCompleted() + 1);
        Challenges().UpdateAfterWinLevel(Game::ServerTime().Now() - started_ago, {});
    }
};

TEST_F(ChallengesTest, ShippedListRunsTheTimedOnesByTimeAndPaysTheHatInFreeTimeOnly) {
    if (!open_) GTEST_SKIP();
    std::vector<std::string> ids;
    for (const Challenge* challenge : Challenges().GetAll()) ids.push_back(challenge->Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"Pumpkin", "Hat", "Lottery", "FortuneWheel"}));
    EXPECT_GT(Get<peaks::ChallengePumpkin>(peaks::ChallengeType::Pumpkin).Settings.Duration, 0);
    EXPECT_GT(Get<peaks::ChallengeHat>(peaks::ChallengeType::Hat).Settings.Duration, 0);
    EXPECT_EQ(Get<peaks::ChallengeLottery>(peaks::ChallengeType::Lottery).Settings.Duration, 0);
    auto& wheel = Get<peaks::ChallengeFortuneWheel>(peaks::ChallengeType::FortuneWheel);
    EXPECT_EQ(wheel.Settings.Duration, 0);

    // A loss takes back seconds of every counted item: the hat may give nothing else.
    for (const auto& row : Get<peaks::ChallengeHat>(peaks::ChallengeType::Hat).Settings.Levels)
        for (const auto& item : row.Reward.Items)
            EXPECT_TRUE(item.Type == "LivesInfin" || item.Type == "PrestartBoosterInfin") << item.Type;
    const auto& lottery = static_cast<const peaks::ChallengeLotterySettings&>(
        Get<peaks::ChallengeLottery>(peaks::ChallengeType::Lottery).Settings);
    EXPECT_GE(lottery.Slots.size(), 3u);

    bool tickets = false, cash = false;
    for (const peaks::FortuneWheelUnit& unit : wheel.Units) {
        ASSERT_TRUE(unit.Price);
        tickets |= unit.Price->Type == peaks::PriceType::Currency;
        cash |= unit.Price->Type == peaks::PriceType::Cash;
        std::vector<bool> filled(8, false);
        for (const auto& sector : unit.Sectors) {
            ASSERT_GE(sector.Number, 1);
            ASSERT_LE(sector.Number, 8);
            EXPECT_TRUE(sector.Reward && sector.Reward->ItemsCount() > 0) << unit.Ratio << " " << sector.Number;
            filled[static_cast<size_t>(sector.Number - 1)] = true;
        }
        EXPECT_EQ(filled, std::vector<bool>(8, true)) << unit.Ratio;
    }
    EXPECT_TRUE(tickets);
    EXPECT_TRUE(cash);
}

TEST_F(ChallengesTest, TimeRulesOfATimedRunAndOfOneWithoutEnd) {
    if (!open_) GTEST_SKIP();
    auto& pumpkin = Get<peaks::ChallengePumpkin>(peaks::ChallengeType::Pumpkin);
    auto& lottery = Get<peaks::ChallengeLottery>(peaks::ChallengeType::Lottery);
    const int64_t duration = pumpkin.Settings.Duration;
    // Never started: a timed run is over, one without end has none.
    EXPECT_FALSE(pumpkin.IsActive());
    EXPECT_EQ(pumpkin.EndTime(), duration);
    EXPECT_EQ(lottery.EndTime(), std::numeric_limits<int64_t>::max());

    pumpkin.Start(kNow, 0);
    EXPECT_TRUE(pumpkin.IsActive());
    Pass(duration);
    // The end second counts for a level started then, not for being active now.
    EXPECT_TRUE(pumpkin.IsActiveAt(kNow + duration));
    EXPECT_FALSE(pumpkin.IsActive());
    // A pending reward keeps it active past its end; a disabled manager stops everything.
    pumpkin.CurrentReward = std::make_shared<peaks::Reward>();
    EXPECT_TRUE(pumpkin.IsActive());
    Challenges().SetEnabled(false);
    EXPECT_FALSE(pumpkin.IsActive());
    Challenges().SetEnabled(true);
    pumpkin.CurrentReward = nullptr;

    // Finished early: the finish is the end.
    pumpkin.Start(Game::ServerTime().Now(), 0);
    pumpkin.Finish(Game::ServerTime().Now() - 1);
    EXPECT_FALSE(pumpkin.IsActive());
}

TEST_F(ChallengesTest, MapEntryStartsOneChallengeAtATimeAndFinishesARunThatRanOut) {
    if (!open_) GTEST_SKIP();
    SetCompleted(12);
    auto& pumpkin = Get<peaks::ChallengePumpkin>(peaks::ChallengeType::Pumpkin);
    auto& hat = Get<peaks::ChallengeHat>(peaks::ChallengeType::Hat);
    Challenges().Refresh();
    ASSERT_TRUE(Challenges().TryStartNew());
    EXPECT_TRUE(pumpkin.IsActive());
    // The hat waits for the pumpkin's end.
    EXPECT_FALSE(hat.WantsStart());
    ASSERT_TRUE(Challenges().TryStartNew()); // the lottery
    ASSERT_TRUE(Challenges().TryStartNew()); // the wheel
    EXPECT_FALSE(Challenges().TryStartNew());

    Pass(pumpkin.Settings.Duration + 5);
    Challenges().Refresh();
    EXPECT_EQ(pumpkin.State.FinishTime, Game::ServerTime().Now());
    // Both take turns: the hat now, the pumpkin again an hour after its end.
    EXPECT_TRUE(hat.WantsStart());
    ASSERT_TRUE(Challenges().TryStartNew());
    EXPECT_TRUE(hat.IsActive());
    Pass(hat.Settings.Duration);
    Challenges().Refresh();
    Pass(3600);
    EXPECT_TRUE(pumpkin.WantsStart());
    ASSERT_TRUE(Challenges().TryStartNew());
    EXPECT_EQ(pumpkin.StartNumber(), 2);
    EXPECT_EQ(pumpkin.CalcLevelsCompleted(), 0);
}

TEST_F(ChallengesTest, CheatsStartAndFinishByIdAndRefuseAnIdNotInTheList) {
    if (!open_) GTEST_SKIP();
    auto& hat = Get<peaks::ChallengeHat>(peaks::ChallengeType::Hat);
    ASSERT_TRUE(Enter(peaks::LocationId::Au18));
    Run(1.0f);
    Challenges().StartByCheat("Hat");
    RunUntilClosed();
    EXPECT_TRUE(hat.IsActive());
    Challenges().FinishByCheat("Hat");
    EXPECT_FALSE(hat.IsActive());
    Challenges().StartByCheat("Hat");
    RunUntilClosed();

    for (const char* id : {"Troyka", "", "hat"}) {
        try {
            Challenges().StartByCheat(id);
            ADD_FAILURE() << "started \"" << id << "\"";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("no challenge \"") + id + "\" in the list in play");
        }
        EXPECT_THROW(Challenges().FinishByCheat(id), std::invalid_argument) << id;
    }
    EXPECT_TRUE(hat.IsActive());
}

TEST_F(ChallengesTest, PumpkinPaysAtItsCountsAndCompletesAtTheLast) {
    if (!open_) GTEST_SKIP();
    auto& pumpkin = Get<peaks::ChallengePumpkin>(peaks::ChallengeType::Pumpkin);
    Challenges().StartNew(pumpkin);
    std::vector<int32_t> paid;
    for (int32_t won = 1; won <= pumpkin.NumLevels; ++won) {
        WinLevel();
        if (pumpkin.CurrentReward) paid.push_back(won);
        // The reward is handed out before the next level.
        Challenges().Effects->Effects.clear();
        pumpkin.CurrentReward = nullptr;
    }
    EXPECT_EQ(paid, (std::vector<int32_t>{2, 4, 6}));
    EXPECT_TRUE(pumpkin.Finished());
    EXPECT_FALSE(pumpkin.IsActive());
    // A level started after the end does not count.
    Pass(5);
    WinLevel();
    EXPECT_FALSE(pumpkin.CurrentReward);
}

TEST_F(ChallengesTest, HatGrantsFreeTimeForTheRestOfTheRunAndALossTakesItBack) {
    if (!open_) GTEST_SKIP();
    auto& hat = Get<peaks::ChallengeHat>(peaks::ChallengeType::Hat);
    Challenges().StartNew(hat);
    auto& boosters = Game::PrestartBoosters();
    const auto fan = peaks::PrestartBoosterId::Fan;
    WinLevel();
    EXPECT_FALSE(hat.CurrentReward);
    WinLevel();
    ASSERT_TRUE(hat.CurrentReward);
    Challenges().TryTakeRewards();
    EXPECT_EQ(boosters.CalcInfinLeftSecs(fan), hat.RestTime());
    hat.CurrentReward = nullptr;
    Challenges().Effects->Effects.clear();

    Pass(600);
    Challenges().UpdateAfterLoseLevel();
    EXPECT_EQ(boosters.CalcInfinLeftSecs(fan), 0);
    EXPECT_EQ(hat.CalcLevelsCompleted(), 0);
    // The lose-side popups show the panel only once a new streak has begun.
    EXPECT_FALSE(hat.NeedShowPanel(ChallengePanelMode::Lose));
    WinLevel();
    EXPECT_TRUE(hat.NeedShowPanel(ChallengePanelMode::Lose));
    EXPECT_FALSE(hat.NeedShowPanel(ChallengePanelMode::Win));
}

TEST_F(ChallengesTest, LotteryTicketsComeAfterTheStartThenAtARandomDistance) {
    if (!open_) GTEST_SKIP();
    SetCompleted(3);
    auto& lottery = Get<peaks::ChallengeLottery>(peaks::ChallengeType::Lottery);
    const auto& settings = static_cast<const peaks::ChallengeLotterySettings&>(lottery.Settings);
    Challenges().StartNew(lottery);
    EXPECT_TRUE(lottery.IsActiveOnCurrentLevel());
    EXPECT_TRUE(Challenges().WantsToStopProgress());
    WinLevel();
    ASSERT_TRUE(lottery.CurrentReward);
    // The first card pays everyone the same; three of its slots show the prize, then two and one.
    EXPECT_EQ(lottery.CurrentReward->First().GetCount(), 300);
    int prize = 0;
    std::vector<std::string> others;
    for (const auto& slot : lottery.Slots) {
        if (slot.IsReward) {
            ++prize;
            EXPECT_EQ(slot.Settings->Icon, settings.FirstReward.Icon);
        } else {
            others.push_back(slot.Settings->Icon);
        }
    }
    EXPECT_EQ(prize, 3);
    ASSERT_EQ(others.size(), 3u);
    std::sort(others.begin(), others.end());
    EXPECT_TRUE(others[0] == others[1] || others[1] == others[2]);
    EXPECT_NE(others[0], others[2]);
    const int32_t distance = lottery.LotteryState().NextRewardedLevel - Game::Levels().NumCompleted();
    EXPECT_GE(distance, settings.MinLevelRange);
    EXPECT_LE(distance, settings.MaxLevelRange);
}

// The card rubbed by the pointer, skipped, and shown again: its prizes are back in their windows
// under a whole cover.
TEST_F(ChallengesTest, ALotteryCardClosesWithItsSlotsBackInPlaceAndItsCoverWhole) {
    if (!open_) GTEST_SKIP();
    peaks::ChallengeLottery& lottery = WinATicket();
    ASSERT_TRUE(lottery.CurrentReward);
    for (int round = 0; round < 2; ++round) {
        peaks::Popup* card = lottery.GetPreRewardPopup();
        auto* popup = static_cast<peaks::ChallengeLotteryPopup*>(card);
        bool closed = false;
        popup->Open(lottery.CurrentReward.get(), engine::Callback<void()>::Free([&closed] { closed = true; }));
        ASSERT_TRUE(RunUntilOpen(popup));
        engine::Node* slots = popup->GameObject()->Find("Slots");
        std::vector<glm::vec3> places;
        for (size_t i = 0; i < slots->ChildCount(); ++i) places.push_back(peaks::PlaceOf(slots->Child(i)));
        // A drag across the first window rubs its four quarters.
        const glm::vec3 first = places[0];
        for (float dx : {-50.0f, 50.0f})
            for (float dy : {-40.0f, 40.0f}) popup->ScratchAt({first.x + dx, first.y + dy});
        EXPECT_EQ(popup->ClearedCount(), 4);
        popup->Skip();
        Run(3.0f);
        ASSERT_TRUE(closed);
        for (size_t i = 0; i < slots->ChildCount(); ++i) {
            EXPECT_EQ(peaks::PlaceOf(slots->Child(i)), places[i]) << "slot " << i << " round " << round;
            EXPECT_EQ(slots->Child(i)->LocalScale(), glm::vec3(1.0f));
        }
        EXPECT_EQ(popup->ClearedCount(), 0);
        // The holes went with the card, and the cover's prints, taken away at the end of the
        // scratching, are laid again for the next one.
        auto* dabs = popup->GameObject()->Find("MaskParticles")->GetComponent<engine::ParticleSystem>();
        EXPECT_TRUE(dabs->Particles().empty());
        engine::Node* cover = popup->GameObject()->Find("Cover");
        EXPECT_EQ(cover->ChildCount(), 0u);
        EXPECT_FLOAT_EQ(cover->GetComponent<engine::Image>()->GetColor().a, 0.0f);
    }
}

// Skip answers only while the foil is on: rubbed clean, the card shows its prizes without it,
// whether Skip had come by then or was still waiting out the first card's delay.
TEST_F(ChallengesTest, TheLotterySkipGoesWithTheFoil) {
    if (!open_) GTEST_SKIP();
    peaks::ChallengeLottery& lottery = WinATicket();
    ASSERT_TRUE(lottery.CurrentReward);
    for (const float shown_for :
         {peaks::ChallengeLotteryPopup::kFirstSkipDelay + 1.0f, peaks::ChallengeLotteryPopup::kFirstSkipDelay - 0.4f}) {
        auto* popup = static_cast<peaks::ChallengeLotteryPopup*>(lottery.GetPreRewardPopup());
        bool closed = false;
        popup->Open(lottery.CurrentReward.get(), engine::Callback<void()>::Free([&closed] { closed = true; }));
        ASSERT_TRUE(RunUntilOpen(popup));
        auto* skip = popup->GameObject()->Find("SkipButton")->GetComponent<engine::CanvasGroup>();
        Run(shown_for);
        const bool came = shown_for > peaks::ChallengeLotteryPopup::kFirstSkipDelay;
        EXPECT_FLOAT_EQ(skip->Alpha(), came ? 1.0f : 0.0f) << "after " << shown_for << " s";
        engine::Node* slots = popup->GameObject()->Find("Slots");
        for (size_t i = 0; i < slots->ChildCount(); ++i) {
            const glm::vec3 at = peaks::PlaceOf(slots->Child(i));
            for (float dx : {-50.0f, 50.0f})
                for (float dy : {-40.0f, 40.0f}) popup->ScratchAt({at.x + dx, at.y + dy});
        }
        Run(0.8f);
        ASSERT_FALSE(closed) << "the prizes still show";
        EXPECT_FLOAT_EQ(skip->Alpha(), 0.0f) << "after " << shown_for << " s";
        Run(3.0f);
        ASSERT_TRUE(closed);
    }
}

// The hand shows how to rub by swinging across the foil, and the scratched prizes gather in the
// middle before the popup goes, the rule of the rubbing gone with the foil: the hand and the
// prizes are views the canvas lays out again every frame, so what is measured is where the layout
// puts them.
TEST_F(ChallengesTest, TheLotteryHandSwingsAndThePrizesGatherWhereTheCanvasDrawsThem) {
    if (!open_) GTEST_SKIP();
    peaks::ChallengeLottery& lottery = WinATicket();
    ASSERT_TRUE(lottery.CurrentReward);
    auto* popup = static_cast<peaks::ChallengeLotteryPopup*>(lottery.GetPreRewardPopup());
    bool closed = false;
    popup->Open(lottery.CurrentReward.get(), engine::Callback<void()>::Free([&closed] { closed = true; }));
    ASSERT_TRUE(RunUntilOpen(popup));
    engine::Node* hand = popup->GameObject()->Find("Hand");
    ASSERT_TRUE(hand && hand->ActiveSelf());
    const auto shown = engine::ScreenRectOf(*hand);
    const auto foil = engine::ScreenRectOf(*popup->GameObject()->Find("Cover"));
    ASSERT_TRUE(shown && foil);
    const float hand_middle = shown->y + shown->height / 2;
    EXPECT_TRUE(hand_middle > foil->y && hand_middle < foil->y + foil->height)
        << "the hand at " << hand_middle << ", the foil from " << foil->y << " to " << foil->y + foil->height;
    const float start = peaks::ChallengeLotteryPopup::HandStartPosition.x;
    float reach = start;
    for (int i = 0; i < 120; ++i, Frame()) reach = std::max(reach, hand->LocalPosition().x);
    EXPECT_GT(reach - start, 0.9f * peaks::ChallengeLotteryPopup::kHandMoveDistance) << "the hand swings across";

    engine::Node* slot = popup->GameObject()->Find("Slots")->Child(0);
    const float away = glm::length(glm::vec2(slot->LocalPosition()));
    ASSERT_GT(away, 100.0f);
    popup->Skip();
    float nearest = away;
    for (int i = 0; i < 600 && !closed; ++i, Frame())
        nearest = std::min(nearest, glm::length(glm::vec2(slot->LocalPosition())));
    ASSERT_TRUE(closed);
    EXPECT_LT(nearest, 0.1f * away) << "the prize reached the middle";
    EXPECT_FLOAT_EQ(popup->GameObject()->Find("Rules")->GetComponent<engine::Text>()->Alpha(), 0.0f);
}

// A drag with the pointer across the first window: under the drag the foil is cut away and the
// window shows through, while the foil of a window not rubbed stays whole, as drawn. Pixels are
// read from the drawn frame, so the stencil written by the dabs and tested by the cover counts.
TEST_F(ChallengesTest, ADragCutsTheFoilAwayUnderThePointerOnly) {
    if (!open_) GTEST_SKIP();
    peaks::ChallengeLottery& lottery = WinATicket();
    ASSERT_TRUE(lottery.CurrentReward);
    auto* popup = static_cast<peaks::ChallengeLotteryPopup*>(lottery.GetPreRewardPopup());
    popup->Open(lottery.CurrentReward.get(), nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    engine::Node* cover = popup->GameObject()->Find("Cover");
    ASSERT_EQ(cover->GetComponent<engine::Image>()->GetMaterial()->properties.GetFloat("_StencilComp"), 3.0f);
    ASSERT_GT(cover->ChildCount(), 0u) << "the coin prints on the foil";
    engine::Node* slots = popup->GameObject()->Find("Slots");
    // A point of a window's corner, beside its symbol: parchment under the foil.
    auto corner = [&](size_t slot) {
        auto* rect = slots->Child(slot)->GetComponent<engine::RectTransform>();
        glm::vec3 c[4];
        rect->WorldCorners(c);
        const glm::vec3 at = c[0] + (c[2] - c[0]) * glm::vec3(0.12f, 0.85f, 0.0f);
        return glm::vec2(interface_camera_->WorldToScreenPoint(at));
    };
    const glm::vec2 rubbed = corner(0);
    const glm::vec2 whole = corner(2);
    engine::Input::Push(engine::InputEvent::Move(rubbed - glm::vec2(30, 0)));
    engine::Input::Push(engine::InputEvent::Down(rubbed - glm::vec2(30, 0), 0));
    Frame();
    for (int i = 1; i <= 12; ++i) {
        engine::Input::Push(engine::InputEvent::Move(rubbed + glm::vec2(5.0f * static_cast<float>(i) - 30.0f, 0)));
        Frame();
    }
    engine::Input::Push(engine::InputEvent::Up(rubbed + glm::vec2(30, 0), 0));
    Frame();
    Run(0.3f);
    EXPECT_GT(popup->ClearedCount(), 0);
    EXPECT_LT(popup->ClearedCount(), peaks::ChallengeLotteryPopup::kQuartersToClear) << "still scratching";
    app_.CaptureNextFrame();
    Frame(true);
    const std::vector<uint8_t>& pixels = app_.CapturedPixels();
    ASSERT_EQ(pixels.size(), static_cast<size_t>(width_ * height_ * 4));
    auto colour = [&](glm::vec2 at) {
        const size_t x = static_cast<size_t>(at.x), y = static_cast<size_t>(height_ - 1 - static_cast<int>(at.y));
        const uint8_t* p = &pixels[(y * static_cast<size_t>(width_) + x) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    };
    // The parchment is warm (red well above blue); the foil is a cool grey.
    const glm::ivec3 under = colour(rubbed), foil = colour(whole);
    EXPECT_GT(under.r - under.b, 15) << "the window shows where the pointer went: " << under.r << "," << under.b;
    EXPECT_LE(foil.r - foil.b, 5) << "the foil is whole elsewhere: " << foil.r << "," << foil.b;
    popup->Skip();
    Run(3.0f);
}

TEST_F(ChallengesTest, ALosePanelShowsTheRunsEndWithoutFollowingTheClock) {
    if (!open_) GTEST_SKIP();
    auto& hat = Get<peaks::ChallengeHat>(peaks::ChallengeType::Hat);
    StartOnTheMap(hat);
    WinLevel();
    hat.CurrentReward = nullptr;
    Challenges().Effects->Effects.clear();
    Pass(100);
    peaks::ChallengePanel* panel = ShowPanels(ChallengePanelMode::Lose);
    ASSERT_EQ(Challenges().Panels.Count(), 1u);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->EndTime, ChallengesManager::CalcEndTime(hat));
    EXPECT_FALSE(panel->ListeningServerTime);
    // Drawn once at the appearance, and left as it is while the clock runs.
    const int64_t shown = panel->Timer.Secs();
    EXPECT_GT(shown, 0);
    EXPECT_LE(shown, hat.Settings.Duration);
    Pass(50);
    Run(1.5f);
    EXPECT_EQ(panel->Timer.Secs(), shown);
    Challenges().Panels.Close();
    Run(1.0f);
}

// The level start popup's panel follows the clock: when the run's time is up there, the run is
// lost at its end and the panel leaves the list.
TEST_F(ChallengesTest, AStartPanelWhoseRunEndsLeavesTheList) {
    if (!open_) GTEST_SKIP();
    auto& pumpkin = Get<peaks::ChallengePumpkin>(peaks::ChallengeType::Pumpkin);
    StartOnTheMap(pumpkin);
    peaks::ChallengePanel* panel = ShowPanels(ChallengePanelMode::Start);
    ASSERT_EQ(Challenges().Panels.Count(), 1u);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->ListeningServerTime);
    EXPECT_GT(panel->Timer.Secs(), 0);

    // One tick of the clock past the end; the next frame reads the clock afresh, so the moved time
    // holds only until then.
    Pass(pumpkin.Settings.Duration + 1);
    Game::ServerTime().OnChangeListeners.Invoke();
    EXPECT_EQ(panel->Timer.Secs(), 0);
    EXPECT_EQ(pumpkin.State.FinishTime, ChallengesManager::CalcEndTime(pumpkin));
    EXPECT_FALSE(pumpkin.IsActive());
    EXPECT_EQ(Challenges().Panels.Count(), 0u);
    Run(0.5f);
    EXPECT_FALSE(panel->ListeningServerTime);
    Challenges().Panels.Close();
    Run(1.0f);
}

class FortuneWheelTest : public ChallengesTest {
protected:
    void SetUp() override {
        ChallengesTest::SetUp();
        if (!open_) return;
        wheel_ = &Get<peaks::ChallengeFortuneWheel>(peaks::ChallengeType::FortuneWheel);
        Challenges().StartNew(*wheel_);
        Game::Currencies().SetCount(CurrencyType::FortuneTickets, 0);
    }
    void TearDown() override {
        engine::Services::Network().SetOverride(std::nullopt);
        ChallengesTest::TearDown();
    }
    peaks::FortuneWheelPopup* OpenWheel() {
        auto* popup = peaks::FortuneWheelPopup::Open(wheel_, nullptr);
        EXPECT_TRUE(RunUntilOpen(popup));
        return popup;
    }
    const peaks::FortuneWheelUnit& Unit(peaks::PriceType type) {
        for (const auto& unit : wheel_->Units)
            if (unit.Price->Type == type) return unit;
        throw std::logic_error("no such unit");
    }
    peaks::ChallengeFortuneWheel* wheel_ = nullptr;
};

// Wherever the random offset falls, the arrow rests inside the sector that pays, clear of both
// its edges, so the sector it points at is the one drawn.
TEST(FortuneWheelSpinnerTest, TheArrowRestsWellInsideTheDrawnSector) {
    std::vector<std::unique_ptr<peaks::FortuneWheelPopupSector>> sectors;
    for (int i = 0; i < 8; ++i) sectors.push_back(std::make_unique<peaks::FortuneWheelPopupSector>(nullptr, nullptr));
    peaks::FortuneWheelSpinner spinner(&sectors, nullptr);
    const float size = spinner.SectorSize();
    const float clear = size / 2.0f * peaks::FortuneWheelSpinner::kRestEdgeMargin;
    for (int32_t position = 0; position < 8; ++position) {
        spinner.SetWinningSector(position);
        for (int turns : {3, 5}) {
            for (float offset : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 7.0f}) {
                spinner.SpinWheel(spinner.RestAngle(turns, offset));
                const float at = spinner.CurrentArrowValue;
                EXPECT_EQ(spinner.SectorAt(at), position) << position << " " << offset;
                // The angular distance from the sector's middle, across 0 for the first sector.
                float from_middle = std::fabs(at - size * static_cast<float>(position));
                from_middle = std::min(from_middle, 360.0f - from_middle);
                EXPECT_LE(from_middle, size / 2.0f - clear + 1e-3f) << position << " " << offset;
            }
        }
    }
}

TEST_F(FortuneWheelTest, TheTicketWheelCanBeLeftOnlyWhileTicketsAreShort) {
    if (!open_) GTEST_SKIP();
    // Offline with too few tickets the ticket unit is offered, and cannot be spun.
    engine::Services::Network().SetOverride(false);
    Game::Currencies().SetCount(CurrencyType::FortuneTickets, 3);
    peaks::FortuneWheelPopup* popup = OpenWheel();
    ASSERT_TRUE(popup->GetBlackScreen());
    Run(0.5f);
    EXPECT_GT(popup->GetBlackScreen()->Alpha(), 0.5f);
    EXPECT_FALSE(popup->IsCashSpin);
    EXPECT_TRUE(popup->CanClose());
    EXPECT_TRUE(popup->TopPanel->BtnClose->GetNode()->ActiveSelf());
    Tap("BtnClose");
    EXPECT_TRUE(RunUntilClosed());

    Game::Currencies().SetCount(CurrencyType::FortuneTickets, wheel_->GetCurrentTicketsToSpin());
    popup = OpenWheel();
    EXPECT_FALSE(popup->CanClose());
    EXPECT_FALSE(popup->TopPanel->BtnClose->GetNode()->ActiveSelf());
}

TEST_F(FortuneWheelTest, TheSpinButtonShowsWhatTheNextSpinCosts) {
    if (!open_) GTEST_SKIP();
    // After five spins a spin costs more: the caption shows what the click takes.
    wheel_->WheelState().SpinsCount = 5;
    const int32_t cost = wheel_->GetCurrentTicketsToSpin();
    ASSERT_EQ(cost, 15);
    Game::Currencies().SetCount(CurrencyType::FortuneTickets, cost);
    peaks::FortuneWheelPopup* popup = OpenWheel();
    const std::string caption = popup->RightPanel->BtnSpin->GetText()->TextField()->GetText();
    EXPECT_NE(caption.find("15"), std::string::npos) << caption;
    EXPECT_EQ(caption.find("10"), std::string::npos) << caption;

    // The spin takes that cost, and pays the sector the arrow comes to rest on.
    ASSERT_EQ(Game::Popups().Top(), popup);
    const int32_t coins = Game::Coins().Count();
    ASSERT_TRUE(Tap("BtnSpin"));
    Run(7.0f);
    EXPECT_EQ(Game::Currencies().GetCount(CurrencyType::FortuneTickets), 0);
    EXPECT_EQ(wheel_->GetNumberOfSpins(), 6);
    const int32_t at = popup->Spinner->SectorAt(popup->Spinner->CurrentArrowValue);
    EXPECT_EQ(at, popup->Spinner->WinningSector);
    int32_t paid = 0;
    if (auto reward = wheel_->GetRewardByWinningSector(*popup->CurrentUnit, at))
        for (const auto& item : reward->GetItems())
            if (item->Type == peaks::RewardType::Coins) paid += item->GetCount();
    EXPECT_EQ(Game::Coins().Count() - coins, paid);
}

TEST_F(FortuneWheelTest, TheTicketCountFollowsTheSpinThatTakesIt) {
    if (!open_) GTEST_SKIP();
    // A saving without tickets: the starting ones are then stored without a change event, and
    // the popup still shows them, and then what the spin leaves.
    const engine::json::object saved{{"Keys", 0}};
    Game::Currencies().ReadStates(&saved);
    Game::Currencies().Add(CurrencyType::FortuneTickets, 30);
    peaks::FortuneWheelPopup* popup = OpenWheel();
    const auto shown = [popup] { return popup->RightPanel->TicketsText->GetText(); };
    EXPECT_NE(shown().find("30/10"), std::string::npos) << shown();
    ASSERT_TRUE(Tap("BtnSpin"));
    Run(0.5f);
    EXPECT_EQ(Game::Currencies().GetCount(CurrencyType::FortuneTickets), 20);
    EXPECT_NE(shown().find("20/10"), std::string::npos) << shown();
}

// A won level's tickets are the player's before the map shows; the wheel's panel counts them
// when they hit it, not while they are still flying to it.
TEST_F(FortuneWheelTest, ThePanelCountsWonTicketsWhenTheyHit) {
    if (!open_) GTEST_SKIP();
    peaks::PanelsList list("Map", false);
    auto* panel = list.Add(std::make_unique<peaks::FortuneWheelPanel>());
    panel->Init();
    Game::Currencies().SetCount(CurrencyType::FortuneTickets, 3);
    peaks::Challenge::Currencies won;
    won[CurrencyType::FortuneTickets] = 2;
    wheel_->UpdateAfterWinLevel(won);
    Game::Currencies().Add(CurrencyType::FortuneTickets, 2);
    list.Open();
    Run(1.0f);
    const std::string cost = "/" + std::to_string(wheel_->GetCurrentTicketsToSpin());
    const auto shown = [panel] { return panel->ProgressBarText->GetText(); };
    EXPECT_EQ(shown(), "3" + cost) << "the map opens with the tickets still to come";
    Game::LootEffects().TryShowListEffects();
    Run(1.0f);
    EXPECT_EQ(shown(), "3" + cost) << "in flight";
    Run(0.3f);
    EXPECT_EQ(shown(), "5" + cost) << "landed";
    Run(1.0f);
    panel->UpdateView();
    EXPECT_EQ(shown(), "5" + cost) << "and so it stays";
    list.Close();
    Run(1.0f);
}

// A late-delivered spin was paid for: its prize is the player's as soon as it is asked for (a
// saving taken while the wheel loads holds it), and turning the wheel pays nothing more.
TEST_F(FortuneWheelTest, ALateBoughtSpinPaysAtOnceDrawsBySectorWeightsAndCannotBeClosed) {
    if (!open_) GTEST_SKIP();
    const peaks::FortuneWheelUnit& cash = Unit(peaks::PriceType::Cash);
    // Only the eighth sector can win.
    auto& sectors = const_cast<std::vector<peaks::FortuneWheelUnitSector>&>(cash.Sectors);
    for (auto& sector : sectors) sector.Mass = sector.Number == 8 ? 1 : 0;
    int32_t prize = 0;
    if (auto reward = wheel_->GetRewardByWinningSector(cash, 7))
        for (const auto& item : reward->GetItems())
            if (item->Type == peaks::RewardType::Coins) prize += item->GetCount();
    const int32_t coins = Game::Coins().Count();
    const int32_t spins = wheel_->GetNumberOfSpins();
    bool closed = false;
    auto* popup = peaks::FortuneWheelPopup::OpenToAutoSpin(
        wheel_, cash, peaks::FortuneWheelPopup::Action::Free([&closed] { closed = true; }));
    EXPECT_EQ(wheel_->GetNumberOfSpins(), spins + 1);
    EXPECT_EQ(Game::Coins().Count(), coins + prize);
    ASSERT_TRUE(RunUntilOpen(popup));
    EXPECT_FALSE(popup->CanClose());
    EXPECT_FALSE(popup->TopPanel->BtnClose->GetNode()->ActiveSelf());
    Run(7.0f);
    EXPECT_EQ(popup->Spinner->WinningSector, 7);
    EXPECT_EQ(popup->Spinner->SectorAt(popup->Spinner->CurrentArrowValue), 7);
    EXPECT_EQ(wheel_->GetNumberOfSpins(), spins + 1);
    EXPECT_EQ(Game::Coins().Count(), coins + prize);
    EXPECT_FALSE(closed);
}

// A gift effect on a challenge without a panel gift and a popup effect without a card open the
// reward popup at once, and accepting it pays nothing more than the win popup already did.
TEST_F(ChallengesTest, RewardEffectsWithoutTheirFirstStepShowTheRewardAndPayItOnce) {
    if (!open_) GTEST_SKIP();
    auto& pumpkin = Get<peaks::ChallengePumpkin>(peaks::ChallengeType::Pumpkin);
    for (auto type : {peaks::ChallengeRewardEffectType::Gift, peaks::ChallengeRewardEffectType::Popup}) {
        auto reward = std::make_shared<peaks::Reward>();
        reward->Add(std::make_unique<peaks::RewardCoins>(70));
        pumpkin.CurrentReward = reward;
        auto effect = peaks::ChallengeRewardEffectsFactory::Create(type);
        effect->Fill(pumpkin, reward, false);
        Challenges().Effects->Add(std::move(effect));
        ASSERT_TRUE(Load(Challenges().GetRewardEffectsIdsToLoad()));
        const int32_t coins = Game::Coins().Count();
        Challenges().TryReplaceGiftsAtPanel();
        Challenges().TryTakeRewards();
        EXPECT_EQ(Game::Coins().Count(), coins + 70);
        bool done = false;
        Challenges().SetEffectsCallback(engine::Callback<void()>::Free([&done] { done = true; }));
        // The win popup's dark screen, handed over as the popup does when it goes.
        peaks::BlackScreen* shade = peaks::BlackScreen::Create();
        shade->Show(0.1f, 0.6f);
        Challenges().SetRewardEffectBlackScreen(shade);
        Challenges().PlayRewardsEffects();
        Run(1.5f);
        const peaks::Popup* top = Game::Popups().Top();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->Name, "DailyRewardPopup");
        ASSERT_TRUE(Tap("BlackScreen"));
        Run(4.0f);
        EXPECT_TRUE(done);
        EXPECT_TRUE(shade->Idle()) << "the lent screen is back in its pool";
        EXPECT_EQ(Game::Coins().Count(), coins + 70);
        EXPECT_EQ(Game::Coins().CountHidden(), 0);
        EXPECT_FALSE(pumpkin.CurrentReward);
    }
}

// A bubble effect shows nothing: the lent screen fades and goes back to its pool at once.
TEST_F(ChallengesTest, TheScreenLentToTheRewardEffectsGoesBackToItsPool) {
    if (!open_) GTEST_SKIP();
    auto& pumpkin = Get<peaks::ChallengePumpkin>(peaks::ChallengeType::Pumpkin);
    auto reward = std::make_shared<peaks::Reward>();
    reward->Add(std::make_unique<peaks::RewardCoins>(10));
    pumpkin.CurrentReward = reward;
    auto effect = peaks::ChallengeRewardEffectsFactory::Create(peaks::ChallengeRewardEffectType::Bubble);
    effect->Fill(pumpkin, reward, false);
    Challenges().Effects->Add(std::move(effect));
    size_t idle = 0;
    peaks::BlackScreen* shade = PlayOverTheWinScreen(&idle);
    Run(0.5f);
    EXPECT_TRUE(shade->Idle());
    EXPECT_EQ(peaks::BlackScreen::PoolSize(), idle + 1);
    EXPECT_FALSE(pumpkin.CurrentReward);
}

// Two effects that each open a reward popup: the first popup fades the lent screen and gives it
// back to its pool as it goes, yet the second prize still shows over a dark screen of its own
// that takes the tap, and every screen is back in the pool at the end.
TEST_F(ChallengesTest, TheSecondRewardPopupOfAQueueShowsOverADarkScreen) {
    if (!open_) GTEST_SKIP();
    auto& pumpkin = Get<peaks::ChallengePumpkin>(peaks::ChallengeType::Pumpkin);
    auto& hat = Get<peaks::ChallengeHat>(peaks::ChallengeType::Hat);
    for (Challenge* challenge : {static_cast<Challenge*>(&pumpkin), static_cast<Challenge*>(&hat)}) {
        auto reward = std::make_shared<peaks::Reward>();
        reward->Add(std::make_unique<peaks::RewardCoins>(20));
        challenge->CurrentReward = reward;
        auto effect = peaks::ChallengeRewardEffectsFactory::Create(peaks::ChallengeRewardEffectType::Gift);
        effect->Fill(*challenge, reward, false);
        Challenges().Effects->Add(std::move(effect));
    }
    ASSERT_TRUE(Load(Challenges().GetRewardEffectsIdsToLoad()));
    bool done = false;
    Challenges().SetEffectsCallback(engine::Callback<void()>::Free([&done] { done = true; }));
    size_t idle = 0;
    PlayOverTheWinScreen(&idle);
    for (int prize = 0; prize < 2; ++prize) {
        Run(prize == 0 ? 1.5f : 4.0f);
        // Both reward popups count as open from the start; the one on screen listens.
        const peaks::Popup* shown = nullptr;
        for (const peaks::Popup* popup : Game::Popups().Opened())
            if (popup->MouseListening()) shown = popup;
        ASSERT_TRUE(shown) << "prize " << prize;
        EXPECT_EQ(shown->Name, "DailyRewardPopup");
        const peaks::BlackScreen* under = shown->GetBlackScreen();
        ASSERT_TRUE(under) << "prize " << prize;
        EXPECT_FALSE(under->Idle()) << "prize " << prize << ": its screen is not in the pool";
        EXPECT_GT(under->Alpha(), 0.5f) << "prize " << prize;
        ASSERT_TRUE(Tap("BlackScreen")) << "prize " << prize;
    }
    Run(4.0f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(pumpkin.CurrentReward);
    EXPECT_FALSE(hat.CurrentReward);
    EXPECT_EQ(peaks::BlackScreen::PoolSize(), idle + 1) << "one screen out, one back";
}

} // namespace
