/*
 * Pins down how level JSON turns into SolitaireLevelData and which view templates the preloader
 * lists for a level. The parsing tests pass literal text to Load and read the fields back,
 * covering defaults, numbers written as strings, and errors that name a JSON path. Some unusable
 * values quietly become a default or zero, while others make Load throw LevelFormatError, and the
 * tests fix which is which. The preloader test takes the list for a plain level as its baseline
 * and treats what follows it as added by the board's special kinds.
 */
#include <gtest/gtest.h>

#include <string>

#include "cardgame/logic/solitaire_level_data.h"
#include "cardgame/logic/solitaire_preloader.h"

namespace peaks {
namespace {

// One coordinate is quoted and the other is not, so this level also shows that both spellings read
// as floats. The preloader test uses it as a level without special kinds.
constexpr const char* kMinimal = R"({"Cards": [{"Type": "Card", "Position": {"x": "1.5", "y": -2}}],
                                    "Library": [{"Type": "Card", "Position": {"x": 0, "y": 0}},
                                                {"Type": "Card", "Position": {"x": 0, "y": 0}}]})";

TEST(LevelFile, AFileOfCardsAloneTakesTheDefaults) {
    SolitaireLevelData level = SolitaireLevelData::Load(kMinimal);
    EXPECT_FLOAT_EQ(level.Difficulty, 0.5f);
    EXPECT_FLOAT_EQ(level.BaseLuck, 0.5f);
    EXPECT_EQ(level.StreakSettings.MaxStreakNumber, 5);
    EXPECT_TRUE(level.StreakSettings.RewardsQueue.empty());
    EXPECT_TRUE(level.Blocks.Empty());
    ASSERT_EQ(level.Cards.size(), 1u);
    EXPECT_FLOAT_EQ(level.Cards[0].Position.x, 1.5f);
    EXPECT_FLOAT_EQ(level.Cards[0].Position.y, -2.0f);
    EXPECT_EQ(level.Cards[0].Rank, CardRank::Default);
    EXPECT_EQ(level.Cards[0].Size, glm::vec2(1.0f, 1.0f));
    // The second card is the telling one: numbering by position would have given it 1.
    EXPECT_EQ(level.Library[1].Index, 0); // draw-pile cards carry no index
}

TEST(LevelFile, ScalarsReadAsTheFormatSays) {
    SolitaireLevelData level = SolitaireLevelData::Load(R"({
        "Name": "level_12", "Difficulty": "0.25",
        "Cards": [{"Type": "Card", "Rank": "ace", "Suit": "Spades", "Position": {"x": 0, "y": 0}, "Layer": "2"},
                  {"Type": "Card", "Rank": 14, "Suit": "Red", "Position": {"x": 0, "y": 0}, "Layer": "two"},
                  {"Type": "Cloud", "Position": {"x": 0, "y": 0}, "Size": {"x": 2, "y": "1.5"}, "Power": 2.5}],
        "Blocks": [{"Index": "1", "Blocks": [0, "2"]}],
        "StreakSettings": {"MaxStreakNumber": "many",
                           "RewardsQueue": [{"Type": "Gems", "GemsAmount": 3}, {"Type": "Card", "GemsAmount": 3}]}})");
    EXPECT_EQ(level.GetLevelNumber(), 12);
    EXPECT_FLOAT_EQ(level.Difficulty, 0.25f);
    EXPECT_EQ(level.Cards[0].Rank, CardRank::Default); // names are case-sensitive
    EXPECT_EQ(level.Cards[0].Layer, 2);
    EXPECT_EQ(level.Cards[1].Rank, CardRank::Ace);
    // "Red" names a colour, so the loader settles on one of its two suits and the test accepts
    // either.
    EXPECT_TRUE(level.Cards[1].Suit == CardSuit::Hearts || level.Cards[1].Suit == CardSuit::Diamonds);
    // An integer field that holds a word reads as 0 without an error, while the quoted "2" on the
    // first card reads as 2.
    EXPECT_EQ(level.Cards[1].Layer, 0);
    EXPECT_EQ(level.Cards[2].Type, CardType::Cloud);
    EXPECT_EQ(level.Cards[2].Size, glm::vec2(2.0f, 1.5f));
    // A fraction in this integer field is not truncated: 2.5 gives 0, not 2.
    EXPECT_EQ(level.Cards[2].Power, 0);
    EXPECT_EQ(level.Blocks.At(1), (std::vector<int32_t>{0, 2}));
    // A word here gives 0, not the 5 that a file without the setting gets, so unreadable and
    // absent are separate cases.
    EXPECT_EQ(level.StreakSettings.MaxStreakNumber, 0);
    EXPECT_EQ(level.StreakSettings.RewardsQueue[0].GemsAmount, 3);
    // The amount counts only for a Gems reward; the same 3 on a Card entry is dropped.
    EXPECT_EQ(level.StreakSettings.RewardsQueue[1].GemsAmount, 0);

    SolitaireLevelData empty_streak =
        SolitaireLevelData::Load(R"({"StreakSettings": {"MaxStreakNumber": ""}, "Name": "bonus_3"})");
    EXPECT_EQ(empty_streak.StreakSettings.MaxStreakNumber, 5);
    // Trailing digits are not enough to make a level number: bonus_3 gives 0 where level_12 gave
    // 12.
    EXPECT_EQ(empty_streak.GetLevelNumber(), 0);
}

