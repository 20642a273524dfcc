/*
 * Creates access conditions from JSON descriptions and checks what IsEnabled answers in a fake
 * game world. A condition is never handed the world, so tests whose answers depend on game state
 * make a World first and keep it alive while they evaluate. A table runs the simple kinds, one
 * fresh world per row. The later tests take on what a table shows badly: conditions asked again
 * after the world changes, input that is logged or thrown on, and the gem cost summed over a chain
 * of quests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/access/access.h"
#include "core/access/access_event_kinds.h"
#include "core/access/access_json.h"
#include "core/access/access_quest_kinds.h"
#include "core/access/fake_access_sources.h"
#include "support/log_capture.h"

namespace peaks {
namespace {

// Builds a condition from its fields in the order Type, Id, Value, Min, Max. All are strings,
// numbers included, and an empty string stands for a field not given: J("LevelsToEnd", "", "", "",
// "3") sets just the upper bound.
AccessJson J(std::string type, std::string id = {}, std::string value = {}, std::string min = {},
             std::string max = {}) {
    AccessJson json;
    json.Type = std::move(type);
    json.Id = std::move(id);
    json.Value = std::move(value);
    json.Min = std::move(min);
    json.Max = std::move(max);
    return json;
}

using World = FakeAccessSources;
using AdventureFacts = AccessSources::AdventureFacts;

// One condition, the world it is asked in and the answer. The setup is a function rather than a
// ready World so that the world is made when the row's turn comes and nothing carries over from
// other rows.
struct Row {
    AccessJson json;
    std::function<void(World&)> setup;
    bool expected;
};

// Every kind, each in a world where it holds and, mostly, one where it does not.
TEST(AccessKindsTest, EveryKindReadsItsManager) {
    // Min and Max are inclusive, and an empty one leaves that side open. With 10 levels and 7
    // completed, LevelsToEnd is 3 and passes a Max of 3; with 6 completed it is 4 and fails.
    // TimeSinceStartLastQSale differs: it takes its limit from Value and must exceed it, so 3600
    // fails and 3601 holds.
    const Row rows[] = {
        {J("LevelsCompleted", "", "", "5", "5"), [](World& w) { w.levels_completed = 5; }, true},
        {J("LevelsToEnd", "", "", "", "3"), [](World& w) { w.levels_total = 10, w.levels_completed = 7; }, true},
        {J("LevelsToEnd", "", "", "", "3"), [](World& w) { w.levels_total = 10, w.levels_completed = 6; }, false},
        {J("TutorialShowed", "4"), [](World& w) { w.tutorials = {4}; }, true},
        {J("TutorialShowed", "4"), [](World&) {}, false},
        {J("TutorialNotShowed", "4"), [](World&) {}, true},
        {J("HasTimestamp", "SetProfileId"), [](World& w) { w.timestamps = {TimestampId::SetProfileId}; }, true},
        {J("NotHasTimestamp", "SetProfileId"), [](World& w) { w.timestamps = {TimestampId::SetProfileId}; }, false},
        {J("BoosterCount", "Joker", "", "2"), [](World& w) { w.booster_counts[BoosterId::Joker] = 2; }, true},
        {J("BoosterCount", "Joker", "", "2"), [](World& w) { w.booster_counts[BoosterId::Undo] = 2; }, false},
        {J("BoosterNumUsed", "Undo", "", "1"), [](World& w) { w.booster_used[BoosterId::Undo] = 1; }, true},
        {J("CoinsCount", "", "", "100"), [](World& w) { w.coins = 99; }, false},
        {J("CoinsCount", "", "", "100"), [](World& w) { w.coins = 100; }, true},
        {J("CharacterInsideArea", "raccoon", "beach"),
         [](World& w) {
             // The point (1,1) lies within an area that runs from 0 to 2 on both axes.
             w.characters["raccoon"] = {1, 1, 0}, w.areas["beach"] = {0, 0, 2, 2};
         },
         true},
        {J("CharacterInsideArea", "raccoon", "beach"),
         [](World& w) {
             // Same area, but an x of 3 is beyond its edge at 2.
             w.characters["raccoon"] = {3, 1, 0}, w.areas["beach"] = {0, 0, 2, 2};
         },
         false},
        {J("CharacterInsideArea", "raccoon", "cave"),
         [](World& w) {
             // No area called "cave" exists in this world, and the answer is a plain false rather
             // than an exception.
             w.characters["raccoon"] = {1, 1, 0};
         },
         false},
        {J("CharacterAngle", "raccoon", "", "", "0"), [](World&) {}, true}, // no rotate behaviour: 0
        {J("QuestCompleted", "3"), [](World& w) { w.completed = {3}; }, true},
        {J("QuestNotCompleted", "3"), [](World& w) { w.completed = {3}; }, false},
        {J("QuestLastCompleted", "3"), [](World& w) { w.last_completed = {3}; }, true},
        {J("QuestLastCompleted", "3"), [](World& w) { w.completed = {3}; }, false},
        {J("QuestActive", "3"), [](World& w) { w.active = {3}; }, true},
        {J("QuestNotActive", "3"), [](World& w) { w.active = {3}; }, false},
        {J("QuestEnoughMoneyToBuyWithParents", "3"), [](World& w) { w.quest_gems[3] = 5, w.gems = 5; }, true},
        {J("QuestNotEnoughMoneyToBuyWithParents", "3"), [](World& w) { w.quest_gems[3] = 5, w.gems = 4; }, true},
        {J("QuestEffectActive"), [](World& w) { w.effect_quest = 8; }, true},
        {J("QuestEffectActive", "8"), [](World& w) { w.effect_quest = 8; }, true},
        {J("QuestEffectActive", "9"), [](World& w) { w.effect_quest = 8; }, false},
        {J("QuestEffectActive"), [](World&) {}, false},
        {J("QuestEffectNotActive", "9"), [](World& w) { w.effect_quest = 8; }, true},
        {J("UpgradeStage", "2", "", "1", "1"), [](World& w) { w.upgrades[2] = 1; }, true},
        {J("UpgradeStage", "2", "", "1", "1"), [](World&) {}, false},
        {J("ABCampaignGroup", "7", "1"), [](World& w) { w.ab_groups[7] = 1; }, true},
        {J("ABCampaignGroup", "7", "1"), [](World& w) { w.ab_groups[7] = 2; }, false},
        {J("ABCampaignGroup", "7", "0"), [](World&) {}, false}, // no group is not group 0
        {J("Currency", "Keys", "", "3"), [](World& w) { w.currencies[CurrencyType::Keys] = 3; }, true},
        {J("Currency", "Nonsense", "", "", "0"), [](World& w) { w.currencies[CurrencyType::Keys] = 3; }, true},
        {J("CurrencyEnabled", "GoldCards"), [](World& w) { w.enabled_currencies = {CurrencyType::GoldCards}; }, true},
        {J("CurrencyEnabled", "GoldCards"), [](World&) {}, false},
        {J("AdventureActive", "Tour"),
         [](World& w) {
             // The third value says that the adventure is running.
             w.adventures = {{"Tour", false, true}};
         },
         true},
        {J("AdventureNotActive", "Tour"),
         [](World& w) {
             w.adventures = {{"Tour", false, true}};
         },
         false},
        {J("AdventureNotActive", "Gone"), [](World&) {}, true},
        {J("AdventureLastActive", "Tour"), [](World& w) { w.last_adventure = "Tour"; }, true},
        {J("AdventureLastActive", "Tour"), [](World&) {}, false},
        {J("AdventureLastActive", "Battlepass"), [](World& w) { w.last_adventure = "Battlepass"; }, false},
        {J("AdventureNotLastActive", "Battlepass"), [](World& w) { w.last_adventure = "Battlepass"; }, true},
        {J("AdventurePlaceTaken", "Tour", "", "1", "3"),
         [](World& w) {
             // The fourth value is the place taken. Place 3 equals Max and still counts.
             w.adventures = {{"Tour", false, true, 3}};
         },
         true},
        {J("AdventurePlaceTaken", "Tour", "", "1", "3"),
         [](World& w) {
             // Place 4 is one past Max.
             w.adventures = {{"Tour", false, true, 4}};
         },
         false},
        {J("AdventureTimeSinceStart", "Tour", "", "100"),
         [](World& w) {
             // The fifth value is the start time, so the time since start is exactly 100, equal to
             // Min.
             w.adventures = {{"Tour", false, true, 0, w.now - 100}};
         },
         true},
        {J("AdventureTimeSinceStart", "Tour", "", "100"),
         [](World& w) {
             // One second short of Min.
             w.adventures = {{"Tour", false, true, 0, w.now - 99}};
         },
         false},
        {J("AdventureTimeSinceEnd", "Tour", "", "", "50"),
         [](World& w) {
             // The sixth value is the finish time. The adventure is over and ended 50 seconds ago,
             // equal to Max.
             w.adventures = {{"Tour", false, false, 0, 1, w.now - 50}};
         },
         true},
        // While it runs its finish time is 0, so the value is Now itself.
        {J("AdventureTimeSinceEnd", "Tour", "", "", "36000"),
         [](World& w) {
             // The fake clock reads 1000000, as the row for the unknown challenge "Nope" shows, so
             // 1000000 - 0 is far above 36000 and a running adventure is not taken for one that
             // has just ended.
             w.adventures = {{"Tour", false, true, 0, w.now - 10, 0}};
         },
         false},
        {J("AdventureEverStarted", "Tour"),
         [](World& w) {
             // Not running now, but a start time other than 0 shows that it once was. The next row
             // leaves the start time at its default and gets the opposite answer.
             w.adventures = {{"Tour", false, false, 0, 5}};
         },
         true},
        {J("AdventureNotEverStarted", "Tour"), [](World& w) { w.adventures = {{"Tour"}}; }, true},
        {J("AdventureNextInQueue", "Tour"), [](World& w) { w.next_adventure = "Tour"; }, true},
        {J("AdventureNextInQueue", "Tour"), [](World& w) { w.next_adventure = "Race"; }, false},
        {J("SomeAdventureIsActive"),
         [](World& w) {
             // The idle adventure comes first, so the condition has to look past it to find the
             // running one.
             w.adventures = {{"Tour"}, {"Race", false, true}};
         },
         true},
        // The season pass does not count.
        {J("SomeAdventureIsActive"),
         [](World& w) {
             // The third value says it is running, and the answer is false all the same.
             w.adventures = {{"Battlepass", true, true}};
         },
         false},
        {J("AnyAdventureIsNotActive"),
         [](World& w) {
             // The same world as the row above, asked the opposite question.
             w.adventures = {{"Battlepass", true, true}};
         },
         true},
        {J("ChallengeTimeSinceEnd", "Hat", "", "60"), [](World& w) { w.challenge_ends["Hat"] = w.now - 60; }, true},
        {J("ChallengeTimeSinceEnd", "Hat", "", "60"), [](World& w) { w.challenge_ends["Hat"] = w.now - 59; }, false},
        // Without duration the end is the end of time: far below zero, not an overflow.
        {J("ChallengeTimeSinceEnd", "Hat", "", "", "-1"),
         [](World& w) { w.challenge_ends["Hat"] = std::numeric_limits<int64_t>::max(); }, true},
        {J("ChallengeTimeSinceEnd", "Nope", "", "1000000", "1000000"), [](World&) {}, true}, // Now
        {J("FortuneWheelSpins", "", "", "2"), [](World& w) { w.wheel_spins = 2; }, true},
        {J("FortuneWheelSpins", "", "", "", "0"), [](World&) {}, true},
        {J("SaleNumberPacksBought", "Spring", "", "1"), [](World& w) { w.sale_uses["Spring"] = 1; }, true},
        {J("SaleNumberPacksBought", "Spring", "", "1"), [](World&) {}, false},
        {J("SaleFinished", "Spring"), [](World& w) { w.finished_sales = {"Spring"}; }, true},
        {J("SaleFinished", "Spring"), [](World&) {}, false},
        {J("SaleNextInQueue", "Spring"), [](World& w) { w.next_sale = "Spring"; }, true},
        {J("SaleActiveInThisSession"), [](World& w) { w.marked_sale_active = true; }, true},
        {J("SaleNotActiveInThisSession"), [](World& w) { w.marked_sale_active = true; }, false},
        {J("TimeSinceStartLastQSale", "", "3600"), [](World& w) { w.since_q_sale = 3600; }, false},
        {J("TimeSinceStartLastQSale", "", "3600"), [](World& w) { w.since_q_sale = 3601; }, true},
        {J("IsCompletionBonusLevel"), [](World&) {}, false},
        {J("IsNotCompletionBonusLevel"), [](World&) {}, true},
        {J("LocationEnterCounts", "Solitaire", "", "2"), [](World& w) { w.enter_counts[LocationId::Solitaire] = 2; },
         true},
        {J("LocationEnterCounts", "Au18", "", "1"), [](World& w) { w.enter_counts[LocationId::Solitaire] = 2; }, false},
        {J("CurrentLocation", "7"), [](World& w) { w.current_location = LocationId::Solitaire; }, true},
        {J("CurrentLocation", "", "solitaire"), [](World& w) { w.current_location = LocationId::Solitaire; }, true},
        {J("CurrentLocation", "4"), [](World& w) { w.current_location = LocationId::Solitaire; }, false},
        {J("Android"), [](World&) {}, true},
        {J("AndroidApiLevel", "", "", "26"), [](World& w) { w.api_level = 26; }, true},
        {J("AndroidApiLevel", "", "", "26"), [](World& w) { w.api_level = 25; }, false},
        {J("AppVersionCode", "", "", "3105"), [](World&) {}, true},
        {J("AppVersionCode", "", "", "3106"), [](World&) {}, false},
        {J("EngineEditor"), [](World&) {}, false},
        {J("SessionLevelPlayed"), [](World& w) { w.solitaire_visits = 1; }, true},
        {J("SessionLevelPlayed"), [](World& w) { w.solitaire_visits = 0; }, false},
        {J("SessionLevelPlayed"), [](World&) {}, false},
        {J("SessionNum", "", "", "", "1"), [](World& w) { w.session_num = 1; }, true},
        {J("SessionNum", "", "", "", "1"), [](World& w) { w.session_num = 2; }, false},
    };
    // A set, because many kinds have more than one row and should count once.
    std::set<std::string> covered;
    for (const auto& row : rows) {
        // Made anew for each row and filled before the condition is created, so a kind may read
        // its sources in either step.
        World world;
        row.setup(world);
        auto node = Access::Create(row.json);
        EXPECT_EQ(node->IsEnabled(), row.expected)
            << row.json.Type << " Id=" << row.json.Id << " Value=" << row.json.Value;
        // The table covers 54 different kinds, which is 60 less 6. A row for a new kind makes it
        // 55 and fails the check below until the numbers there are changed; a further row for a
        // kind already present changes nothing.
        covered.insert(row.json.Type);
    }
    // ChapterQuestsCompleted has a test of its own; the logic kinds are in the framework's.
    EXPECT_EQ(covered.size(), 60u - 6u);
}

// The count must be equal, not merely reached: with 2 required, three completed quests fail again.
// Both conditions are created once and asked repeatedly while the world changes, so an answer
// stored from an earlier call would be caught.
TEST(AccessKindsTest, ChapterQuestsCompletedHoldsAtExactlyTheRequiredCount) {
    World world;
    // The chapter's five quests. Which of them are completed does not matter, just how many: 10
    // and 13 do for a requirement of two.
    world.chapters[1] = {10, 11, 12, 13, 14};
    auto two = Access::Create(J("ChapterQuestsCompleted", "1", "2"));
    auto none = Access::Create(J("ChapterQuestsCompleted", "1", "0"));
    world.completed = {10};
    EXPECT_FALSE(two->IsEnabled());
    world.completed = {10, 13};
    EXPECT_TRUE(two->IsEnabled());
    world.completed = {10, 12, 14};
    EXPECT_FALSE(two->IsEnabled());
    // A requirement of 0 means that no quest of the chapter is completed, so it is not a condition
    // that always holds.
    EXPECT_FALSE(none->IsEnabled());
    world.completed = {};
    EXPECT_TRUE(none->IsEnabled());
}

// These kinds report bad input in the log and are still created, with the unread fields at their
// defaults. The log texts are part of what is checked.
TEST(AccessKindsTest, LenientParsesLogAndKeepDefaults) {
    World world;
    test::LogCapture log;
    auto chapter = Access::Create(J("ChapterQuestsCompleted", "one", "2"));
    // The cast is unchecked and relies on Create returning this class for the type
    // "ChapterQuestsCompleted".
    auto* kind = static_cast<AccessChapterQuestsCompleted*>(chapter.get());
    EXPECT_EQ(kind->ChapterId, 0);
    // Value was a readable "2", yet Require is 0: once Id fails to parse, Value is not taken over.
    EXPECT_EQ(kind->Require, 0);
    EXPECT_TRUE(log.Contains("AccessChapterQuestsCompleted cant parse Id: one"));
    // The result is dropped at once, as the message is written during creation and not when the
    // condition is asked.
    Access::Create(J("ChapterQuestsCompleted", "1", "two"));
    EXPECT_TRUE(log.Contains("AccessChapterQuestsCompleted cant parse Value: two"));

    // A number in Id that fails falls back to the name in Value.
    world.current_location = LocationId::Solitaire;
    // "x" is no number, so the location is taken from "Solitaire" in Value, and the failed Id is
    // logged even though the condition works.
    EXPECT_TRUE(Access::Create(J("CurrentLocation", "x", "Solitaire"))->IsEnabled());
    EXPECT_TRUE(log.Contains("AccessCurrentLocation cant parse Id: x"));
    // With an unknown name in Value the wanted location stays None. The world is set to None too,
    // so the condition holds and thereby shows which default was kept.
    world.current_location = LocationId::None;
    EXPECT_TRUE(Access::Create(J("CurrentLocation", "", "Atlantis"))->IsEnabled());
    EXPECT_TRUE(log.Contains("AccessCurrentLocation cant parse Value: Atlantis"));

    // A missing character and a missing area have separate messages, each naming the JSON field it
    // was expected in.
    Access::Create(J("CharacterInsideArea", "", "beach"));
    EXPECT_TRUE(log.Contains("AccessCharacterInsideArea cant parse CharacterId from json.Id"));
    Access::Create(J("CharacterInsideArea", "raccoon", ""));
    EXPECT_TRUE(log.Contains("AccessCharacterInsideArea cant parse AreaId from json.Value"));
    Access::Create(J("CharacterAngle"));
    EXPECT_TRUE(log.Contains("AccessCharacterAngle cant parse CharacterId from json.Id"));
}

// These kinds throw instead of logging, so a mistake in the settings stops creation rather than
// leaving a condition with default values.
TEST(AccessKindsTest, StrictParsesRaise) {
    // Several entries mark where a rule ends. "setprofileid" shows that timestamp names are
    // case-sensitive, while CurrentLocation accepts "solitaire" in the table above. "1.5" is
    // refused because the upgrade id must be a whole number. QuestEffectActive may go without an
    // Id, meaning any quest, but an Id that is given has to be a number.
    const AccessJson bad[] = {
        J("TutorialShowed", "intro"), // a tutorial goes by number
        J("QuestCompleted", ""),           J("QuestEffectActive", "x"),
        J("ABCampaignGroup", "1", ""),     J("TimeSinceStartLastQSale", "", "soon"),
        J("HasTimestamp", "setprofileid"), J("BoosterCount", "Hammer"),
        J("LocationEnterCounts", "Moon"),  J("UpgradeStage", "1.5"),
        J("CoinsCount", "", "", "many"),
    };
    // No World is made here: the exception comes from reading the JSON, before any game state is
    // needed. Its type is left open.
    for (const auto& json : bad) EXPECT_ANY_THROW(Access::Create(json)) << json.Type << " " << json.Id;
}

// The angle loses its fraction before it is compared with the inclusive bounds 90 and 180.
TEST(AccessKindsTest, CharacterAngleTruncatesTheTurn) {
    World world;
    auto angle = Access::Create(J("CharacterAngle", "raccoon", "", "90", "180"));
    // 89.9 becomes 89 and is below Min; 180.9 becomes 180 and still equals Max; 181.0 is the first
    // turn above it. Rounding to nearest would give the wrong answer for both 89.9 and 180.9.
    for (auto [turn, expected] : {std::pair{89.9f, false}, {90.0f, true}, {180.9f, true}, {181.0f, false}}) {
        world.angles["raccoon"] = turn;
        EXPECT_EQ(angle->IsEnabled(), expected) << turn;
    }
}

// The price of a quest includes the quests that must be completed before it, found by following
// the opening conditions from quest to quest.
TEST(AccessKindsTest, QuestCostAddsTheGemPricesOfItsParents) {
    World world;
    // A (10 gems) opens after B (5 gems), which opens after C (100 coins: not gems).
    world.quest_gems = {{1, 10}, {2, 5}, {3, 0}};
    // The opening condition of quest 1 is an ordinary access condition, and the QuestCompleted
    // inside it is what makes quest 2 a parent.
    world.quest_opening[1] = Access::Create(J("QuestCompleted", "2"));
    AccessJson both;
    both.Type = "And";
    // Quest 3 sits inside an And, so the search for parents has to descend into child conditions.
    // The level condition beside it adds no gems.
    both.Children = {J("QuestCompleted", "3"), J("LevelsCompleted", "", "", "4")};
    world.quest_opening[2] = Access::Create(both);
    auto enough = Access::Create(J("QuestEnoughMoneyToBuyWithParents", "1"));
    // TotalCost belongs to the concrete class and is filled in by IsEnabled, so it is read after
    // the call: 10 + 5 + 0 = 15.
    auto* kind = static_cast<AccessQuestEnoughMoneyToBuyWithParents*>(enough.get());
    world.gems = 15;
    EXPECT_TRUE(enough->IsEnabled());
    EXPECT_EQ(kind->TotalCost, 15);
    // One gem short of the whole chain, though more than enough for quest 1 alone.
    world.gems = 14;
    EXPECT_FALSE(enough->IsEnabled());
    EXPECT_EQ(kind->TotalCost, 15); // recomputed, not added up again
}

// Quest 1 opens after quest 2 and quest 2 after quest 1. Following the parents has to end, with a
// log message, instead of recursing without limit.
TEST(AccessKindsTest, QuestCostSurvivesACycleInSettings) {
    World world;
    test::LogCapture log;
    world.quest_gems = {{1, 1}, {2, 1}};
    world.quest_opening[1] = Access::Create(J("QuestCompleted", "2"));
    world.quest_opening[2] = Access::Create(J("QuestCompleted", "1"));
    // Far more gems than the two quests cost, so the answer does not hinge on how the cycle is
    // counted; the exact total is left unchecked.
    world.gems = 1'000'000;
    EXPECT_TRUE(Access::Create(J("QuestEnoughMoneyToBuyWithParents", "1"))->IsEnabled());
    EXPECT_TRUE(log.Contains("waits on itself"));
}

// This overload judges the place passed in instead of the one the player holds, which is why no
// World is needed. Both bounds, 4 and 10, are inside the range.
TEST(AccessKindsTest, PlaceTakenTestsAGivenPlace) {
    auto node = Access::Create(J("AdventurePlaceTaken", "Tour", "", "4", "10"));
    auto* place = static_cast<AccessAdventurePlaceTaken*>(node.get());
    EXPECT_FALSE(place->IsEnabled(3));
    EXPECT_TRUE(place->IsEnabled(4));
    EXPECT_TRUE(place->IsEnabled(10));
    EXPECT_FALSE(place->IsEnabled(11));
}

} // namespace
} // namespace peaks
