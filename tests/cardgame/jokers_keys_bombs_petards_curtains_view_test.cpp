/*
 * Plays short scripted levels on the real table and checks that views and logic keep in step for
 * keys and locks, bombs, petards with clouds, and jokers. Start loads the view templates, deals
 * and turns the first card; a test then makes its move through the field's logic and runs frames
 * until the table is calm, which is how the length of an effect is measured. Two plain tests at
 * the top check the cloud layout and sprite lookup without a table. BoardCard indexes follow the
 * order of the cards in the level text as long as none has left the board.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "cardgame/display/bomb_views.h"
#include "cardgame/display/card_view.h"
#include "cardgame/display/field_effects.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/gold_card_view.h"
#include "cardgame/display/joker_views.h"
#include "cardgame/display/key_lock_views.h"
#include "cardgame/display/petard_views.h"
#include "cardgame/logic/bomb_card.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_bombs.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/key_lock_cards.h"
#include "cardgame/logic/petard_cards.h"
#include "cardgame/logic/solitaire_preloader.h"
#include "cardgame/table_fixture.h"
#include "content/resources/res_loader.h"
#include "engine/render/sprite_renderer.h"

namespace peaks::testing {
namespace {

std::string Plain(const std::string& rank, const std::string& suit, float x, float y, int layer = 0) {
    // The names go into the JSON unescaped, so rank and suit must be plain words.
    return R"({"Type": "Card", "Rank": ")" + rank + R"(", "Suit": ")" + suit + R"(", "Position": {"x": )" +
           std::to_string(x) + R"(, "y": )" + std::to_string(y) + R"(}, "Layer": )" + std::to_string(layer) + "}";
}

std::string Library(int n) {
    std::string text;
    // The comma goes before every card but the first, so zero cards give an empty list that is
    // still valid JSON.
    for (int i = 0; i < n; ++i) text += std::string(i ? "," : "") + Plain("Eight", "Diamonds", 0, 0);
    return text;
}

class KindsViewTest : public TableTest {
protected:
    // Builds the level on the table with the views its kinds need, deals it and turns the first card.
    void Start(const std::string& text) {
        const SolitaireLevelData data = SolitaireLevelData::Load(text);
        // Building the level creates its views, so their templates have to be loaded by then.
        LoadTemplates(SolitairePreloader::GetIdsToLoad(data));
        Build(text);
        // A failed ASSERT in a helper leaves just the helper; the test that called Start would
        // still go on.
        ASSERT_TRUE(RunUntilCalm());
        field->Logic->TakeFirstCard(nullptr);
        ASSERT_TRUE(RunUntilCalm());
        field->Bombs->AllowBombEffects();
        field->Petards->AllowTasksEffect();
    }
};

TEST(CloudPieces, OnePiecePerWholeCardCellRowsFromTheTop) {
    struct Row {
        float a, b;
        std::vector<float> xs;
    };
    // Cells are 1.65 wide and laid from the left edge of the real size, with any part cell
    // dropped. A width of 1.5 starts at -1.2375, so its one piece sits at -1.2375 + 0.825 =
    // -0.4125, off centre. A side below 1 gives no pieces at all.
    for (const Row& row :
         {Row{2, 1, {-0.825f, 0.825f}}, Row{1.5f, 1, {-0.4125f}}, Row{0.9f, 3, {}}, Row{1, 0.5f, {}}}) {
        const auto pieces = CloudCardView::PiecePositions(row.a, row.b);
        ASSERT_EQ(pieces.size(), row.xs.size()) << row.a << " x " << row.b;
        for (size_t i = 0; i < pieces.size(); ++i) EXPECT_NEAR(pieces[i].x, row.xs[i], 1e-5f);
    }
    const auto tall = CloudCardView::PiecePositions(1, 2);
    ASSERT_EQ(tall.size(), 2u);
    EXPECT_GT(tall[0].y, tall[1].y);
}

TEST(PetardSprites, SetsPickByRankSuitAndColour) {
    PetardSpriteSet set;
    for (int i = 0; i < 4; ++i) set.Sprites.push_back(std::make_shared<engine::Sprite>());
    // The same list serves three lookups. An unknown rank gives null, while a known rank with no
    // entry among the four sprites, such as the Ace, throws.
    EXPECT_EQ(set.GetSprite(CardRank::Unknown), nullptr);
    EXPECT_EQ(set.GetSprite(CardRank::Three), set.Sprites[1]);
    EXPECT_THROW(set.GetSprite(CardRank::Ace), std::out_of_range);
    EXPECT_EQ(set.GetSprite(CardSuit::Clubs), set.Sprites[2]);
    // The bool overload picks between the first two sprites: false is index 0, true is index 1.
    EXPECT_EQ(set.GetSprite(true), set.Sprites[1]);
    EXPECT_EQ(set.GetSprite(false), set.Sprites[0]);
    EXPECT_FLOAT_EQ(JokerCreateEffect::CalculateCreateFromCardDelay(1), 1.95f);
}

TEST_F(KindsViewTest, TheKeyFliesToItsLockAndTheLockFallsAwayBeforeTheLogicGoesOn) {
    Start(R"({"Cards": [{"Type": "Key", "Group": 5, "Position": {"x": -3, "y": 0}},
                        {"Type": "Lock", "Group": 5, "Position": {"x": 3, "y": 0}}, )" +
          Plain("King", "Spades", 0, 3) + R"(], "Library": [)" + Library(3) + "]}");
    auto* key = dynamic_cast<KeyCard*>(BoardCard(0));
    auto* lock = dynamic_cast<LockCard*>(BoardCard(1));
    auto* lock_view = view->Views()->Get<LockCardView>(lock->Id);
    // Besides asking for a real choice of symbols, this keeps the modulo below from dividing by
    // zero. With four symbols, group 5 would show index 5 % 4 = 1.
    ASSERT_GE(lock_view->Suits.size(), 2u);
    EXPECT_EQ(lock_view->CardSuitSprite->GetSprite(), lock_view->Suits[5 % lock_view->Suits.size()])
        << "a group past the symbols wraps around";
    field->Logic->Match(key);
    // The key is on its way: neither card takes clicks, and the lock is still there.
    EXPECT_FALSE(view->Views()->Get<KeyCardView>(key->Id)->Interactive->GetNode()->ActiveSelf());
    EXPECT_FALSE(lock_view->Interactive->GetNode()->ActiveSelf());
    // Counts the frames for which the logic stays held. The flight, the pause and the fall run one
    // after another, so their durations add up.
    const int frames = FramesUntilCalm();
    EXPECT_NEAR(frames * kFrame,
                LockCardEffect::KeyFlyDuration + LockCardEffect::LockFallDelay + LockCardEffect::LockFallDuration,
                0.1f);
    EXPECT_TRUE(key->IsDead());
    EXPECT_TRUE(lock->IsDead());
}

TEST_F(KindsViewTest, ABombShowsItsCountAndBlowsAwayAsManyCardsAsItHasSparks) {
    Start(R"({"Cards": [{"Type": "BombCard", "Rank": "Nine", "Suit": "Clubs", "Power": 2,
                         "Position": {"x": 0, "y": 0}}, )" +
          Plain("King", "Spades", 3, 3) + R"(], "Library": [)" + Library(8) + "]}");
    auto* bomb = dynamic_cast<BombCard*>(BoardCard(0));
    auto* bomb_view = view->Views()->Get<BombCardView>(bomb->Id);
    ASSERT_TRUE(bomb_view->Counter && bomb_view->Counter->GetNode()->ActiveSelf());
    // Confirms the starting number, so that removing one spark is known to leave two.
    ASSERT_EQ(bomb_view->Sparks.size(), 3u);
    // A view with two sparks destroys two cards.
    bomb_view->Sparks.pop_back();
    // Power 2 lasts for two draws: this one uses up the first, and the next sets the bomb off.
    field->Logic->TakeCard();
    ASSERT_TRUE(RunUntilCalm());
    const int32_t before = field->Hand->LibraryCount();
    field->Logic->TakeCard();
    ASSERT_TRUE(RunUntilCalm());
    // One card is drawn and two are blown away, so a library of 6 would end at 3. The damage
    // follows the sparks left in the view, not the bomb's power.
    EXPECT_EQ(field->Hand->LibraryCount(), before - 1 - 2);
    EXPECT_FALSE(bomb->HasStartedTimer);
    EXPECT_FALSE(bomb_view->Counter->GetNode()->ActiveSelf());
}

TEST_F(KindsViewTest, TwoTasksDoneAtOnceSetThePetardOffOnce) {
    // The ids in the level text are positions in its card list: the tasks are pinned to the two
    // Sevens at 2 and 3, and the cloud at 1 covers the Queen at 4.
    Start(R"({"Cards": [{"Type": "Petard", "Group": 1, "Position": {"x": -5, "y": 2},
                         "PetardTasks": [{"Id": 0, "PinnedCardId": 2}, {"Id": 1, "PinnedCardId": 3}]},
                        {"Type": "Cloud", "Group": 1, "Layer": 1, "Position": {"x": 3, "y": 0}, "Size": {"x": 2, "y": 1}},)" +
          Plain("Seven", "Hearts", -3, -1) + "," + Plain("Seven", "Clubs", -1, -1) + "," +
          Plain("Queen", "Hearts", 2.2f, 0) + R"(], "Library": [)" + Library(4) +
          R"(], "Blocks": [{"Index": 1, "Blocks": [4]}]})");
    auto* petard = dynamic_cast<PetardCard*>(BoardCard(0));
    // Fetched before any match, because indexes shift as cards leave the board.
    Card* queen = BoardCard(4);
    auto* petard_view = view->Views()->Get<PetardCardView>(petard->Id);
    EXPECT_EQ(petard_view->TaskViews.size(), 2u);
    // Both task cards are taken within a few frames, before either bubble has gone.
    field->Logic->Match(BoardCard(2));
    // Just two frames, so the second match lands while the first task's effect is still playing.
    Frames(2);
    // The Seven just taken is now the current card, and another Seven would not fit on it; as an
    // Eight it accepts one.
    field->Hand->CurrentCard->Rank = CardRank::Eight;
    // Index 2 again, but another card: the Seven of Clubs moved down from 3 when the first Seven
    // left.
    field->Logic->Match(BoardCard(2));
    ASSERT_TRUE(RunUntilCalm());
    // Extra frames after the logic is free, so that the petard and the fading cloud can finish
    // before they are checked.
    Frames(200);
    EXPECT_TRUE(petard->IsDead());
    EXPECT_TRUE(queen->IsOpen()) << "the cloud has gone";
}

TEST_F(KindsViewTest, AHalfJokerWithoutASuitIsAnError) {
    Start(R"({"Cards": [{"Type": "HalfJoker", "Suit": "Spades", "Position": {"x": 0, "y": 0}}], "Library": [)" +
          Library(2) + "]}");
    auto* half_view = view->Views()->Get<HalfJokerView>(BoardCard(0)->Id);
    // A half joker shows its suit colour in the sprite slot that other cards use for their rank.
    EXPECT_EQ(half_view->CardRankSprite->GetSprite(), half_view->BlackSuitSprite);
    // Changing the card does not redraw it, so the view is asked to update by hand on the next
    // line.
    BoardCard(0)->Suit = CardSuit::Unknown;
    EXPECT_THROW(half_view->UpdateRankSprite(), std::logic_error);
}

// A board card turned into a joker keeps its own rank and suit pictures and dissolves them, fully
// opaque, into the joker's; the dissolve starts at its delay and is whole 0.5 s later.
TEST_F(KindsViewTest, ACardTurnedIntoAJokerDissolvesFromItsOwnPicturesIntoTheJokers) {
    // The level text names no joker, so its preload list cannot be relied on for this view, and
    // the template is loaded by name.
    LoadTemplates({"JokerCardView"});
    // Dealt cards: only those may turn into jokers.
    Start(
        R"({"Cards": [{"Type": "Card", "Position": {"x": -1, "y": 0}}, {"Type": "Card", "Position": {"x": 1, "y": 0}}],)"
        R"( "Library": [)" +
        Library(3) + "]}");
    // The pictures are saved before the conversion, which puts new cards and views in place of
    // these two.
    const engine::SpritePtr sevens = view->Views()->Get<CardView>(BoardCard(0)->Id)->GetCurrentRankSprite();
    const engine::SpritePtr nines = view->Views()->Get<CardView>(BoardCard(1)->Id)->GetCurrentRankSprite();
    const std::vector<Card*> jokers = field->Jokers->ConvertRandomCardsToJokers();
    ASSERT_EQ(jokers.size(), 2u);
    auto* joker_view = view->Views()->Get<JokerCardView>(jokers[0]->Id);
    ASSERT_NE(joker_view, nullptr);
    for (TextureSwapper* s :
         {joker_view->FaceSwapper, joker_view->BackSwapper, joker_view->RankSwapper, joker_view->SuitSwapper}) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Progress, 0.0f);
        EXPECT_NE(s->TargetSprite, nullptr);
        EXPECT_NE(s->NoiseSprite, nullptr);
    }
    const engine::SpritePtr own = joker_view->CardRankSprite->GetSprite();
    // Conversion picks cards in random order, so the first joker may stand for either card.
    EXPECT_TRUE(own == sevens || own == nines) << "it starts as the card it replaced";
    EXPECT_NE(own, joker_view->RankSwapper->TargetSprite);

    const float start = JokerCreateEffect::CalculateCreateFromCardDelay(0);
    // Stops 0.05 s before the dissolve is due; the cast rounds frames down, so the wait cannot
    // overshoot.
    Frames(static_cast<int>((start - 0.05f) / kFrame));
    EXPECT_EQ(joker_view->FaceSwapper->Progress, 0.0f);
    // 0.3 s more puts the dissolve about 0.25 s into its 0.5 s, near the halfway mark, and the
    // wide limits below absorb frame rounding.
    Frames(static_cast<int>(0.3f / kFrame));
    for (TextureSwapper* s : {joker_view->FaceSwapper, joker_view->RankSwapper, joker_view->SuitSwapper}) {
        EXPECT_GT(s->Progress, 0.2f);
        EXPECT_LT(s->Progress, 0.8f);
    }
    EXPECT_EQ(joker_view->BackSwapper->Progress, 1.0f) << "the hidden side turns at once";
    EXPECT_EQ(joker_view->CardFace->GetColor().a, 1.0f) << "a dissolve, not a fade";
    EXPECT_EQ(joker_view->CardRankSprite->GetColor().a, 1.0f);
    ASSERT_TRUE(RunUntilCalm());
    for (TextureSwapper* s :
         {joker_view->FaceSwapper, joker_view->BackSwapper, joker_view->RankSwapper, joker_view->SuitSwapper})
        EXPECT_EQ(s->Progress, 1.0f);
}

} // namespace
} // namespace peaks::testing
