/*
 * Takes the daily bonus from the row of day cards to the coins in the player's balance.
 * DailyBonusPopup lays out the cards and prepares a reward popup; a tap on the black screen sends
 * today's gift flying, and at its peak the reward popup takes over, whose closing records the day
 * and grants the reward. The tests step time by hand and follow that hand-over, including the
 * pooled popup's later openings. Small tests cover the day types and card positions without any
 * popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "economy/coins_manager.h"
#include "economy/daily_bonus_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/daily_bonus_reward_popup.h"
#include "popups/level/level_popups_fixture.h"
#include "popups/shop/daily_bonus_gift.h"
#include "popups/shop/daily_bonus_popup.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/black_screen.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::DailyBonusPopup;
using peaks::DailyBonusPopupDay;
using peaks::Game;
using Type = peaks::DailyBonusPopupDayType;
using Stage = peaks::Popup::Stage;

// Days are numbered from 1, and the last one has the big gift. Day n is worth 100 * n coins, so
// the balance afterwards tells which day was paid out.
peaks::DailyBonusGroupSettings Group(int days) {
    peaks::DailyBonusGroupSettings group;
    for (int n = 1; n <= days; ++n) {
        peaks::DailyBonusDaySettings day;
        day.Number = n;
        day.Gift = n == days ? peaks::DailyBonusGift::NameBig : peaks::DailyBonusGift::NameSmall;
        day.Reward = std::make_unique<peaks::Reward>();
        day.Reward->Add(std::make_unique<peaks::RewardCoins>(100 * n));
        // Moved because a day owns its reward through a unique_ptr and cannot be copied.
        group.Days.push_back(std::move(day));
    }
    return group;
}

// Walks the whole subtree and matches on the start of the name, so the Prev, Today and Next cards
// count alike. Run from the canvas, it also finds cards left outside the popup.
int CountCards(const engine::Node* node) {
    int count = node->Name().rfind("DailyBonusPopupDay", 0) == 0 ? 1 : 0;
    for (size_t i = 0; i < node->ChildCount(); ++i) count += CountCards(node->Child(i));
    return count;
}

struct Taken : engine::Object {
    int count = 0;
    void On() { ++count; }
};

TEST(DailyBonusDays, TypesAndTitlesFollowTheCurrentDay) {
    struct Row {
        int number, current;
        Type type;
    };
    for (const Row& row : std::vector<Row>{{1, 1, Type::Today},
                                           {2, 1, Type::Next},
                                           {3, 1, Type::Next},
                                           {1, 4, Type::Prev},
                                           {3, 4, Type::Prev},
                                           {4, 4, Type::Today}})
        EXPECT_EQ(DailyBonusPopupDay::GetType(row.number, row.current), row.type)
            << row.number << " of " << row.current;
    EXPECT_STREQ(DailyBonusPopupDay::GetPrefabName(Type::Prev), "DailyBonusPopupDayPrev");
    // 7 is no valid type; an unknown value falls back to the Next card.
    EXPECT_STREQ(DailyBonusPopupDay::GetPrefabName(static_cast<Type>(7)), "DailyBonusPopupDayNext");
}

// A card sits at (index - (count - 1) / 2) * pitch. For the first of four that is -1.5 * 220 =
// -330, and neighbours stay 220 apart.
TEST(DailyBonusDays, FourCardsOfPitch220SitAroundTheMiddle) {
    EXPECT_FLOAT_EQ(DailyBonusPopup::CardX(0, 4, 220), -330);
    EXPECT_FLOAT_EQ(DailyBonusPopup::CardX(1, 4, 220), -110);
    EXPECT_FLOAT_EQ(DailyBonusPopup::CardX(2, 4, 220), 110);
    EXPECT_FLOAT_EQ(DailyBonusPopup::CardX(3, 4, 220), 330);
}

class DailyBonusPopupTest : public test::LevelPopupsTest {};

// The whole taking: the row comes up, the back key leaves it, two taps close it once, today's
// gift flies and opens into the reward, and taking the reward records the day once.
TEST_F(DailyBonusPopupTest, TheRowOpensIntoTheRewardAndTheDayIsTakenOnce) {
    const peaks::DailyBonusGroupSettings group = Group(4);
    Taken taken;
    Game::DailyBonus().OnAcceptListeners.Add(&taken, &Taken::On);
    const int coins = Game::Coins().Count();
    DailyBonusPopup* popup = DailyBonusPopup::Open(group, 1);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    ASSERT_EQ(popup->Days.size(), 4u);
    ASSERT_NE(popup->Today, nullptr);
    EXPECT_EQ(popup->Today->Type, Type::Today);
    std::vector<std::string> titles;
    for (const auto& day : popup->Days) titles.push_back(day->Title.Peek() ? day->Title.Peek()->GetText() : "<none>");
    EXPECT_EQ(titles, (std::vector<std::string>{"Today", "Tomorrow", "Day 3", "Day 4"}));
    EXPECT_EQ(popup->Days[3]->Gift->Name(), "Big");
    for (const auto& day : popup->Days)
        EXPECT_EQ(day->Transform.Peek()->Parent(), popup->GameObject()) << "back under the popup once in";
    const float first = popup->Days[0]->Transform.Peek()->LocalPosition().x;
    const float second = popup->Days[1]->Transform.Peek()->LocalPosition().x;
    // With four cards the first lies one and a half pitches left of the middle, and the pitch is
    // the distance between the first two.
    EXPECT_NEAR(first, -1.5f * (second - first), 0.5f) << "the row is centred";

    Game::Keys().OnBackListeners();
    Run(0.5f);
    EXPECT_EQ(popup->GetStage(), Stage::Open) << "the prepared reward popup takes the back key";

    // Kept in a local because the popup gives its black screen away on the first tap;
    // GetBlackScreen() is null by the second.
    peaks::BlackScreen* black_screen = popup->GetBlackScreen();
    ASSERT_NE(black_screen, nullptr);
    black_screen->OnClickListeners();
    black_screen->OnClickListeners();
    EXPECT_EQ(popup->GetStage(), Stage::Disappearing);
    ASSERT_NE(popup->Gift, nullptr) << "today's gift flies";
    EXPECT_EQ(popup->GetBlackScreen(), nullptr) << "handed to the reward popup";
    peaks::RewardDailyBonusPopup* reward = popup->RewardPopup;
    ASSERT_NE(reward, nullptr);
    float flown = 0;
    // Measures the flight in steps of 0.05 s until the popup lets go of the gift, giving up after
    // 4 s. The expected 1.5 s is checked to 0.15 s, which leaves room for the step size.
    for (; popup->Gift && flown < 4.0f; flown += 0.05f) Run(0.05f);
    EXPECT_EQ(popup->Gift, nullptr) << "past its peak";
    EXPECT_NEAR(flown, 0.6f + 0.9f, 0.15f);
    ASSERT_TRUE(RunUntilOpen(reward));
    EXPECT_EQ(popup->GetStage(), Stage::Pooled);
    EXPECT_EQ(CountCards(Game::Interfaces().CanvasNode()), 0) << "no card left anywhere";
    // Opening the gift is not yet taking it: the day is recorded only once the reward popup is
    // closed.
    EXPECT_EQ(taken.count, 0);
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());
    // Time for the flying icons to land, so that the balance, the mouse lock and the popup count
    // are read at rest.
    Run(3.0f);
    EXPECT_EQ(taken.count, 1);
    // Day 1 of the group is worth 100 * 1.
    EXPECT_EQ(Game::Coins().Count(), coins + 100);
    EXPECT_FALSE(Game::Mouse().Locked());
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
    // `taken` is a local, so it leaves the manager's listeners before it is destroyed.
    Game::DailyBonus().OnAcceptListeners.Remove(&taken, &Taken::On);
}

// The pooled popup the next day: only that day's cards, the earlier ones marked as taken.
TEST_F(DailyBonusPopupTest, ReopenedOnTheLastDayShowsOnlyTheNewRow) {
    const peaks::DailyBonusGroupSettings group = Group(4);
    // The first and the last day in turn on the same popup; four cards at the second opening, not
    // eight, show that the first row was cleared.
    for (int day : {1, 4}) {
        DailyBonusPopup* popup = DailyBonusPopup::Open(group, day);
        ASSERT_TRUE(RunUntilOpen(popup));
        EXPECT_EQ(CountCards(Game::Interfaces().CanvasNode()), 4);
        popup->GetBlackScreen()->OnClickListeners();
        // Longer than the 1.5 s the gift needs to fly and open, so the reward popup is already on
        // its way up.
        Run(2.0f);
        ASSERT_TRUE(RunUntilOpen(popup->RewardPopup));
        Game::Keys().OnBackListeners();
        ASSERT_TRUE(RunUntilClosed());
        Run(3.0f);
    }
    DailyBonusPopup* popup = DailyBonusPopup::Open(group, 4);
    ASSERT_TRUE(RunUntilOpen(popup));
    ASSERT_EQ(popup->Days.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(popup->Days[i]->Type, Type::Prev);
        EXPECT_EQ(popup->Days[i]->Gift, nullptr) << "a taken day shows its mark";
        // The mark is lowered from the place the card's template gives it (36 above the middle), and
        // stays there when the canvas lays the card out.
        engine::Image* mark = popup->Days[i]->Icon.Peek();
        ASSERT_TRUE(mark);
        EXPECT_FLOAT_EQ(mark->GetNode()->LocalPosition().y, 36 + DailyBonusPopupDay::MarkYOffset);
    }
    EXPECT_EQ(CountCards(Game::Interfaces().CanvasNode()), 4);
    EXPECT_EQ(DailyBonusPopup::Open(group, 9), nullptr) << "a day the group does not have";
}

// The challenge's gift flies to the exact middle; the daily one puts its reward point there,
// half a unit lower.
TEST_F(DailyBonusPopupTest, AGiftFliesToTheMiddleAndPeaksOnce) {
    const peaks::DailyBonusGroupSettings group = Group(1);
    for (bool pumpkin : {true, false}) {
        auto gift = std::make_unique<peaks::DailyBonusGift>();
        DailyBonusPopup* popup = DailyBonusPopup::Open(group, 1); // loads the gift's template
        ASSERT_TRUE(RunUntilOpen(popup));
        gift->CreateGameObject(peaks::DailyBonusGift::NameSmall, Game::Interfaces().CanvasNode());
        ASSERT_NE(gift->Transform(), nullptr);
        // Starts well off the middle, so that ending there proves the flight.
        gift->Transform()->SetWorldPosition({-3, -2, 0});
        // Shares its name with the namespace, which does no harm below: before :: only namespaces
        // and types are looked up, so peaks::DailyBonusGift still resolves.
        Taken peaks;
        gift->OnPeakListeners.Add(&peaks, &Taken::On);
        gift->FlyOpenAndKill(nullptr, pumpkin);
        // Just past the end of the flight, while the gift still exists to be measured.
        Run(peaks::DailyBonusGift::FlyDuration + 0.05f);
        // Each mode is measured at the point it brings to the middle: the gift's own origin, or
        // its reward point, which ends at -0.5.
        const glm::vec3 at = pumpkin ? gift->Transform()->WorldPosition() : gift->Rewards()->WorldPosition();
        EXPECT_NEAR(at.x, 0, 0.05f) << pumpkin;
        EXPECT_NEAR(at.y, pumpkin ? 0.0f : -0.5f, 0.05f) << pumpkin;
        Run(3.0f);
        EXPECT_EQ(peaks.count, 1);
        EXPECT_EQ(gift->Transform(), nullptr) << "gone once opened";
        popup->Hide();
        Run(3.0f);
        // Hiding the day popup can leave its reward popup up, and RunUntilClosed waits for that
        // one too.
        if (popup->RewardPopup) popup->RewardPopup->Hide();
        ASSERT_TRUE(RunUntilClosed());
    }
}

} // namespace
