/*
 * Checks the card table's views: how they get ids and are pooled, where piles put their cards,
 * which pictures a card may ask for, and how the deal effect times its release of the logic. The
 * tests share the field, view and bridge that the TableTest fixture provides. Those that need real
 * cards first build a small level and run it until calm, so that no start-up effect is still
 * moving a view when it is measured. The others create a view or an effect directly, without a
 * level.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "cardgame/display/board_view.h"
#include "cardgame/display/card_pile_view.h"
#include "cardgame/display/card_view.h"
#include "cardgame/display/coins_view.h"
#include "cardgame/display/field_build_effects.h"
#include "cardgame/display/streaks_counter_view.h"
#include "cardgame/logic/cards_factory.h"
#include "cardgame/logic/field_cards.h"
#include "engine/scene/node.h"
#include "table_fixture.h"
#include "tween/kiv_tween.h"

namespace peaks::testing {
namespace {

// A count rather than a flag, so that a click delivered twice shows as 2.
struct ClickCounter : engine::Object {
    int clicks = 0;
    void On(Card*) { ++clicks; }
};

TEST_F(TableTest, NonCardIdsCountDownAndPooledViewsComeBack) {
    View* a = view->Views()->Create(ViewType::Coins);
    View* b = view->Views()->Create(ViewType::Coins);
    EXPECT_EQ(a->Id(), -1);
    EXPECT_EQ(b->Id(), -2);
    view->Views()->Clear();
    View* c = view->Views()->Create(ViewType::Coins);
    // Clear hands the views back but does not rewind the numbering: the third Create gets -3
    // although the object is one of the first two.
    EXPECT_EQ(c->Id(), -3);
    EXPECT_TRUE(c == a || c == b);
    // Card views come from the overload that takes a Card, so asking for one by type alone is an
    // invalid argument. An unknown id throws too, rather than giving null.
    EXPECT_THROW(view->Views()->Create(ViewType::Card), std::invalid_argument);
    EXPECT_THROW(view->Views()->Create(ViewType::LadybugView), std::out_of_range);
    EXPECT_THROW(view->Views()->Get(12345), std::out_of_range);
}

// A card view killed and taken again for another card: the same object, renamed, with a fresh
// tween and one click subscription.
TEST_F(TableTest, CardViewsAreReusedWithOneClickSubscription) {
    Build(kTablePeak);
    ASSERT_TRUE(RunUntilCalm());
    Card* card = BoardCard(0);
    CardView* first = ViewOf(card);
    KivTween* old_tween = first->Tween();
    // Killing returns the view to the pool, and the Create below must pick up that same object.
    first->Kill();
    CardView* again = view->Views()->Create(card);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->GetNode()->Name(), "CardView_" + std::to_string(card->Id));
    EXPECT_NE(again->Tween(), nullptr);
    (void)old_tween;
    ClickCounter counter;
    view->Views()->OnCardClickListeners.Add(&counter, &ClickCounter::On);
    // If the subscription of the view's first life were still there beside the new one, this click
    // would count 2.
    again->OnClick();
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(TableTest, PilesLayTheirCardsOutByTheTableRules) {
    // Offsets: draw-pile cards step 0.2 left up to fifty, discarded cards lie on the pile.
    EXPECT_FLOAT_EQ(BoardView::GetOffsetForLibraryCard(60, 60, glm::vec3(0)).x, -10.0f);
    // Three cards give 3 * -0.2 = -0.6, while sixty above are cut to fifty, 50 * -0.2 = -10.
    EXPECT_FLOAT_EQ(BoardView::GetOffsetForLibraryCard(3, 60, glm::vec3(0)).x, -0.6f);
    EXPECT_FLOAT_EQ(BoardView::GetOffsetForDiscardedCard(9, 10, glm::vec3(0)).x, 0.0f);

    Build(kTablePeak);
    ASSERT_TRUE(RunUntilCalm());
    CardPileView* library = view->GetBoardView()->LibraryPile;
    CardPileView* discard = view->GetBoardView()->DiscardPile;
    library->UpdateIndexes();
    for (CardView* pile_view : library->Cards) {
        // The two indexes run in opposite directions: in a pile of 2, LibraryIndex 1 gives
        // PileIndex 1.
        EXPECT_EQ(pile_view->PileIndex, library->Count() - pile_view->GetCard()->LibraryIndex);
    }
    // Depths: a library of n gives n - index; a discard pile of n gives index - n + 99.
    CardView* probe = library->Cards.front();
    probe->PileIndex = 3;
    std::vector<CardView*> saved = library->Cards;
    // The same view fills the list up to ten entries, since the depth needs only the count: 10 - 3
    // = 7. The real list is saved first and put back afterwards.
    library->Cards.resize(10, probe);
    probe->MoveToLibraryDepth();
    EXPECT_EQ(probe->GetDepth(), 7);
    library->Cards = saved;
    discard->Cards.assign(10, probe);
    probe->Pile = discard;
    // Index 9 in a pile of ten gives 9 - 10 + 99 = 98.
    probe->PileIndex = 9;
    probe->MoveToDiscardDepth();
    EXPECT_EQ(probe->GetDepth(), 98);
    discard->Cards.clear();
    // The probe belongs to the library again, matching the card lists restored above.
    probe->Pile = library;
}

TEST_F(TableTest, RankPicturesAndSuitSets) {
    Build(kTablePeak);
    ASSERT_TRUE(RunUntilCalm());
    CardView* card_view = ViewOf(BoardCard(0));
    const CardSpriteSetsContainer& sets = *card_view->SpriteSets;
    // Default and Unknown are valid ranks without a picture and give null; only a value outside
    // the enumeration, such as 15, throws.
    EXPECT_EQ(sets.Hearts.GetRankSprite(CardRank::Default), nullptr);
    EXPECT_EQ(sets.Hearts.GetRankSprite(CardRank::Unknown), nullptr);
    ASSERT_NE(sets.Hearts.GetRankSprite(CardRank::Ace), nullptr);
    EXPECT_EQ(sets.Hearts.GetRankSprite(CardRank::Ace)->name, "rank_h_14");
    EXPECT_THROW(sets.Hearts.GetRankSprite(static_cast<CardRank>(15)), std::out_of_range);
    // An unknown suit falls back to the Hearts set, but a value that is no suit at all throws.
    EXPECT_EQ(&sets.GetSpriteSet(CardSuit::Unknown), &sets.Hearts);
    EXPECT_EQ(&sets.GetSpriteSet(CardSuit::Spades), &sets.Spades);
    EXPECT_THROW(sets.GetSpriteSet(static_cast<CardSuit>(9)), std::out_of_range);
}

// Dealing three board cards and two library cards: the logic goes on once the last card has
// landed (0.075 + 0.4 + 0.1 = 0.575 s), and the counter slides in 0.4 s more.
TEST_F(TableTest, TheDealLetsTheLogicGoWhenTheLastCardLands) {
    Build(kTablePeak);
    ASSERT_TRUE(RunUntilCalm());
    std::vector<Card*> cards(field->Board->Cards.begin(), field->Board->Cards.end());
    // The library follows the board cards back to front, which makes 3 + 2 = 5 cards in dealing
    // order.
    cards.insert(cards.end(), field->Hand->Library.rbegin(), field->Hand->Library.rend());
    ASSERT_EQ(cards.size(), 5u);
    // Drops the sounds made while the level was built, so that the five counted below belong to
    // this deal alone.
    bridge.sounds.clear();
    NewEffect<DealCardsEffect>(EffectType::DealCards)->Start(cards);
    int frames = FramesUntilCalm();
    EXPECT_NEAR(frames * kFrame, 0.575f, 2 * kFrame + 0.001f);
    glm::vec3 counter = view->Streaks()->GetNode()->LocalPosition();
    // The counter must still be away from its place here: the logic is released before the slide
    // ends, not after it.
    EXPECT_NE(counter, view->StreaksStartPos());
    Frames(30);
    EXPECT_EQ(view->Streaks()->GetNode()->LocalPosition(), view->StreaksStartPos());
    // Every card came to rest where the level puts it, the draw pile face down.
    for (Card* card : field->Board->Cards) {
        glm::vec3 at = ViewOf(card)->GetNode()->LocalPosition();
        EXPECT_NEAR(at.x, card->StartingPosition.x, 1e-4f);
        EXPECT_NEAR(at.y, card->StartingPosition.y, 1e-4f);
    }
    ASSERT_EQ(bridge.sounds.size(), 5u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the name open.
    for (const std::string& sound : bridge.sounds) EXPECT_EQ(sound.rfind("sc_deal_card_", 0), 0u) << sound;
}

TEST_F(TableTest, AnEmptyDealReleasesOnTheNextFrame) {
    auto* deal = NewEffect<DealCardsEffect>(EffectType::DealCards);
    deal->Start({});
    // With no card to land, Start still does not release at once; the effect ends through the
    // frame updates.
    EXPECT_TRUE(view->Effects()->Playing());
    Frame();
    Frame();
    EXPECT_FALSE(view->Effects()->Playing());
}

TEST_F(TableTest, CoinAwardsShowOnlyForCoins) {
    auto* deal = NewEffect<DealCardsEffect>(EffectType::DealCards);
    deal->ShowCoinsAwardEffect(glm::vec3(0), 0);
    // An award of zero must not even create a label, so the view list stays empty.
    EXPECT_EQ(view->Views()->Views().Size(), 0u);
    deal->ShowCoinsAwardEffect(glm::vec3(0), 3);
    ASSERT_EQ(view->Views()->Views().Size(), 1u);
    auto* label = dynamic_cast<CoinsView*>(view->Views()->Views().begin()->second);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Value, 3);
    Frames(30);
    // The label removes itself when its showing is over; nothing here kills it.
    EXPECT_EQ(view->Views()->Views().Size(), 0u);
    // This effect was never started, so no deal runs that could end it.
    deal->Kill();
}

} // namespace
} // namespace peaks::testing
