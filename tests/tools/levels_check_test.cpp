#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/logic/solitaire_level_data.h"
#include "level_check.h"
#include "level_file.h"
#include "level_solver.h"

namespace peaks {
namespace {

// One small level a line: a board card is "Type@x,y/layer", covers are computed from the places.
struct Fixture {
    const char* name;
    std::string cards;   // the "Cards" array's members
    std::string library; // the "Library" array's members
    std::string extra;   // more top-level members, with a leading comma
    const char* refusal; // what the refusal must say
};

std::string Card(const char* type, float x, float y, int layer, const std::string& more = "") {
    return std::string("{\"Type\":\"") + type + "\",\"Position\":{\"x\":" + std::to_string(x) +
           ",\"y\":" + std::to_string(y) + "},\"Layer\":" + std::to_string(layer) + more + "}";
}

const std::string kPile = Card("Card", 0, 0, 0, ",\"Rank\":\"Unknown\"");
const std::string kFree = Card("Card", -6, 0, 0);

std::vector<std::string> ProblemsOf(const Fixture& f) {
    const std::string text = "{\"Cards\":[" + f.cards + "],\"Library\":[" + f.library + "]" + f.extra + "}";
    SolitaireLevelData level = SolitaireLevelData::Load(text);
    for (const auto& [index, list] : LevelCheck::ComputeBlocks(level)) {
        if (!level.Blocks.Contains(index)) level.Blocks.Set(index, std::vector<int32_t>(list.begin(), list.end()));
    }
    return LevelCheck::Problems(level);
}

TEST(LevelCheck, RefusesEachBadCaseNamingTheCard) {
    const std::string king = ",\"Rank\":\"King\"";
    const std::vector<Fixture> fixtures = {
        {"empty draw pile", kFree, "", "", "the draw pile is empty"},
        {"cover cycle", Card("Card", -1, 0, 0) + "," + Card("Card", 1, 0, 0), kPile,
         ",\"Blocks\":[{\"Index\":0,\"Blocks\":[1]},{\"Index\":1,\"Blocks\":[0]}]", "lies in a cover cycle"},
        {"five fixed kings",
         Card("Card", -6, 0, 0, king) + "," + Card("Card", -3, 0, 0, king) + "," + Card("Card", 0, 0, 0, king) + "," +
             Card("Card", 3, 0, 0, king) + "," + Card("Card", 6, 0, 0, king),
         kPile, "", "card 4 (Card): 5 cards fix the rank King"},
        {"key without lock", kFree + "," + Card("Key", 0, 0, 0, ",\"Group\":1"), kPile, "",
         "card 1 (Key): group 1 holds 1 Key and 0 Lock"},
        {"two clouds",
         Card("Petard", -4, 0, 0, ",\"PetardTasks\":[{\"Id\":0},{\"Id\":1}]") + "," + Card("Cloud", 0, 0, 0) + "," +
             Card("Cloud", 4, 0, 0),
         kPile, "", "group 0 holds 1 Petard and 2 Cloud"},
        {"petard with one task",
         Card("Petard", -4, 0, 0, ",\"PetardTasks\":[{\"Id\":0}]") + "," + Card("Cloud", 0, 0, 0), kPile, "",
         "card 0 (Petard): a petard needs at least two tasks, it has 1"},
        {"petard ids",
         Card("Petard", -4, 0, 0, ",\"PetardTasks\":[{\"Id\":0},{\"Id\":2}]") + "," + Card("Cloud", 0, 0, 0), kPile, "",
         "card 0 (Petard): its task ids are not 0..1"},
        {"bubbles without fan", kFree + "," + Card("BubblesCard", 0, 0, 0), kPile, "",
         "card 1 (BubblesCard): bubbles need exactly one bubbles fan, the level has 0"},
        {"uncovered gift", kFree + "," + Card("Gift", 0, 0, 0), kPile, "", "card 1 (Gift): a gift must lie under"},
        {"ladybug over all",
         Card("Card", -0.5f, 0, 0) + "," + Card("Card", 0.5f, 0, 0) + "," + Card("Ladybug", 0, 0.5f, 1), kPile, "",
         "card 2 (Ladybug): a ladybug card may not cover all the others"},
        {"gold card", kFree + "," + Card("GoldCard", 0, 0, 0), kPile, "", "card 1 (GoldCard): this kind is added by"},
        {"lottery ticket", kFree, kPile + "," + Card("LotteryTicket", 0, 0, 0), "",
         "draw-pile card 1 (LotteryTicket): this kind is added by"},
        {"booster fan", kFree + "," + Card("BoosterFan", 0, 0, 0), kPile, "", "card 1 (BoosterFan): this kind"},
        {"long streak", kFree, kPile, ",\"StreakSettings\":{\"MaxStreakNumber\":7}", "a streak of 7 is longer than 6"},
        {"gems reward", kFree, kPile, ",\"StreakSettings\":{\"RewardsQueue\":[{\"Type\":\"Gems\",\"GemsAmount\":3}]}",
         "reward 0 is not a Card or a Joker"},
        {"one layer, one over the other's middle", Card("Card", 0, 0, 0) + "," + Card("Card", 0, 0.6f, 0), kPile, "",
         "card 0 (Card): lies over the middle of card 1 on the same layer 0"},
        {"off the screen", Card("Card", 7.5f, 0, 0), kPile, "", "card 0 (Card): lies off the screen"},
        {"under the panels", Card("Card", 0, -2.0f, 0), kPile, "", "card 0 (Card): lies under the panels"},
        // Low enough for the screen's top, but its corner is under the vault on a 16:9 screen.
        {"under the vault", Card("Card", 5.6f, 3.2f, 0, ",\"Rotation\":-8"), kPile, "",
         "card 0 (Card): lies under the panels"},
        // Clear of the vault on a 16:9 screen, but under it where a 4:3 screen brings it in.
        {"under the vault at 4:3", Card("Card", 3.0f, 3.4f, 0), kPile, "", "card 0 (Card): lies under the panels"},
        {"under the coins counter", Card("Card", -6.2f, 3.2f, 0), kPile, "", "card 0 (Card): lies under the panels"},
        // Below the screen's top and clear of the coins counter, but its top under the streak counter.
        {"under the streak counter", Card("Card", -4.5f, 3.5f, 0), kPile, "", "card 0 (Card): lies under the panels"},
    };
    for (const Fixture& f : fixtures) {
        const auto problems = ProblemsOf(f);
        bool found = false;
        for (const auto& p : problems) found = found || p.find(f.refusal) != std::string::npos;
        EXPECT_TRUE(found) << f.name << ": " << (problems.empty() ? "accepted" : problems.front());
    }
}

TEST(LevelCheck, AcceptsASoundLevelAndComputesItsCovers) {
    const Fixture ok{"ok",
                     Card("Card", -0.85f, 0, 0) + "," + Card("Card", 0.85f, 0, 0) + "," + Card("Card", 0, 1.25f, 1),
                     kPile + "," + kPile, "", ""};
    EXPECT_TRUE(ProblemsOf(ok).empty());
    const std::string text = "{\"Cards\":[" + ok.cards + "],\"Library\":[" + ok.library + "]}";
    const auto blocks = LevelCheck::ComputeBlocks(SolitaireLevelData::Load(text));
    EXPECT_EQ(blocks, (std::map<int, std::vector<int>>{{2, {0, 1}}}));
}

TEST(LevelSolver, ReplaysTheSameGameFromTheSameSeed) {
    std::string cards;
    for (int i = 0; i < 6; ++i) cards += (i ? "," : "") + Card("Card", -4.25f + 1.7f * static_cast<float>(i), 0, 0);
    std::string pile;
    for (int i = 0; i < 6; ++i) pile += (i ? "," : "") + kPile;
    const SolitaireLevelData level = SolitaireLevelData::Load("{\"Cards\":[" + cards + "],\"Library\":[" + pile + "]}");
    int won = 0;
    for (int32_t seed = 1; seed <= 20; ++seed) {
        const auto a = LevelSolver::Play(level, seed, true);
        const auto b = LevelSolver::Play(level, seed, true);
        EXPECT_EQ(a.Won, b.Won);
        EXPECT_EQ(a.Taps, b.Taps);
        EXPECT_EQ(a.Won, a.BoardLeft == 0);
        won += a.Won ? 1 : 0;
    }
    // Six open cards and six to draw: a careful player wins nearly every deal.
    EXPECT_GT(won, 10);
}

// A new player meets the table on level 1 and must not lose it: its fixed cards leave only the
// top card to the deal, and whatever the deal puts there, the rest of the pile must reach it.
TEST(LevelSolver, TheFirstLevelIsWonOnEveryDeal) {
    const SolitaireLevelData level =
        SolitaireLevelData::Load(LevelFile::Read(std::string(PEAKS_LEVELS_DIR) + "/level_1.json"));
    for (int32_t seed = 1; seed <= 500; ++seed) EXPECT_TRUE(LevelSolver::Play(level, seed, false).Won) << seed;
}

} // namespace
} // namespace peaks
