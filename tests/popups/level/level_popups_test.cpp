/*
 * Checks the start, exit, pre-lose, lose and win popups and the pieces they are built from, partly
 * by calling plain functions and partly by opening real popups over the map. A popup test sets
 * lives, coins or a tournament on the Game singletons, opens the popup, runs frames until it is
 * open, then presses something and looks at the callbacks, the counters and the number of open
 * popups. State has to be set before the opening, because the popup works from it then. Callbacks
 * count into locals captured by reference. Many of the durations given to Run fall just before or
 * just after the moment being checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardgame/logic/field.h"
#include "cardgame/logic/task.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/coins_manager.h"
#include "economy/currency_type.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_booster_id.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/animation/vector_clip_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen_rect_of.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderable.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_helpers.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "events/adventures_manager.h"
#include "events/tournament_gold_cards_adventure.h"
#include "locations/dummy_location.h"
#include "locations/locations_factory.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "popups/level/level_exit_popup.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/level_lose_popup.h"
#include "popups/level/level_popups_fixture.h"
#include "popups/level/level_start_popup.h"
#include "popups/level/level_tasks_constructor.h"
#include "popups/level/level_win_popup.h"
#include "popups/level/raccoon_anim.h"
#include "popups/level/raccoon_bubble.h"
#include "popups/level/reward_widgets.h"
#include "popups/shop/buy_lives_popup.h"
#include "tween/animation/anim_swf.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/level/btn_prestart_booster.h"
#include "ui/panels/level/solitaire_prelose_panels.h"
#include "ui/popups/popups_manager.h"
#include "ui/ui_names.h"
#include "worldmap/views/loc_view_anim.h"

namespace {

using peaks::Game;
using peaks::RaccoonAnim;
using peaks::RaccoonAnimSetType;
using peaks::RaccoonAnimType;
using Stage = peaks::Popup::Stage;

// Adds what the popup tests share: a running tournament, a list of unfinished tasks and a win
// reward. The helpers build their objects by hand, so no level has to be played to reach a win or
// an exit.
class LevelPopups : public test::LevelPopupsTest {
protected:
    void TearDown() override {
        // Drops the tournament a test may have registered while the game is still up, hence before
        // the base TearDown. The open_ check keeps a run that did not get as far as opening from
        // touching the adventures.
        if (open_) Game::Adventures().Adventures.Clear();
        LevelPopupsTest::TearDown();
    }

    // Registers a tournament that starts now and lasts an hour, far longer than a test runs. The
    // adventures map owns it, so the returned reference holds until TearDown clears the map or a
    // second call replaces the entry under the same id.
    peaks::TournamentGoldCardsAdventure& Tournament(int64_t streak) {
        auto tournament = std::make_unique<peaks::TournamentGoldCardsAdventure>();
        tournament->StartTime = Game::ServerTime().Now();
        tournament->Duration = 3600;
        tournament->WinStreak = streak;
        // Taken before the move, which leaves the unique_ptr empty.
        auto* raw = tournament.get();
        Game::Adventures().Adventures[peaks::TournamentGoldCardsAdventure::kId] = std::move(tournament);
        return *raw;
    }

    // A level in progress: one collect-cards task with cards still on the board.
    static std::vector<std::unique_ptr<peaks::Task>> TasksLeft(int32_t left) {
        std::vector<std::unique_ptr<peaks::Task>> tasks;
        // There is no level behind this task: it is built on a null pointer, and its type and
        // remaining count are written by hand.
        auto task = std::make_unique<peaks::TaskCollectCards>(nullptr);
        task->Type = peaks::TaskType::CollectCards;
        task->CountLeft = left;
        tasks.push_back(std::move(task));
        return tasks;
    }

    // A zero amount leaves its item out of the reward altogether, so WinReward(0, 1) holds a gem
    // and no coins item. Nothing is credited here; a test sets the counters itself, with the
    // reward already included.
    static std::shared_ptr<peaks::Reward> WinReward(int32_t coins, int32_t gems) {
        auto reward = std::make_shared<peaks::Reward>();
        if (coins) reward->Add(std::make_unique<peaks::RewardCoins>(coins));
        if (gems) reward->Add(std::make_unique<peaks::RewardGems>(gems));
        return reward;
    }
};

// ---- the raccoon ----

TEST(RaccoonAnimClips, EachMoodAndKindHasItsClipAndOnlyTheIdleIsPreloaded) {
    struct Row {
        RaccoonAnimSetType set;
        RaccoonAnimType type;
        const char* clip;
    };
    // Two moods times three kinds give the six rows, so every pairing without an Unknown is
    // covered.
    const Row rows[] = {
        {RaccoonAnimSetType::Happy, RaccoonAnimType::Appear, "raccoon_happy_appear"},
        {RaccoonAnimSetType::Happy, RaccoonAnimType::Idle, "raccoon_happy_idle"},
        {RaccoonAnimSetType::Happy, RaccoonAnimType::Disappear, "raccoon_happy_disappear"},
        {RaccoonAnimSetType::Sad, RaccoonAnimType::Appear, "raccoon_sad_appear"},
        {RaccoonAnimSetType::Sad, RaccoonAnimType::Idle, "raccoon_sad_idle"},
        {RaccoonAnimSetType::Sad, RaccoonAnimType::Disappear, "raccoon_sad_disappear"},
    };
    for (const Row& row : rows) EXPECT_EQ(RaccoonAnim::SelectAnim(row.set, row.type), row.clip);
    EXPECT_EQ(RaccoonAnim(RaccoonAnimSetType::Happy).GetIdsToLoad(), std::vector<std::string>{"raccoon_happy_idle"});
    EXPECT_EQ(RaccoonAnim(RaccoonAnimSetType::Sad).GetIdsToLoad(), std::vector<std::string>{"raccoon_sad_idle"});
    // Caught by hand rather than with EXPECT_THROW because the message matters too: it has to name
    // the refused argument. ADD_FAILURE covers the case where nothing is thrown.
    try {
        RaccoonAnim::SelectAnim(RaccoonAnimSetType::Happy, RaccoonAnimType::Unknown);
        ADD_FAILURE() << "an unknown kind must be refused";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "animType");
    }
    // A valid kind does not help an unknown mood; the set is checked as well.
    EXPECT_THROW(RaccoonAnim::SelectAnim(RaccoonAnimSetType::Unknown, RaccoonAnimType::Idle), std::out_of_range);
}

TEST_F(LevelPopups, PreloadingTheIdleClipBringsEveryClipAndADisappearCutsTheAppearShort) {
    RaccoonAnim mascot(RaccoonAnimSetType::Happy);
    // The ids name just the idle clip, as the test above shows, yet the appear and the disappear
    // are played after this one load.
    ASSERT_TRUE(Load(mascot.GetIdsToLoad()));
    engine::Node* node = Game::Interfaces().Panels()->CreateChild("Mascot");
    mascot.SetGameObject(node);
    int appeared = 0;
    mascot.PlayAnim(RaccoonAnimType::Appear, engine::Callback<void()>::Free([&appeared] { ++appeared; }));
    EXPECT_EQ(mascot.CurrentClip(), "raccoon_happy_appear");
    // A tenth of a second leaves the appear unfinished, so the disappear replaces it while its
    // callback is still waiting. Had the appear run to its end first, the zero checked below would
    // prove nothing.
    Run(0.1f);
    mascot.PlayAnim(RaccoonAnimType::Disappear, nullptr);
    EXPECT_EQ(mascot.CurrentClip(), "raccoon_happy_disappear");
    Run(1.0f);
    // The replaced appear never reports its end.
    EXPECT_EQ(appeared, 0);
    // The popup holds the disappear's last frame until it goes: nothing of the raccoon shows there.
    for (const char* clip : {"raccoon_happy_disappear", "raccoon_sad_disappear"}) {
        auto data = peaks::FindSwfClip(clip);
        // Must stop the test here, since back() on an empty list of frames is undefined.
        ASSERT_TRUE(data && !data->frames.empty()) << clip;
        for (const engine::VectorClipPart& part : data->frames.back().parts) EXPECT_EQ(part.color.a, 0.0f) << clip;
    }
    mascot.PlayAnimLoop(RaccoonAnimType::Idle);
    Run(3.0f);
    EXPECT_EQ(mascot.CurrentClip(), "raccoon_happy_idle");
    EXPECT_TRUE(mascot.Anim()->Playing());
    mascot.StopAnim();
    EXPECT_FALSE(mascot.Anim()->Playing());
}

// The mini-games' cards are scene sprites drawn through the interface camera; a popup's mascot
// still draws over them and over its popup's dimming, not among the cards under the shade. Once
// another popup opens above, that popup's shade dims the mascot as it dims the rest of its popup.
TEST_F(LevelPopups, TheMascotDrawsOverItsShadeAndSceneSpritesAndUnderTheShadeOfAPopupAbove) {
    // The sorting layers are global. The mascot's place among cards, shades and popups depends on
    // this list, so it is set before anything is drawn, and the last line of the test sets it
    // again.
    engine::SortingLayers::Set({peaks::SortingLayerName::Default, peaks::SortingLayerName::Clouds,
                                peaks::SortingLayerName::Interfaces, peaks::SortingLayerName::Tutorial});
    RaccoonAnim mascot(RaccoonAnimSetType::Sad);
    ASSERT_TRUE(Load(mascot.GetIdsToLoad()));
    engine::Node* panels = Game::Interfaces().Panels();
    const auto texture = [](const char* name) {
        // A single white pixel is enough: the test tells the drawn items apart by texture name and
        // does not look at the picture.
        return std::make_shared<engine::Texture>(name, 1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    };
    // The card goes beside the panels, not inside them, and its order of 20 is well above the 0
    // and 1 the mascot is given further down. The mascot still has to come out on top of it.
    test::AddSprite(panels->Parent(), "Card", test::MakeSprite(texture("card")))->SetSortingOrder(20);
    engine::Node* shade = panels->CreateChild("Shade");
    shade->AddComponent<engine::RectTransform>();
    shade->AddComponent<engine::Image>()->SetSprite(test::MakeSprite(texture("shade")));
    engine::Node* node = panels->CreateChild("Mascot");
    mascot.SetGameObject(node);
    mascot.PlayAnimLoop(RaccoonAnimType::Idle);
    Run(0.1f);

    // The interface camera's items in drawing order, by texture name.
    engine::FrameCollector collector;
    const auto drawn = [&] {
        std::vector<std::string> order;
        for (const auto& list : collector.Collect(*panels->GetScene())) {
            if (list.camera != Game::Interfaces().Camera()) continue;
            for (const auto& item : list.list->Items())
                order.push_back(item.state.texture ? item.state.texture->Name() : "");
        }
        return order;
    };
    // Drawn once with the mascot hidden and once with it shown. A name that appears only in the
    // second list belongs to the mascot, so the test does not need to know the clip's texture
    // names.
    node->SetActive(false);
    const std::vector<std::string> without = drawn();
    node->SetActive(true);
    const std::vector<std::string> with = drawn();
    // Gives the size of the list when the name is absent. The two ASSERT_LT lines rule that out;
    // otherwise the comparisons below would be made against a position past the end.
    const auto at = [&](const std::string& name) {
        return static_cast<size_t>(std::find(with.begin(), with.end(), name) - with.begin());
    };
    ASSERT_LT(at("card"), with.size());
    ASSERT_LT(at("shade"), with.size());
    int mascot_parts = 0;
    for (size_t i = 0; i < with.size(); ++i) {
        if (std::find(without.begin(), without.end(), with[i]) != without.end()) continue;
        ++mascot_parts;
        EXPECT_GT(i, at("card"));
        EXPECT_GT(i, at("shade"));
    }
    // Without this, a mascot that drew nothing would pass, because the loop above would have had
    // nothing to compare.
    EXPECT_GT(mascot_parts, 0);

    // A second popup's shade, later in the tree than the mascot's popup.
    engine::Node* cover = panels->CreateChild("Cover");
    cover->AddComponent<engine::RectTransform>();
    cover->AddComponent<engine::Image>()->SetSprite(test::MakeSprite(texture("cover")));
    // Counts how many mascot parts are drawn before the cover and how many after it, as {under,
    // over}. With 5 parts, {5, 0} means the cover dims the whole mascot and {0, 5} that it hides
    // none of it; a mix would mean the mascot is split by the shade.
    const auto mascot_against_cover = [&](int order) {
        mascot.SetSortingOrder(order);
        const std::vector<std::string> now = drawn();
        const auto cover_at = static_cast<size_t>(std::find(now.begin(), now.end(), "cover") - now.begin());
        const auto shade_at = static_cast<size_t>(std::find(now.begin(), now.end(), "shade") - now.begin());
        int under = 0;
        int over = 0;
        for (size_t i = 0; i < now.size(); ++i) {
            // The cover was added after the list without the mascot was taken, so it has to be
            // left out by name or it would be counted as one of the mascot's parts.
            if (std::find(without.begin(), without.end(), now[i]) != without.end() || now[i] == "cover") continue;
            EXPECT_GT(i, shade_at) << order;
            (i < cover_at ? under : over) += 1;
        }
        return std::pair{under, over};
    };
    // The orders the lose popup gives its mascot while another popup is open and once it is alone.
    EXPECT_EQ(mascot_against_cover(0), std::pair(mascot_parts, 0));
    // One step up in sorting order beats the cover's later place in the tree. With order 0 the
    // tree decides, and the cover wins.
    EXPECT_EQ(mascot_against_cover(1), std::pair(0, mascot_parts));
    // Global state again: the list is cut down to the default layer for whatever test runs next.
    engine::SortingLayers::Set({peaks::SortingLayerName::Default});
}

// ---- the bubble ----

TEST_F(LevelPopups, TheBubbleTellsTheStreakInTheTournamentAndTheLifeAtStakeOtherwise) {
    ASSERT_TRUE(Load({"raccoon_bubble_life"}));
    engine::Node* node = Game::Interfaces().Panels()->CreateChild("RaccoonBubble");
    node->AddComponent<engine::Image>();
    auto* bubble = node->AddComponent<peaks::RaccoonBubble>();
    // The node is built by hand, not from a popup's template, so the pictures the bubble chooses
    // from are filled in here.
    bubble->LoseLife = "raccoon_bubble_life";
    bubble->GoldCardsWinSprites = {"raccoon_bubble_streak_win_0", "raccoon_bubble_streak_win_1"};
    bubble->GoldCardsLoseSprites = {"raccoon_bubble_streak_lose_1", "raccoon_bubble_streak_lose_2"};
    // The name of the loaded sprite the bubble shows.
    auto sprite = [&]() -> std::string {
        // Compares the shown sprite with the loaded ones by identity. The result is empty when the
        // bubble has no sprite or shows one outside this list, and then the comparison with an
        // expected name fails.
        const auto& shown = bubble->GetImage()->GetSprite();
        for (const char* name : {"raccoon_bubble_life", "raccoon_bubble_streak_win_0", "raccoon_bubble_streak_win_1",
                                 "raccoon_bubble_streak_lose_1", "raccoon_bubble_streak_lose_2"}) {
            if (shown && shown == peaks::Res::Sprites().Find(name)) return name;
        }
        return {};
    };

    bubble->ShowWinBubble();
    EXPECT_FALSE(node->ActiveSelf()) << "no win bubble outside the tournament";
    bubble->ShowLoseBubble();
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_EQ(sprite(), "raccoon_bubble_life");
    // These infinite lives stay on through the rows below. The lose bubble showing there again
    // proves that in the tournament it goes by the streak and no longer by lives.
    Game::Lives().Infin.Add(3600);
    bubble->ShowLoseBubble();
    EXPECT_FALSE(node->ActiveSelf()) << "no life at stake while lives are infinite";

    struct Row {
        int64_t streak;
        bool win_shown;
        const char* win;
        bool lose_shown;
        const char* lose;
    };
    // There are two pictures of each sort, at indices 0 and 1. A win at streak 2 is past the end,
    // so the bubble hides. A loss at streak 2 or 7 stays on the last picture, index 1, and at
    // streak 0 there is no streak to lose, so nothing shows.
    const Row rows[] = {
        {0, true, "raccoon_bubble_streak_win_0", false, ""},
        // Pictures are indexed by the streak itself, so the first lose picture is never shown.
        {1, true, "raccoon_bubble_streak_win_1", true, "raccoon_bubble_streak_lose_2"},
        {2, false, "", true, "raccoon_bubble_streak_lose_2"},
        {7, false, "", true, "raccoon_bubble_streak_lose_2"},
    };
    // From here on the bubble speaks of the streak. The reference lets each row change the streak
    // of the same running tournament.
    auto& tournament = Tournament(0);
    for (const Row& row : rows) {
        tournament.WinStreak = row.streak;
        bubble->ShowWinBubble();
        EXPECT_EQ(node->ActiveSelf(), row.win_shown) << row.streak;
        // A row names a picture just for a bubble that shows; what sprite a hidden one holds does
        // not matter.
        if (row.win_shown) {
            EXPECT_EQ(sprite(), row.win) << row.streak;
        }
        bubble->ShowLoseBubble();
        EXPECT_EQ(node->ActiveSelf(), row.lose_shown) << row.streak;
        if (row.lose_shown) {
            EXPECT_EQ(sprite(), row.lose) << row.streak;
        }
    }
}

// ---- the tasks ----

TEST(LevelTasksSeed, TheClockIsFoldedTo32Bits) {
    // The expected values are the low 32 bits xor the high 32 bits. A small clock has a zero high
    // half and stays as it is; 1 << 32 | 5 has halves 1 and 5, and 5 xor 1 is 4; -1 has two equal
    // halves, which cancel to 0.
    EXPECT_EQ(peaks::LevelTasksConstructor::SeedOf(0x12345678), 0x12345678);
    EXPECT_EQ(peaks::LevelTasksConstructor::SeedOf(int64_t{1} << 32 | 5), 4);
    EXPECT_EQ(peaks::LevelTasksConstructor::SeedOf(-1), 0);
}

TEST_F(LevelPopups, TheTournamentAddsGoldCardsTakenFromTheLevelsCards) {
    peaks::LevelTasksConstructor plain;
    bool done = false;
    plain.Load(1, engine::Callback<void()>::Free([&done] { done = true; }));
    // The load reports through its callback, possibly some frames later. The bound of 300 frames
    // turns a load that does not finish into a failure instead of a hang.
    for (int i = 0; i < 300 && !done; ++i) Frame();
    ASSERT_TRUE(done);
    ASSERT_EQ(plain.Tasks.size(), 1u);
    const int32_t cards = plain.Tasks[0].CountLeft;
    // Three cards are turned gold further down, so the level must have more than three for the
    // ordinary task to keep a goal.
    ASSERT_GT(cards, 3);

    Tournament(0);
    peaks::LevelTasksConstructor gold;
    // Reset, or the second wait would end at once on the first load's answer and the gold tasks
    // would be read too early.
    done = false;
    gold.Load(1, engine::Callback<void()>::Free([&done] { done = true; }));
    for (int i = 0; i < 300 && !done; ++i) Frame();
    ASSERT_TRUE(done);
    ASSERT_EQ(gold.Tasks.size(), 2u);
    // The gold cards are split off, not added on top: cards - 3 ordinary ones and 3 gold ones
    // still make the level's total.
    EXPECT_EQ(gold.Tasks[0].CountLeft, cards - 3);
    EXPECT_EQ(gold.Tasks[1].Icon, "goals_card_golden_icon");
    EXPECT_EQ(gold.Tasks[1].CountLeft, 3);
    // Cleared, it builds anew next time.
    gold.Clear();
    EXPECT_TRUE(gold.Tasks.empty());
    EXPECT_FALSE(gold.HasTasks);
}

TEST_F(LevelPopups, AHandedInListIsKeptAfterTheFieldIsGone) {
    peaks::LevelTasksConstructor tasks;
    {
        // The inner scope destroys these tasks before the checks. The count and the icon read
        // afterwards must therefore be held by the constructor itself, not reached through the
        // live objects.
        auto live = TasksLeft(4);
        tasks.SetTasks(live);
    }
    ASSERT_EQ(tasks.Tasks.size(), 1u);
    EXPECT_EQ(tasks.Tasks[0].CountLeft, 4);
    EXPECT_EQ(tasks.Tasks[0].Icon, "goals_card_normal_icon");
}

// ---- exit and pre-lose ----

TEST(LevelExitCaptions, TheLifeIconShowsOnlyWhileALifeIsAtStake) {
    using peaks::level_popups::LifeCaption;
    // With a life at stake the marker becomes the icon's tag. Without one it goes together with
    // the space before it, while a space after it stays, as the third line shows. A caption
    // without the marker comes back unchanged.
    EXPECT_EQ(LifeCaption("Leave [icon]", true), "Leave <sprite=0>");
    EXPECT_EQ(LifeCaption("Leave [icon]", false), "Leave");
    EXPECT_EQ(LifeCaption("[icon] Leave", false), " Leave");
    EXPECT_EQ(LifeCaption("Leave", true), "Leave");
}

// On a portrait screen the mascot stands centred below its popup (never below the screen's
// edge) with its bubble by its head; in landscape it stays where the popup has it.
// A popup's view with the mascot and its speech bubble where the templates put them.
struct MascotPopup {
    engine::Node* view;
    engine::Node* mascot;
    engine::Node* bubble;
};

// Builds just enough of a popup for the placing functions: a 1200 by 760 view with two children
// under the names RaccoonAnim and RaccoonBubble. The scene owns the nodes, so it has to outlive
// the returned pointers.
MascotPopup PopupWithMascot(engine::Scene& scene, const char* name) {
    engine::Node* view = scene.Root()->CreateChild(name);
    view->AddComponent<engine::RectTransform>()->SetSizeDelta({1200, 760});
    auto place = [view](const char* child, glm::vec2 at) {
        engine::Node* node = view->CreateChild(child);
        node->AddComponent<engine::RectTransform>()->SetAnchoredPosition(at);
        node->SetLocalPosition({at.x, at.y, 0});
        return node;
    };
    return {view, place("RaccoonAnim", {-430, -330}), place("RaccoonBubble", {-200, 180})};
}

TEST(LevelPopupMascot, StandsBelowThePopupOnAPortraitScreen) {
    struct Case {
        glm::vec2 canvas;
        bool moved;
        glm::vec2 mascot, bubble;
    };
    // Half the canvas height is 960 in the first case and 720 in the second. At -860 the mascot
    // would be past the second screen's edge at -720, so it stops at -680, 40 above it. The bubble
    // follows, 300 to the right and 330 up: -860 + 330 = -530 and -680 + 330 = -350. The landscape
    // case moves nothing and returns false.
    for (const Case& c :
         {Case{{1080, 1920}, true, {0, -860}, {300, -530}}, Case{{1080, 1440}, true, {0, -680}, {300, -350}},
          Case{{1920, 1080}, false, {-430, -330}, {-200, 180}}}) {
        engine::Scene scene;
        auto [view, mascot, bubble] = PopupWithMascot(scene, "LevelWinPopup");
        EXPECT_EQ(peaks::level_popups::StandMascotBelow(view, mascot, c.canvas), c.moved) << c.canvas.y;
        EXPECT_EQ(mascot->GetComponent<engine::RectTransform>()->AnchoredPosition(), c.mascot) << c.canvas.y;
        EXPECT_EQ(bubble->GetComponent<engine::RectTransform>()->AnchoredPosition(), c.bubble) << c.canvas.y;
    }
}

// On a squarish screen the mascot sits lower, and its bubble goes down with it so that it still
// speaks from the mascot's head.
TEST(LevelPopupMascot, TheBubbleGoesDownWithTheMascotOnASquarishScreen) {
    // The screen size is global to the camera, so it is remembered here and put back at the end
    // for the other tests.
    const glm::vec2 screen = engine::Camera::ScreenSize();
    for (const auto& [size, drop] :
         {std::pair{glm::vec2{1920, 1080}, 0.0f}, std::pair{glm::vec2{1440, 1080}, -200.0f}}) {
        // Set before BindMascot, which is given no size and so has to learn the screen's shape
        // from the camera. At 1920x1080 nothing moves; at 1440x1080 both go down by 200, the
        // mascot from -330 to -530 and the bubble from 180 to -20. The distance between them stays
        // the same.
        engine::Camera::SetScreenSize(size);
        engine::Scene scene;
        auto [view, mascot, bubble] = PopupWithMascot(scene, "LevelLosePopup");
        peaks::RaccoonAnim anim(peaks::RaccoonAnimSetType::Sad);
        peaks::level_popups::BindMascot(anim, view);
        EXPECT_EQ(mascot->GetComponent<engine::RectTransform>()->AnchoredPosition(), glm::vec2(-430, -330 + drop));
        EXPECT_EQ(bubble->GetComponent<engine::RectTransform>()->AnchoredPosition(), glm::vec2(-200, 180 + drop));
    }
    engine::Camera::SetScreenSize(screen);
}

TEST(LevelPreLoseLosses, CurrenciesInOrderThenCoinsThenTheTicket) {
    engine::OrderedMap<peaks::CurrencyType, int32_t> currencies;
    // Gold cards go in before keys, and the line has to list them in that order.
    currencies[peaks::CurrencyType::GoldCards] = 3;
    currencies[peaks::CurrencyType::Keys] = 2;
    // The coins are written even when there are none to lose, so the line is not left empty.
    EXPECT_EQ(peaks::LevelPreLosePopup::FormatLosses(0, {}, false), "<sprite=1> 0");
    // Each currency is its icon, a space and its count. The ticket comes last, right after the
    // coins' number, with no space and no count of its own.
    EXPECT_EQ(peaks::LevelPreLosePopup::FormatLosses(120, currencies, true),
              peaks::CurrencyHelper::GetFontIcon(peaks::CurrencyType::GoldCards) + " 3 " +
                  peaks::CurrencyHelper::GetFontIcon(peaks::CurrencyType::Keys) + " 2 <sprite=1> 120" +
                  peaks::CurrencyHelper::GetFontIcon(peaks::CurrencyType::LotteryTicket));
}

TEST_F(LevelPopups, TheExitPopupLeavesBeforeHidingAndThePreLosePopupAfter) {
    int exits = 0;
    int continues = 0;
    auto tasks = TasksLeft(5);
    auto* exit = peaks::LevelExitPopup::Open(1, tasks, engine::Callback<void()>::Free([&continues] { ++continues; }),
                                             engine::Callback<void()>::Free([&exits] {
                                                 // The popup is still up when the opener takes the level down.
                                                 EXPECT_EQ(Game::Popups().CountOpened(), 1);
                                                 ++exits;
                                             }),
                                             nullptr);
    ASSERT_TRUE(RunUntilOpen(exit));
    EXPECT_TRUE(exit->CanExit);
    ASSERT_TRUE(Tap("BtnLose"));
    // Checked straight after the tap, before the wait for closing: the exit popup calls back while
    // it is still up, so that the opener can take the level down behind it.
    EXPECT_EQ(exits, 1);
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(continues, 0);

    // Stays false both when the callback does not run and when it runs with the popup still
    // counted as open, so the single check at the end covers the two failures.
    bool hidden_first = false;
    auto* prelose = peaks::LevelPreLosePopup::Open(
        40, {}, false, nullptr,
        engine::Callback<void()>::Free([&hidden_first] { hidden_first = Game::Popups().CountOpened() == 0; }), nullptr);
    ASSERT_TRUE(RunUntilOpen(prelose));
    ASSERT_TRUE(Tap("BtnExit"));
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_TRUE(hidden_first);
}

// Giving up through the table's exit button asks about the level of the road being played: on a
// levels road there are no collected coins to lose, so that line stays hidden.
TEST_F(LevelPopups, TheTablesExitButtonAsksAboutTheLevelOfItsOwnRoad) {
    peaks::LevelsManager road;
    road.Settings.IsMainRoad = false;
    peaks::SolitaireLocation& table = Game::Locations().Solitaire();
    // Points the shared table at a road that lives on this test's stack. The pointer is cleared in
    // the last line because the table outlives the road.
    table.LevelsManager = &road;
    // The panel is used bare, without a node or a level. Its method is called directly, and the
    // popup it opened is then found as the top one.
    peaks::SolitaireExitPanel panel;
    panel.ShowPreLosePopup();
    auto* prelose = dynamic_cast<peaks::LevelPreLosePopup*>(Game::Popups().Top());
    ASSERT_TRUE(prelose);
    EXPECT_EQ(prelose->LevelNumber, road.NumCompleted() + 1);
    EXPECT_FALSE(prelose->ShowCoinsSub);
    ASSERT_TRUE(RunUntilOpen(prelose));
    table.LevelsManager = nullptr;
}

// While a challenge would be lost, the first exit press only makes room for its panel; the
// second one leaves.
TEST_F(LevelPopups, WithAChallengeAtStakeTheFirstExitPressOnlyShowsWhatIsLost) {
    int exits = 0;
    // Both popups get this same callback, so the count runs on from one to the other: 1 after the
    // exit popup, 2 after the pre-lose one.
    auto count_exit = engine::Callback<void()>::Free([&exits] { ++exits; });
    auto tasks = TasksLeft(5);
    auto* exit = peaks::LevelExitPopup::Open(1, tasks, nullptr, count_exit, nullptr);
    ASSERT_TRUE(RunUntilOpen(exit));
    // A popup opened with nothing extra at stake has CanExit true, as an earlier test checks.
    // Clearing it by hand after the opening puts the popup in the state of a challenge about to be
    // lost, with no challenge running.
    exit->CanExit = false;
    engine::Node* desc = exit->GameObject()->FindDeep("Desc");
    ASSERT_TRUE(desc && desc->ActiveSelf());
    ASSERT_TRUE(Tap("BtnLose"));
    EXPECT_EQ(exits, 0);
    // The first press hides the description in place of leaving. The second press, on the same
    // button, finds the way clear and calls the exit.
    EXPECT_FALSE(desc->ActiveSelf());
    ASSERT_TRUE(Tap("BtnLose"));
    EXPECT_EQ(exits, 1);
    ASSERT_TRUE(RunUntilClosed());

    auto* prelose = peaks::LevelPreLosePopup::Open(40, {}, false, nullptr, count_exit, nullptr);
    ASSERT_TRUE(RunUntilOpen(prelose));
    prelose->CanExit = false;
    engine::Node* losses = prelose->GameObject()->FindDeep("CoinsSub");
    ASSERT_TRUE(losses && losses->ActiveSelf());
    ASSERT_TRUE(Tap("BtnExit"));
    // The pre-lose popup calls back after it has hidden, so an unchanged count right after the tap
    // would say little. After a full second the popup must still be open.
    Run(1.0f);
    EXPECT_EQ(Game::Popups().CountOpened(), 1);
    EXPECT_FALSE(losses->ActiveSelf());
    ASSERT_TRUE(Tap("BtnExit"));
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(exits, 2);
}

// The mascot's bubble speaks from beside the exit, pre-lose and lose popups: it stands left of
// their frame and covers none of it.
TEST_F(LevelPopups, TheMascotsBubbleStandsClearOfThePopupsFrame) {
    auto tasks = TasksLeft(5);
    // True when the bubble's right edge is at or left of the frame's left edge: a bubble at 100
    // that is 200 wide clears a frame that starts at 300, but not one at 299. A missing screen
    // rectangle on either side gives false.
    auto bubble_clear = [](peaks::Popup* popup) {
        engine::Node* root = popup->GameObject();
        const auto frame = engine::ScreenRectOf(*root->Find("PopupBg/Bg"));
        const auto bubble = engine::ScreenRectOf(*root->Find("RaccoonBubble"));
        return frame && bubble && bubble->x + bubble->width <= frame->x;
    };
    auto* exit = peaks::LevelExitPopup::Open(1, tasks, nullptr, nullptr, nullptr);
    ASSERT_TRUE(RunUntilOpen(exit));
    EXPECT_TRUE(bubble_clear(exit)) << "exit";
    // Each popup is closed before the next one opens, since the closing check waits for a count of
    // zero.
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());
    auto* prelose = peaks::LevelPreLosePopup::Open(40, {}, false, nullptr, nullptr, nullptr);
    ASSERT_TRUE(RunUntilOpen(prelose));
    EXPECT_TRUE(bubble_clear(prelose)) << "pre-lose";
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());
    auto* lose = peaks::LevelLosePopup::Open(tasks, nullptr, nullptr, nullptr);
    ASSERT_TRUE(RunUntilOpen(lose));
    EXPECT_TRUE(bubble_clear(lose)) << "lose";
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());
}

TEST_F(LevelPopups, TheBackKeyOnTheExitPopupsGoesBackToTheLevel) {
    int continues = 0;
    auto tasks = TasksLeft(5);
    auto* exit = peaks::LevelExitPopup::Open(1, tasks, engine::Callback<void()>::Free([&continues] { ++continues; }),
                                             nullptr, nullptr);
    ASSERT_TRUE(RunUntilOpen(exit));
    // Calling the listeners stands for the back key. On this popup it has to end in the continue
    // callback, the same as choosing to stay in the level.
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(continues, 1);

    auto height = [](peaks::Popup* popup) {
        return popup->GameObject()->GetComponent<engine::RectTransform>()->SizeDelta().y;
    };
    auto button_y = [](peaks::Popup* popup) {
        return popup->GameObject()
            ->FindDeep("BtnContinue")
            ->GetComponent<engine::RectTransform>()
            ->AnchoredPosition()
            .y;
    };
    auto* level = peaks::LevelPreLosePopup::Open(40, {}, false, nullptr, nullptr, nullptr);
    ASSERT_TRUE(RunUntilOpen(level));
    // Measured on the level variant first, to compare the plain variant with and then to check
    // that its changes have been undone.
    const float full_height = height(level);
    const float full_button_y = button_y(level);
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());

    // The plain variant has no block of losses: it closes up round its buttons, and the same
    // popup taken again for a level opens whole.
    auto* plain =
        peaks::LevelPreLosePopup::OpenDefault(engine::Callback<void()>::Free([&continues] { ++continues; }), nullptr);
    ASSERT_TRUE(RunUntilOpen(plain));
    EXPECT_FALSE(plain->ShowBubble);
    EXPECT_EQ(plain->LevelNumber, 0);
    EXPECT_LT(height(plain), full_height - 100);
    // The anchored y grows upwards, so a greater value means the button has moved up into the
    // space left by the hidden losses.
    EXPECT_GT(button_y(plain), full_button_y);
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());
    // One from the exit popup and one from the plain popup. The level variant in between was
    // opened without callbacks and adds nothing.
    EXPECT_EQ(continues, 2);

    level = peaks::LevelPreLosePopup::Open(40, {}, false, nullptr, nullptr, nullptr);
    ASSERT_TRUE(RunUntilOpen(level));
    // Exact equality is meant: the size and the button's place must be restored outright. An
    // adjustment left over from the plain variant would show here.
    EXPECT_EQ(height(level), full_height);
    EXPECT_EQ(button_y(level), full_button_y);
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());
}

// ---- start and lose ----

TEST_F(LevelPopups, WithoutLivesOnlyTheLivesOfferOpens) {
    Game::Lives().SetCount(0);
    // TryOpen is the entry that looks at the lives first. With none it opens the offer in place of
    // the start popup, and not above it, which is why the count has to be 1.
    peaks::LevelStartPopup::TryOpen(1, 1, nullptr);
    ASSERT_NE(Game::Popups().Top(), nullptr);
    EXPECT_EQ(Game::Popups().Top()->Name, peaks::BuyLivesPopup::PopupName);
    EXPECT_EQ(Game::Popups().CountOpened(), 1) << "the offer alone";
}

// Play's switch to the table is not what is tried here: a bare location stands in for the table,
// and each test ends before the switch runs.
class StartPopupPlay : public LevelPopups {
protected:
    void SetUp() override {
        LevelPopups::SetUp();
        // The locations factory is shared by all tests, so this replacement is registered for each
        // test and taken out again in TearDown, before the base class shuts the game down.
        peaks::LocationsFactory::Register(peaks::LocationId::Solitaire, [](peaks::LocationId id) {
            return std::unique_ptr<peaks::Location>(std::make_unique<peaks::DummyLocation>(id));
        });
    }
    void TearDown() override {
        peaks::LocationsFactory::Unregister(peaks::LocationId::Solitaire);
        LevelPopups::TearDown();
    }
    // Opens level 2, presses Play and returns the data the popup wrote for the table. The result
    // is a reference into the table's location, not a copy. EXPECT_TRUE is used because the ASSERT
    // macros need a function that returns void.
    const peaks::SolitaireLocationData& Play(peaks::LevelsManager* road) {
        auto* popup = peaks::LevelStartPopup::Open(2, 2, road);
        EXPECT_TRUE(RunUntilOpen(popup));
        popup->GotoSolitaire();
        return Game::Locations().Solitaire().Data;
    }
};

TEST_F(StartPopupPlay, ClosingOccupiesNoLifeAndPlayFillsTheTablesData) {
    auto* popup = peaks::LevelStartPopup::Open(2, 2, nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    // The boosters that act in a level are offered; the peek, which does nothing there, is not.
    std::vector<peaks::PrestartBoosterId> offered;
    // Collected in the order the buttons stand in the popup, so the comparison checks the order as
    // well as the choice of boosters.
    for (const peaks::BtnPrestartBooster* button : popup->BtnsPrestartBooster) offered.push_back(button->Id());
    EXPECT_EQ(offered,
              (std::vector<peaks::PrestartBoosterId>{peaks::PrestartBoosterId::Fan, peaks::PrestartBoosterId::Jokers,
                                                     peaks::PrestartBoosterId::Plane}));
    // Each one, while locked, says at which level it opens.
    ASSERT_TRUE(Load({"prestart_boosters_texts"}));
    // The tooltip is put together from these texts, so they have to be read before it is asked
    // for.
    Game::Texts().Read(*peaks::Res::TextFiles().Find("prestart_boosters_texts"));
    for (const peaks::BtnPrestartBooster* button : popup->BtnsPrestartBooster) {
        ASSERT_TRUE(button->Settings);
        const std::string locked = button->Settings->GetLockedTooltipText();
        // Any digit will do as a sign that the level is named; the wording and the number itself
        // are left open.
        EXPECT_NE(locked.find_first_of("0123456789"), std::string::npos) << locked;
    }
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());
    // Backing out must leave no trace: no life is held and the table's data still has level 0.
    // These two checks come before Play, which changes both.
    EXPECT_EQ(Game::Lives().OccupyTime, 0);
    EXPECT_EQ(Game::Locations().Solitaire().Data.LevelNumber, 0);

    const auto& data = Play(nullptr);
    EXPECT_NE(Game::Lives().OccupyTime, 0);
    EXPECT_EQ(data.LevelNumber, 2);
    // A null road stands for the main one, so the popup has to put in the game's own levels
    // manager.
    EXPECT_EQ(data.LevelsManager, &Game::Levels());
    EXPECT_TRUE(data.PrestartBoosterIds.empty()) << "no booster is chosen by itself";
}

TEST_F(StartPopupPlay, AnInfiniteBoosterGoesAlongWithItsSecondsLeft) {
    // The table keeps the infinite seconds of the fan, the jokers and the plane.
    Game::PrestartBoosters().AddInfin(peaks::PrestartBoosterId::Fan, 600);
    const auto& data = Play(nullptr);
    ASSERT_EQ(data.PrestartBoosterIds, std::vector<peaks::PrestartBoosterId>{peaks::PrestartBoosterId::Fan});
    ASSERT_TRUE(data.PrestartBoostersInfin.Find(peaks::PrestartBoosterId::Fan));
    // The booster was given 600 seconds, and some have passed while the popup opened. The ten
    // seconds of slack keep the check from depending on how long that took.
    EXPECT_GT(*data.PrestartBoostersInfin.Find(peaks::PrestartBoosterId::Fan), 590);
}

// The infinite badge is the pill with the time left; no other badge of the button lies over it,
// and the button glows as a booster taken along does.
TEST_F(LevelPopups, AnInfiniteBoosterGlowsAndShowsItsTimeLeftOverEveryOtherBadge) {
    Game::PrestartBoosters().AddInfin(peaks::PrestartBoosterId::Fan, 600);
    auto* popup = peaks::LevelStartPopup::Open(2, 2, nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    // The fan's button comes first in the row; the next line makes sure of that before anything on
    // it is examined.
    engine::Node* button = popup->BtnsPrestartBooster.at(0)->GetNode();
    ASSERT_EQ(popup->BtnsPrestartBooster.at(0)->Id(), peaks::PrestartBoosterId::Fan);
    EXPECT_TRUE(button->Find("SelectGlow")->ActiveSelf());
    engine::Node* infin = button->Find("InfinBg");
    ASSERT_TRUE(infin && infin->ActiveSelf());
    // The pill shows the remaining time or the word Free, depending on whether the timer is
    // visible for this booster. The expected text is worked out by the same rule, so the test
    // holds in both cases.
    EXPECT_EQ(
        infin->Find("InfinText")->GetComponent<engine::Text>()->GetText(),
        Game::PrestartBoosters().IsTimerVisible(peaks::PrestartBoosterId::Fan)
            ? peaks::ServerTime::SecsToText(Game::PrestartBoosters().CalcInfinLeftSecs(peaks::PrestartBoosterId::Fan))
            : "Free");
    // Later siblings are drawn over earlier ones, so the search starts just after the pill. Each
    // child from there on has to be inactive, or it would cover the time left.
    for (int i = infin->SiblingIndex() + 1; i < static_cast<int>(button->ChildCount()); ++i)
        EXPECT_FALSE(button->Child(static_cast<size_t>(i))->ActiveSelf())
            << button->Child(static_cast<size_t>(i))->Name();
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());
}

TEST_F(StartPopupPlay, ALevelsRoadTakesNoInfiniteBooster) {
    // The jokers are given infinite time so that there is something to leave behind. The test
    // before shows the fan going along on the main road; here the road alone makes the difference.
    Game::PrestartBoosters().AddInfin(peaks::PrestartBoosterId::Jokers, 600);
    peaks::LevelsManager road;
    ASSERT_TRUE(Load({"levels_settings"}));
    road.Settings.Init(*peaks::Res::TextFiles().Find("levels_settings"));
    // Set after Init, so that reading the settings cannot undo it.
    road.Settings.IsMainRoad = false;
    const auto& data = Play(&road);
    EXPECT_TRUE(data.PrestartBoosterIds.empty());
    EXPECT_TRUE(data.PrestartBoostersInfin.Empty());
    EXPECT_EQ(data.LevelsManager, &road);
}

// The goal's caption reads on the paper, clear of the frame above it and of the goal below it.
TEST_F(LevelPopups, TheGoalsCaptionStandsOnThePaperAboveTheGoal) {
    auto* popup = peaks::LevelStartPopup::Open(1, 1, nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    engine::Node* root = popup->GameObject();
    const auto paper = engine::ScreenRectOf(*root->Find("PopupBg/Bg/Sub"));
    const auto caption = engine::ScreenRectOf(*root->Find("GoalTitle"));
    const auto goal = engine::ScreenRectOf(*root->Find("LevelTasks/Grid/Task1"));
    ASSERT_TRUE(paper && caption && goal);
    // In screen rectangles y is the lower edge, so the top is y plus the height. A caption 40 high
    // has to end at least 10 below the top of the paper, a quarter of its own height.
    const float paper_top = paper->y + paper->height;
    const float caption_top = caption->y + caption->height;
    EXPECT_GE(paper_top - caption_top, caption->height / 4)
        << "the caption's top at " << caption_top << ", the paper's at " << paper_top;
    EXPECT_GE(caption->y, goal->y + goal->height) << "the caption ends above the goal's tile";
}

TEST_F(LevelPopups, TheTournamentsStartPopupMovesItsCloseButtonByHardness) {
    auto close_at = [](peaks::LevelStartPopup* popup) {
        return popup->BtnClose()->GetNode()->GetComponent<engine::RectTransform>()->AnchoredPosition();
    };
    auto* plain = peaks::LevelStartPopup::Open(1, 1, nullptr);
    ASSERT_TRUE(RunUntilOpen(plain));
    // Both popups open level 1, so the differing places of the close button come from the
    // tournament variant and not from the level.
    EXPECT_EQ(close_at(plain), glm::vec2(375, 260));
    // The plain popup is taken away, with a moment for it to go, before the tournament's own one
    // is opened.
    plain->Kill();
    Run(0.2f);
    auto* gold = peaks::LevelStartPopup::OpenGoldCards(
        1, 1, {"raccoon_bubble_streak_win_0", "raccoon_bubble_streak_win_1", "raccoon_bubble_streak_win_2"}, nullptr);
    ASSERT_TRUE(RunUntilOpen(gold));
    EXPECT_EQ(gold->Name, "TournamentGoldCardsLevelStartPopup");
    EXPECT_EQ(close_at(gold), glm::vec2(460, 300));
}

TEST_F(LevelPopups, TheLosePopupIgnoresTheDimmedScreenAndOffersLivesWhenNoneAreLeft) {
    int replays = 0;
    int give_ups = 0;
    auto tasks = TasksLeft(2);
    auto* popup = peaks::LevelLosePopup::Open(tasks, engine::Callback<void()>::Free([&replays] { ++replays; }),
                                              engine::Callback<void()>::Free([&give_ups] { ++give_ups; }), nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    // The result of the tap is not checked, because what matters is that the popup is still open
    // half a second later, long enough for a closing to have begun.
    Tap("BlackScreen");
    Run(0.5f);
    EXPECT_EQ(popup->GetStage(), Stage::Open);

    Game::Lives().SetCount(0);
    // Play with no lives puts the offer on top and leaves the lose popup open beneath it, so the
    // player can come back to the same choice.
    popup->OnPlayClick();
    peaks::Popup* offer = Game::Popups().Top();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Name, peaks::BuyLivesPopup::PopupName);
    EXPECT_EQ(popup->GetStage(), Stage::Open);
    ASSERT_TRUE(RunUntilOpen(offer));
    // Closed without buying. The lives are still at zero, so the replay must not start when the
    // offer goes.
    offer->Hide();
    Run(0.5f);
    EXPECT_EQ(replays, 0);

    // On the lose popup the back key means giving up, unlike on the exit popups, where it goes
    // back to the level.
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(give_ups, 1);
    EXPECT_EQ(replays, 0);
}

// ---- win ----

TEST_F(LevelPopups, OnTheMainRoadTheCountersRiseOnlyWhenTheGemLands) {
    // The reward is already in the count when the popup opens, as after a real win. The popup
    // holds it back from the visible amount: 1150 - 150 = 1000 coins and 21 - 1 = 20 gems.
    Game::Coins().SetCount(1000 + 150);
    Game::Gems().SetCount(20 + 1);
    int back = 0;
    auto* popup =
        peaks::LevelWinPopup::Open(WinReward(150, 1), engine::Callback<void()>::Free([&back] { ++back; }), nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    EXPECT_EQ(Game::Coins().CountVisible(), 1000);
    EXPECT_EQ(Game::Gems().CountVisible(), 20);
    popup->OnTap();
    // The gem lands 1.2 s after the tap. This stops at 1.1 s, just before it, and the next step
    // reaches 1.3 s, just after it.
    Run(1.1f);
    EXPECT_EQ(Game::Coins().CountVisible(), 1000) << "still flying";
    Run(0.2f);
    EXPECT_EQ(Game::Coins().CountVisible(), 1150);
    EXPECT_EQ(Game::Gems().CountVisible(), 21);
    // Gone 1.85 s after the tap.
    Run(0.7f);
    // The three runs add up to 2.0 s after the tap, past the 1.85 s at which the popup is gone.
    EXPECT_EQ(back, 1);
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
}

// The gem and the coins really travel to their panels: both sit inside laid-out groups, which
// must not hold them at their places. The gem's count does not stay behind on its own.
// The vault's currency line shows each currency earned by its picture and count; the season
// pass's points, which have no picture, stay off it rather than stand there as a bare number.
TEST(LevelWinRewardIcon, TheCurrencyLineShowsOnlyCurrenciesWithAPicture) {
    using Shown = peaks::LevelWinPopupRewardIcon::CurrencyShown;
    const auto type = [](peaks::CurrencyType t) { return static_cast<int32_t>(t); };
    // Three of the five drop out: the pass points and None have no picture, and the gold cards
    // have a count of 0. Keys and tickets are left, in the order given, each with a space before
    // its picture and its count directly after it.
    const std::vector<Shown> earned{{type(peaks::CurrencyType::BattlepassPoints), 3},
                                    {type(peaks::CurrencyType::Keys), 2},
                                    {type(peaks::CurrencyType::None), 5},
                                    {type(peaks::CurrencyType::GoldCards), 0},
                                    {type(peaks::CurrencyType::FortuneTickets), 1}};
    EXPECT_EQ(peaks::LevelWinPopupRewardIcon::FormatCurrencies(earned),
              " <sprite=4>2 " + peaks::CurrencyHelper::GetFontIcon(peaks::CurrencyType::FortuneTickets) + "1");
    // With nothing left to show the line is truly empty, without even the leading space.
    EXPECT_EQ(peaks::LevelWinPopupRewardIcon::FormatCurrencies({{type(peaks::CurrencyType::BattlepassPoints), 4}}), "");
}

TEST_F(LevelPopups, TheGemAndTheCoinsTravelToTheirPanels) {
    Game::Coins().SetCount(1000 + 150);
    Game::Gems().SetCount(20 + 1);
    auto* popup = peaks::LevelWinPopup::Open(WinReward(150, 1), nullptr, nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    engine::Node* gem = popup->RewardIcon->GemIcon();
    engine::Node* coins = popup->RewardIcon->Object()->Find("CoinsContainer");
    ASSERT_TRUE(gem && coins && popup->GemsPanel && popup->CoinsPanel);
    // The targets and the gem's start are noted before the tap, because the gem is moving
    // afterwards and its first position could no longer be read.
    const glm::vec3 gem_target = popup->GemsPanel->GetIconPosition();
    const glm::vec3 coins_target = popup->CoinsPanel->GetIconPosition();
    const glm::vec3 gem_start = gem->WorldPosition();
    engine::Text* gem_count = popup->RewardIcon->GemCount();
    ASSERT_TRUE(gem_count);
    EXPECT_EQ(gem_count->GetText(), "x1");
    popup->OnTap();
    Run(0.6f);
    EXPECT_LT(gem_count->Alpha(), 0.01f) << "faded before the gem sets off";
    // Looked up at 0.6 s, halfway to the landing, so that its starting point can be noted for the
    // distance check below.
    engine::Node* coin = coins->Find("FlyingCoinView");
    ASSERT_TRUE(coin);
    const glm::vec3 coin_start = coin->WorldPosition();
    // The gem lands 1.2 s after the tap, and so does the first coin.
    Run(0.65f);
    auto flat = [](glm::vec3 v) { return glm::vec2(v.x, v.y); };
    // Arrived means within 2 percent of the whole way: on a path of 500 units the gem may be 10
    // short. Measuring against the path keeps the check free of the screen's size. Depth is left
    // out by flat.
    EXPECT_LT(glm::distance(flat(gem->WorldPosition()), flat(gem_target)),
              0.02f * glm::distance(flat(gem_start), flat(gem_target)));
    EXPECT_LT(glm::distance(flat(coin->WorldPosition()), flat(coins_target)),
              0.02f * glm::distance(flat(coin_start), flat(coins_target)));
    Run(1.0f);
    // Shown again from the pool, the gem is back in the vault.
    popup = peaks::LevelWinPopup::Open(WinReward(150, 1), nullptr, nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    // The flight has to be undone for the next showing. The gem must be within one unit of its
    // first place, and its count, faded out before, opaque again.
    EXPECT_LT(glm::distance(flat(popup->RewardIcon->GemIcon()->WorldPosition()), flat(gem_start)), 1.0f);
    EXPECT_EQ(popup->RewardIcon->GemCount()->Alpha(), 1.0f);
}

TEST_F(LevelPopups, OffTheMainRoadTheHeldBackCoinsAndGemsAreShownOnClosing) {
    peaks::LevelsManager road;
    road.Settings.IsMainRoad = false;
    Game::Coins().SetCount(500);
    Game::Gems().SetCount(9);
    int back = 0;
    auto* popup =
        peaks::LevelWinPopup::Open(WinReward(100, 2), engine::Callback<void()>::Free([&back] { ++back; }), &road);
    ASSERT_TRUE(RunUntilOpen(popup));
    // The reward is held back here as on the main road: 500 - 100 = 400 are shown until the popup
    // closes.
    EXPECT_EQ(Game::Coins().CountVisible(), 400);
    popup->OnTap();
    // On the main road the gem needs 1.2 s to land. Being finished after 0.3 s shows that no
    // flight was waited for, and the held-back amounts must be visible by then.
    Run(0.3f);
    EXPECT_EQ(back, 1) << "nothing flies off the main road";
    EXPECT_EQ(Game::Coins().CountVisible(), 500);
    EXPECT_EQ(Game::Gems().CountVisible(), 9);
}

// The glow behind the vault fades in a fifth of a second once the vault has burst, and keeps
// turning while the coins wait for the tap.
TEST_F(LevelPopups, TheVaultsGlowFadesQuicklyAfterTheBurstAndKeepsTurning) {
    Game::Coins().SetCount(200);
    Game::Gems().SetCount(3);
    auto* popup = peaks::LevelWinPopup::Open(WinReward(120, 1), nullptr, nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    peaks::RewardItemGlow* glow = popup->RewardIcon->Glow();
    ASSERT_TRUE(glow && glow->GetImage());
    Run(1.0f);
    // Still nearly opaque one second after opening and gone 0.3 s later, so the whole fade of a
    // fifth of a second fits between the two checks.
    EXPECT_GT(glow->GetImage()->GetColor().a, 0.9f) << "shown until the burst is over";
    Run(0.3f);
    EXPECT_LT(glow->GetImage()->GetColor().a, 0.01f);
    Run(1.0f);
    // The turning is a tween of its own and goes on after the glow has faded out. No tap has been
    // given, so the popup is still waiting.
    EXPECT_NE(glow->Tween(), nullptr) << "still turning";
}

TEST_F(LevelPopups, TheRewardIconNeedsBothCoinsAndAGem) {
    // The reward is one gem without coins, and that gem is already in the count.
    Game::Gems().SetCount(1);
    auto* popup = peaks::LevelWinPopup::Open(WinReward(0, 1), nullptr, nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    ASSERT_TRUE(popup->RewardIcon->Object());
    // The icon object exists but is switched off, since it needs both coins and a gem to show.
    EXPECT_FALSE(popup->RewardIcon->Object()->ActiveSelf());
    popup->OnTap();
    // Two seconds cover the closing after the tap. Even with no icon to fly, the gem held back
    // from the counter has to be shown by the end and the popup has to close.
    Run(2.0f);
    EXPECT_EQ(Game::Gems().CountVisible(), 1) << "the gem's hidden part still goes";
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
}

} // namespace
