#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "cardgame/display/audio_helper.h"
#include "cardgame/display/card_motion.h"
#include "cardgame/display/card_state_effects.h"
#include "cardgame/display/coins_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/level_end_effects.h"
#include "cardgame/display/particle_views.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_lottery.h"
#include "cardgame/logic/field_vault.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "table_fixture.h"
#include "tween/kiv_tween.h"

namespace peaks::testing {
namespace {

struct RemoveListener : engine::Object {
    std::vector<int> orders;
    void On(int order, Card*) { orders.push_back(order); }
};

float Roll(engine::Node* node) {
    float z = node->WorldEuler().z;
    return std::fmod(z + 360.0f, 360.0f);
}

// The take lands upright after one full turn, whichever side it comes from, and a take without a
// callback still keeps its tween for the whole 0.75 s.
TEST_F(TableTest, TheTakeLandsUprightAndLastsItsWholeTime) {
    for (float from_x : {3.0f, -3.0f}) {
        engine::Node* node = scene_->Root()->CreateChild("Taken");
        KivTween* tween = KivTween::Create();
        float peak_roll = 0;
        CardTakeHelper::Start(tween, node, {from_x, 0, 0}, {0, -4, 0}, nullptr);
        int frames = 0;
        while (tween->Active() && frames < 100) {
            Frame();
            ++frames;
            if (frames == 12) peak_roll = node->WorldEuler().z; // a quarter of a turn in
        }
        EXPECT_GE(frames * kFrame, 0.75f - 0.001f);
        EXPECT_NEAR(std::fmod(Roll(node), 360.0f) < 180 ? Roll(node) : Roll(node) - 360.0f, 0.0f, 0.01f);
        glm::vec3 at = node->LocalPosition();
        EXPECT_NEAR(at.x, 0, 1e-4f);
        EXPECT_NEAR(at.y, -4, 1e-4f);
        // From the right it turns counter-clockwise (positive roll) first.
        if (from_x > 0) {
            EXPECT_GT(peak_roll, 0.0f);
            EXPECT_LT(peak_roll, 180.0f);
        } else {
            EXPECT_GT(peak_roll, 180.0f);
        }
        tween->Kill();
        node->Destroy();
    }
}

TEST_F(TableTest, AFlipByHalfATurnEndsTurnedWithoutTilt) {
    engine::Node* node = scene_->Root()->CreateChild("Flipped");
    KivTween* tween = KivTween::Create();
    glm::quat end;
    EXPECT_TRUE(CardFlipHelper::Start(tween, node, 180, 0, nullptr, end));
    glm::vec3 euler = table_math::ToEuler(end);
    EXPECT_NEAR(euler.y, 180.0f, 0.01f);
    EXPECT_NEAR(euler.x, 0.0f, 0.01f);
    EXPECT_NEAR(euler.z, 0.0f, 0.01f);
    tween->Kill();
    AudioHelper silent(nullptr);
    EXPECT_NO_THROW(silent.PlaySound("sc_card_open"));
}

// Opening a card that already shows its face: nothing turns, nothing sounds, done at once.
// Cards opened together release the logic 0.05 s apart.
TEST_F(TableTest, OpeningTurnsOnlyWhatIsClosedAndStaggersTheCards) {
    Build(kTablePeak);
    ASSERT_TRUE(RunUntilCalm());
    Card* open_card = BoardCard(2);
    ASSERT_TRUE(open_card->IsOpen());
    bridge.sounds.clear();
    NewEffect<CardOpenEffect>(EffectType::CardOpen)->Start(open_card, 0);
    EXPECT_FALSE(view->Effects()->HasAliveEffects());
    EXPECT_TRUE(bridge.sounds.empty());

    // Turn the two lower cards over to their backs, then open them together.
    Card* left = BoardCard(0);
    Card* right = BoardCard(1);
    for (Card* card : {left, right}) {
        ViewOf(card)->GetNode()->SetLocalRotation(table_math::Euler(0, 180, 0));
        card->SetOpen(true);
    }
    auto* first = NewEffect<CardOpenEffect>(EffectType::CardOpen);
    auto* second = NewEffect<CardOpenEffect>(EffectType::CardOpen);
    first->Start(left, 0);
    second->Start(right, 1);
    int frames = 0;
    while (!first->IsDead() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 0.6f, kFrame + 0.001f);
    EXPECT_FALSE(second->IsDead());
    Frames(3);
    EXPECT_TRUE(second->IsDead());
    EXPECT_EQ(bridge.Played("sc_card_open"), 2);
    EXPECT_NEAR(ViewOf(left)->GetNode()->LocalEuler().y, 0.0f, 0.01f);
}

// A refused click cut short still leaves the card where and how deep it lay.
TEST_F(TableTest, AFakeMatchEndsAtRestEvenWhenKilledHalfway) {
    Build(kTablePeak);
    ASSERT_TRUE(RunUntilCalm());
    Card* card = BoardCard(2);
    CardView* card_view = ViewOf(card);
    int depth = card_view->GetDepth();
    auto* shake = NewEffect<CardFakeMatchEffect>(EffectType::CardFakeMatch);
    shake->Start(card);
    Frames(12);
    EXPECT_NE(card_view->GetNode()->LocalPosition(), card->StartingPosition);
    shake->Kill();
    EXPECT_EQ(card_view->GetNode()->LocalPosition(), card->StartingPosition);
    EXPECT_EQ(card_view->GetDepth(), depth);
    EXPECT_EQ(bridge.Played("sc_fake_match"), 1);
}

TEST_F(TableTest, AHintGlowsUntilItsOwnerEndsIt) {
    Build(kTablePeak);
    ASSERT_TRUE(RunUntilCalm());
    auto* glow = NewEffect<CardHighlightEffect>(EffectType::CardHighlight);
    glow->Start(BoardCard(2));
    Frames(300);
    EXPECT_TRUE(view->Effects()->Playing());
    CardHighlightView* highlight = glow->Highlight;
    ASSERT_TRUE(highlight);
    glow->Kill();
    EXPECT_FALSE(view->Effects()->Playing());
    EXPECT_TRUE(highlight->IsDead());
}

// The ticket's entry turns along its path and then straightens from where that left it: after the
// first moments off screen it never jumps by more than a frame's share of a turn.
TEST_F(TableTest, TheTicketFliesInWithoutSnappingItsTurn) {
    level = SolitaireLevelData::Load(kTablePeak);
    field = std::make_unique<Field>(nullptr, view, &bridge);
    field->Lottery->SetSpawnFlag(true);
    field->Logic->ConstructField(level, 7, 0.5f, 0.5f, false);
    Card* ticket = nullptr;
    for (int i = 0; i < 300 && !ticket; ++i) {
        for (Card* card : field->Board->GetCards())
            if (card->Type == CardType::LotteryTicket && view->Views()->Has(card->Id)) ticket = card;
        if (!ticket) Frame();
    }
    ASSERT_TRUE(ticket);
    engine::Node* node = ViewOf(ticket)->GetNode();
    Frames(15); // the first steps turn it from the world origin's heading while it is off screen
    glm::quat last = node->WorldRotation();
    float largest = 0;
    for (int i = 0; i < 85; ++i) {
        Frame();
        const glm::quat now = node->WorldRotation();
        largest = std::max(largest, glm::degrees(glm::angle(glm::inverse(last) * now)));
        last = now;
    }
    EXPECT_LT(largest, 30.0f);
    EXPECT_TRUE(RunUntilCalm());
    EXPECT_LT(glm::distance(node->LocalPosition(), ticket->StartingPosition + glm::vec3(0, 0, 0.01f)), 1e-3f);
}

// Seven cards thrown by the last blast: the coins grow with the place up to five, and the effect
// ends at CalcDelay(7) + 0.6 s.
TEST_F(TableTest, TheLastBlastPaysMoreForEachCardUpToFive) {
    Build(kTablePeak);
    ASSERT_TRUE(RunUntilCalm());
    field->Vault->SetFixedRewards(false);
    std::vector<Card*> cards;
    for (int i = 0; i < 7; ++i) cards.push_back(BoardCard(static_cast<size_t>(i % 3)));
    auto* blast = NewEffect<LastBlastEffect>(EffectType::LastBlast);
    RemoveListener listener;
    blast->OnCardRemoveFromLibraryListeners.Add(&listener, &RemoveListener::On);
    blast->Start(cards);
    std::vector<int> values;
    for (CoinsView* label : blast->Texts) values.push_back(label->Value);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));
    EXPECT_NEAR(LastBlastEffect::CalcDelay(5), 0.7125f, 1e-5f);
    int frames = 0;
    while (!blast->IsDead() && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, LastBlastEffect::CalcDelay(7) + 0.6f, kFrame + 0.001f);
    EXPECT_EQ(listener.orders, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(bridge.Played("sc_last_blast"), 7);

    auto* empty = NewEffect<LastBlastEffect>(EffectType::LastBlast);
    empty->Start({});
    EXPECT_TRUE(empty->IsDead());
}

// Hiding the piles takes the draw pile's card below the view's bottom edge on a wide screen and on
// a tall one, which shows that much more below the table.
TEST_F(TableTest, HiddenPilesLeaveTheViewOnEveryScreenShape) {
    Build(kTablePeak);
    ASSERT_TRUE(RunUntilCalm());
    ASSERT_FALSE(field->Hand->GetLibrary().empty());
    Card* current = field->Hand->GetLibrary().front();
    engine::Node* node = ViewOf(current)->GetNode();
    const glm::vec3 start = node->LocalPosition();
    constexpr float kCardHalfHeight = 1.25f;
    for (glm::vec2 screen : {glm::vec2(1920, 1080), glm::vec2(1440, 1080), glm::vec2(720, 1280)}) {
        engine::Camera::SetScreenSize(screen);
        node->SetLocalPosition(start);
        NewEffect<HidePilesEffect>(EffectType::HidePiles)->Start(std::vector<Card*>{current});
        ASSERT_TRUE(RunUntilCalm());
        EXPECT_LT(node->WorldPosition().y + kCardHalfHeight, -FieldView::VisibleHalfHeight()) << screen.y;
    }
    engine::Camera::SetScreenSize({1920, 1080});
}

// The banner rises, holds and sinks in 2.05 s; a very hard level names its bonus.
TEST_F(TableTest, TheBannerPlaysItsTimeAndNamesTheBonus) {
    auto* banner = NewEffect<CompleteLevelEffect>(EffectType::CompleteLevel);
    banner->Init(LevelHard::Normal, 0);
    ASSERT_TRUE(banner->View);
    banner->Start();
    EXPECT_EQ(bridge.Played(CompleteLevelEffectView::SoundId), 1);
    int frames = 0;
    while (!banner->IsDead() && frames < 300) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 2.05f, 2 * kFrame + 0.001f);
    EXPECT_EQ(view->Views()->Views().Size(), 0u);

    // The texts come from the tables the game reads at start-up (in Russian, the base language).
    auto* hard = NewEffect<CompleteLevelEffect>(EffectType::CompleteLevel);
    hard->Init(LevelHard::Purple, 40);
    ASSERT_TRUE(hard->View && hard->View->Text && hard->View->BonusText);
    EXPECT_EQ(hard->View->Text->GetText(), "Уровень пройден!");
    EXPECT_EQ(hard->View->BonusText->GetText(), "Очень сложный уровень: +40 монет");
    hard->Kill();
}

} // namespace
} // namespace peaks::testing