TEST(LevelFile, ABrokenFileFailsNamingWhereAndWhy) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Float fields are strict where integer fields are lenient: "hard" as Difficulty or "left" as
    // x throws, though "two" as Layer loads as 0. When two Blocks entries share Index 0, the error
    // points at the second one, $.Blocks[1].
    const Case cases[] = {
        {"", "Не удалось распарсить уровень"},
        {"{\"Cards\": [", "Не удалось распарсить уровень"},
        {R"({"Cards": [{"Type": "Card"}]})", "$.Cards[0].Position"},
        {R"({"Cards": [{"Type": "Card", "Position": {"x": "left", "y": 0}}]})", "$.Cards[0].Position.x"},
        {R"({"Cards": {"Type": "Card"}})", "$.Cards"},
        {R"({"Library": [3]})", "$.Library[0]"},
        {R"({"Difficulty": "hard"})", "$.Difficulty"},
        {R"({"Blocks": [{"Index": 0, "Blocks": []}, {"Index": 0, "Blocks": [1]}]})", "$.Blocks[1]"},
        {R"({"Blocks": [{"Index": 0, "Blocks": 1}]})", "$.Blocks[0].Blocks"},
        {R"([1, 2])", "$"},
    };
    for (const Case& c : cases) {
        try {
            SolitaireLevelData::Load(c.text);
            // Reached only if Load returned normally. ADD_FAILURE records the miss without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const LevelFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

TEST(Preloader, ListsTheFixedTemplatesThenTheBoardsKindsOnce) {
    SolitaireLevelData plain = SolitaireLevelData::Load(kMinimal);
    std::vector<std::string> ids = SolitairePreloader::GetIdsToLoad(plain);
    // The fixed list holds the plain card view (draw piles need it) and the glow.
    std::vector<std::string> fixed = ids;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "CardView"), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "CardGlowView"), 1);
    // A level with no cards gives the same list, so CardView comes from the fixed part and a plain
    // card on the board does not add it again.
    EXPECT_EQ(SolitairePreloader::GetIdsToLoad(SolitaireLevelData{}), fixed);

    SolitaireLevelData kinds = SolitaireLevelData::Load(R"({"Cards": [
        {"Type": "MagicBall", "Position": {"x": 0, "y": 0}}, {"Type": "Card", "Position": {"x": 0, "y": 0}},
        {"Type": "BubblesCard", "Position": {"x": 0, "y": 0}}, {"Type": "MagicBall", "Position": {"x": 0, "y": 0}},
        {"Type": "BubblesFan", "Position": {"x": 0, "y": 0}}]})");
    std::vector<std::string> with_kinds = SolitairePreloader::GetIdsToLoad(kinds);
    // Cutting at the fixed list's length works only while that list comes first and keeps its size
    // whatever the board holds.
    std::vector<std::string> added(with_kinds.begin() + static_cast<std::ptrdiff_t>(fixed.size()), with_kinds.end());
    // Two MagicBall cards bring their two templates once, the plain Card between them brings
    // nothing, and the order follows each kind's first appearance on the board.
    EXPECT_EQ(added, (std::vector<std::string>{"MagicBallCardView", "MagicBallSwapView", "BubblesCardView",
                                               "EmptyBubbleView", "CoinBubbleView", "BubblesFanCardView"}));
}

} // namespace
} // namespace peaks
