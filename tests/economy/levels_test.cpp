/*
 * Checks how a road of levels is read from JSON and how progress along it picks the level number,
 * its hardness, its file and its data. The settings tests work on LevelsSettings alone; the
 * progress tests use a levels manager, which joins such settings with saved counters and with
 * losses that last one session. Settings are initialised before progress is made or read, because
 * the road's length and rotation start decide which level comes next. Resource entries are shared
 * between tests, so the tests that add them also remove them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/logic/solitaire_level_data.h"
#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "economy/levels_manager.h"
#include "economy/reward.h"
#include "economy_fixture.h"
#include "support/log_capture.h"

using peaks::Game;
using peaks::LevelHard;
using peaks::LevelsSettings;

namespace {

// Both text arguments are pasted in as they are, so they must be complete JSON arrays. The default
// "[]" gives no hard levels and no entries for single levels.
std::string Road(int total, int rotation_start, const std::string& hardness = "[]", const std::string& levels = "[]") {
    return R"({"NumTotal": )" + std::to_string(total) + R"(, "RotationStartLevel": )" + std::to_string(rotation_start) +
           R"(, "LevelNamePrefix": "level", "IsMainRoad": true, "Hardness": )" + hardness + R"(, "Levels": )" + levels +
           "}";
}

// A hardness without a list and one with an empty list both come back as an empty vector, so a
// formula that yields no levels compares equal to {} either way.
std::vector<int32_t> HardLevels(const LevelsSettings& settings, LevelHard hard) {
    const auto* levels = settings.LevelsByHard.Find(hard);
    return levels ? *levels : std::vector<int32_t>{};
}

TEST(LevelSettings, FormulasListTheirLevels) {
    struct Case {
        const char* entry;
        std::vector<int32_t> levels;
    };
    // On a road of 40 levels, start 5 and addition 10 give 5, 15, 25 and 35; the next step, 45, is
    // past the end. Exception 99 matches nothing and is harmless. Additions go after the formula's
    // levels without sorting, hence the 7 at the end. Start 41 is already past the end, so even a
    // zero addition is accepted there.
    const Case cases[] = {
        {R"({"Hard": 1, "Type": "Formula", "Formula": {"Start": 5, "Addition": 10}})", {5, 15, 25, 35}},
        {R"({"Hard": 1, "Type": "FormulaWithExceptions", "Formula": {"Start": 5, "Addition": 10},
             "Exceptions": [15, 99]})",
         {5, 25, 35}},
        {R"({"Hard": 1, "Type": "FormulaWithAdditions", "Formula": {"Start": 5, "Addition": 10}, "Additions": [7]})",
         {5, 15, 25, 35, 7}},
        {R"({"Hard": 1, "Type": "Formula", "Formula": {"Start": 41, "Addition": 0}})", {}},
        {R"({"Hard": 1, "Type": "Enumeration", "Levels": [3, 9]})", {3, 9}},
    };
    for (const auto& c : cases) {
        LevelsSettings settings;
        settings.Init(Road(40, 10, std::string("[") + c.entry + "]"));
        EXPECT_EQ(HardLevels(settings, LevelHard::Red), c.levels) << c.entry;
    }
}

TEST(LevelSettings, TheFirstListDecidesAndOtherLevelsAreNormal) {
    LevelsSettings settings;
    // Level 5 stands in both lists and takes Hard 2 from the first. The rotation start is given
    // counting from 1 and kept counting from 0, so 100 becomes 99, and it is not pulled back to
    // the 40 levels of the road.
    settings.Init(Road(40, 100,
                       R"([{"Hard": 2, "Type": "Enumeration", "Levels": [5]},
                           {"Hard": 1, "Type": "Enumeration", "Levels": [5, 6]}])"));
    EXPECT_EQ(settings.GetLevelHard(5), LevelHard::Purple);
    EXPECT_EQ(settings.GetLevelHard(6), LevelHard::Red);
    EXPECT_EQ(settings.GetLevelHard(7), LevelHard::Normal);
    EXPECT_EQ(settings.RotationStartLevel, 99);
}

TEST(LevelSettings, BadSettingsNameTheFileAndTheField) {
    struct Case {
        std::string text;
        std::string field;
    };
    // The index in a path is that of the offending entry, so a duplicate is reported at its second
    // occurrence, [1]. A formula left out altogether is reported at its Addition, like an explicit
    // zero step. A bad reward item is looked for at the level's Reward.
    const Case cases[] = {
        // A formula that never steps past the end would hang the reading.
        {Road(40, 10, R"([{"Hard": 1, "Type": "Formula", "Formula": {"Start": 5, "Addition": 0}}])"),
         "$.Hardness[0].Formula.Addition"},
        {Road(40, 10, R"([{"Hard": 1, "Type": "FormulaWithAdditions"}])"), "$.Hardness[0].Formula.Addition"},
        {Road(40, 10, R"([{"Hard": 1, "Type": "Sometimes"}])"), "$.Hardness[0].Type"},
        {Road(40, 10, R"([{"Hard": 1, "Type": "Enumeration"}, {"Hard": 1, "Type": "Enumeration"}])"),
         "$.Hardness[1].Hard"},
        {Road(40, 10, "[]", R"([{"Number": 3}, {"Number": 3}])"), "$.Levels[1].Number"},
        {Road(40, 10, "[]", R"([{"Number": 3, "Reward": {"Items": [{"Type": "Diamonds"}]}}])"), "$.Levels[0].Reward"},
        {Road(40, 10, "[]", R"([{"Number": "three"}])"), "$.Levels[0].Number"},
    };
    for (const auto& c : cases) {
        LevelsSettings settings;
        try {
            settings.Init(c.text);
            // Without this line a text that is accepted by mistake would pass the test silently.
            ADD_FAILURE() << "no error for " << c.field;
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("levels_settings"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

TEST(LevelSettings, LevelsAnswerTheirMarkersSeedsAndHints) {
    LevelsSettings settings;
    settings.Init(R"({"NumTotal": 20, "LevelNamePrefix": "level",
        "Hints": {"LevelHints": [{"Access": {"Type": "False"}, "Delay": 3}, {"Delay": 9}]},
        "Levels": [{"Number": 4, "LevelMarker": "pier", "Seeds": {"SoftLoss": [11, 22, 33]}},
                   {"Number": 2, "Seeds": {"SoftLoss": []}}]})");
    EXPECT_EQ(settings.GetLevelMarker(4), "pier");
    EXPECT_EQ(settings.GetLevelMarker(5), "");
    // The index is the entry's place in the list, not its order by number: level 2 is written
    // second, after level 4, so it has index 1.
    EXPECT_EQ(settings.GetLevelIndexByNumber(2), 1);
    EXPECT_EQ(settings.GetLevelNumberByName("pier"), 4);
    // The number wraps round the three seeds: 7 % 3 = 1, and index 1 holds 22. A category without
    // seeds answers 0.
    EXPECT_EQ(settings.Find(4)->ChooseSeed(peaks::LevelSeedCategory::Loss, 7), 22);
    EXPECT_EQ(settings.Find(4)->ChooseSeed(peaks::LevelSeedCategory::Win, 7), 0);
    // An empty seed list counts as having no seeds at all.
    EXPECT_FALSE(settings.Find(2)->Seeds.has_value());
    // The first entry's condition is false, so the second one answers with 9. With no entries the
    // delay is -1, as checked below.
    EXPECT_EQ(settings.HintsSettings.GetHintDelayForLevel(1), 9) << "an entry without a condition holds";
    LevelsSettings none;
    none.Init("{}");
    EXPECT_EQ(none.HintsSettings.GetHintDelayForLevel(1), -1);
    EXPECT_EQ(none.ABTests.Access, nullptr) << "without a condition the variant stays off";
}

class LevelProgress : public test::EconomyFixture {};

TEST_F(LevelProgress, TheRotationCyclesTheTailAndNeverReplaysTheLastLevel) {
    auto& levels = Game::Levels();
    levels.Settings.Init(Road(6, 3));
    std::vector<int32_t> played;
    // The level is read before the win is counted, so entry i is the level offered after i wins.
    for (int i = 0; i < 12; ++i) {
        played.push_back(levels.GetLevelToPlay());
        levels.IncNumComplete();
    }
    // After one pass over the six levels, the seventh to twelfth plays are 3, 4, 5, 2, 3, 4: level
    // 6 does not return, and level 2 joins the cycle although the given start is 3.
    EXPECT_EQ(played, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 3, 4, 5, 2, 3, 4}));
    // The completed count and the current number keep growing past the end of the road; they do
    // not follow the rotated level.
    EXPECT_EQ(levels.NumCompleted(), 12);
    EXPECT_EQ(levels.GetCurrLevelNumber(), 13);
}

TEST_F(LevelProgress, AttemptsAndSeedsLiveInTheSaveButLossesDoNot) {
    auto& levels = Game::Levels();
    levels.Settings.Init(Road(10, 3));
    levels.IncAttempts(5);
    levels.IncAttempts(5);
    levels.IncSeedsUsed(5);
    levels.IncAttempts(7);
    levels.Lose(7);
    levels.IncNumComplete();
    // The loss of level 7 leaves no trace in the written state, while its single attempt does.
    // Items are keyed by level number, and a zero seeds_used is still written out.
    EXPECT_EQ(engine::json::Write(levels.GetStates()),
              R"({"num_completed":1,"max_level":1,"rotated_level":0,)"
              R"("items":{"5":{"attempts":2,"seeds_used":1},"7":{"attempts":1,"seeds_used":0}},)"
              R"("completion_reward_taken":0})");
    const auto saved = levels.GetStates();
    Rebuild();
    Game::Levels().ReadStates(&saved);
    EXPECT_EQ(engine::json::Write(Game::Levels().GetStates()), engine::json::Write(saved));
    EXPECT_EQ(Game::Levels().GetNumLosingThisSession(7), 0);
    // Resetting the attempts clears the used seeds with them, so the level's seeds start from the
    // beginning again.
    Game::Levels().ResetAttempts(5);
    EXPECT_EQ(Game::Levels().GetAttempts(5), 0);
    EXPECT_EQ(Game::Levels().GetSeedsUsed(5), 0);
}

TEST_F(LevelProgress, AStoredStateWithMissingKeysReadsAsDefaults) {
    auto& levels = Game::Levels();
    levels.Settings.Init(Road(10, 3));
    // The item of level 3 is a bare number instead of an object and reads as no attempts. An item
    // key that is not a number, further down, is an error instead.
    engine::json::object old{{"num_completed", 4}, {"items", engine::json::object{{"3", 5}}}};
    levels.ReadStates(&old);
    EXPECT_EQ(levels.MaxLevel(), 4) << "taken from the completed count";
    EXPECT_EQ(levels.GetAttempts(3), 0);
    EXPECT_EQ(levels.GetLevelToPlay(), 5);
    engine::json::object bad{{"items", engine::json::object{{"three", engine::json::object{}}}}};
    EXPECT_THROW(levels.ReadStates(&bad), std::invalid_argument);
    levels.ReadStates(nullptr);
    EXPECT_EQ(levels.GetLevelToPlay(), 1);
}

TEST_F(LevelProgress, ASavedMaxLevelAboveAShrunkRoadIsKeptUntilTheNextWin) {
    auto& levels = Game::Levels();
    // The stored maximum of 14 exceeds the 10 levels, and level 15 is offered at first. The next
    // win brings the maximum down to 10 and the rotation in at level 3. The win after it moves on
    // to level 4, the one Red level, which is why level 99 then answers Red.
    levels.Settings.Init(Road(10, 3, R"([{"Hard": 1, "Type": "Enumeration", "Levels": [4]}])"));
    engine::json::object stored{{"num_completed", 14}, {"max_level", 14}};
    levels.ReadStates(&stored);
    EXPECT_EQ(levels.GetLevelToPlay(), 15);
    levels.IncNumComplete();
    EXPECT_EQ(levels.MaxLevel(), 10);
    EXPECT_EQ(levels.GetLevelToPlay(), 3);
    levels.IncNumComplete();
    EXPECT_EQ(levels.GetLevelHard(99), LevelHard::Red) << "above the road, the rotated level's hardness";
}

TEST_F(LevelProgress, LevelFilesTakeTheVariantOnlyWhenItsConditionHoldsAndTheFileExists) {
    struct Case {
        const char* access;
        std::vector<const char*> files;
        const char* name;
    };
    // The order of choice is the variant, then the plain file, then the road's first level. The
    // variant does not need the plain file beside it. In the last case road_1 is returned although
    // no such file is registered, so the caller gets a name and not a promise that the file
    // exists.
    const Case cases[] = {
        {R"({"Type": "True"})", {"road_12", "road_12_b"}, "road_12_b"},
        {R"({"Type": "True"})", {"road_12"}, "road_12"},
        {R"({"Type": "False"})", {"road_12", "road_12_b"}, "road_12"},
        {"{}", {"road_12", "road_12_b"}, "road_12"}, // without a condition the variant stays off
        {R"({"Type": "True"})", {"road_12_b"}, "road_12_b"},
        {R"({"Type": "True"})", {}, "road_1"},
    };
    for (const auto& c : cases) {
        // A manager of its own for each case keeps the suffix and condition of one case out of the
        // next.
        peaks::LevelsManager road;
        road.Settings.Init(std::string(R"({"NumTotal": 20, "LevelNamePrefix": "road", "ABTests": {"Suffix": "_b",
                                          "Access": )") +
                           c.access + "}}");
        for (const char* file : c.files) peaks::Res::Assets().AddNew(file, std::string(file) + ".json", false);
        test::LogCapture log;
        EXPECT_EQ(road.GetLevelFileName(12), c.name) << c.access << " with " << c.files.size() << " files";
        EXPECT_EQ(log.Contains("Cant find file road_12"), std::string(c.name) == "road_1");
        EXPECT_EQ(road.GetLevelFileNameWithoutSuffix(12), "road_12");
        // The registered files outlive the manager of the case; left in place, a road_12 from here
        // would satisfy the lookup of a later case.
        for (const char* file : c.files) peaks::Res::Assets().Remove(file);
    }
}

TEST_F(LevelProgress, LevelDataIsReadOnceWithTheHardnessOfTheSettings) {
    auto& levels = Game::Levels();
    levels.Settings.Init(R"({"NumTotal": 4, "RotationStartLevel": 2, "LevelNamePrefix": "road",
        "Hardness": [{"Hard": 1, "Type": "Enumeration", "Levels": [3]}]})");
    for (const char* id : {"road_1", "road_3"}) {
        // Both entries are needed: the asset lets the file name be chosen, and the text supplies
        // the content that is parsed.
        peaks::Res::Assets().AddNew(id, std::string(id) + ".json", false);
        peaks::Res::TextFiles().Add(id, R"({"Difficulty": 0.25, "Cards": []})");
    }
    const auto* third = levels.GetLevelData(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Name, "road_3");
    EXPECT_EQ(third->Hard, LevelHard::Red) << "the settings decide, not the file";
    EXPECT_FLOAT_EQ(third->Difficulty, 0.25f);
    // Pointers are compared, so this asks for the very same object and not merely for equal data.
    // Callers may therefore hold on to it across calls.
    EXPECT_EQ(levels.GetLevelData(3), third) << "read once";
    peaks::Res::TextFiles().Remove("road_3");
    EXPECT_EQ(levels.GetLevelData(3), third) << "the cache outlives the text";
    const auto* missing = levels.GetLevelData(2);
    EXPECT_EQ(missing->Name, "road_1") << "a missing file falls back to the road's first";
    EXPECT_EQ(missing->Hard, LevelHard::Normal);
    // The text of road_3 is already gone by now, so this loop removes it a second time.
    for (const char* id : {"road_1", "road_3"}) {
        peaks::Res::Assets().Remove(id);
        peaks::Res::TextFiles().Remove(id);
    }
}

TEST_F(LevelProgress, ACompletionBonusIsTakenOnceAtItsLevel) {
    auto& levels = Game::Levels();
    levels.Settings.Init(Road(40, 10));
    peaks::CompletionBonusJson json;
    // The bonus takes its level from the upper bound of this condition, the text "20" becoming
    // RewardLevel 20. The bound is inclusive, as the bonus is active with exactly 20 levels
    // completed.
    json.Access.Type = "LevelsCompleted";
    json.Access.Max = "20";
    json.Reward.Items.push_back({"Gems", 3, "", ""});
    peaks::CompletionBonus bonus(json);
    EXPECT_EQ(bonus.RewardLevel, 20);
    levels.CheatSetNumCompleted(20);
    EXPECT_TRUE(bonus.IsActive());
    EXPECT_TRUE(bonus.CanTake());
    // Taking the bonus records its level in the levels manager, and from then on it is no longer
    // active.
    bonus.Take();
    EXPECT_FALSE(bonus.IsActive());
    EXPECT_EQ(levels.CompletionRewardTaken(), 20);
}

} // namespace
