/*
 * Tests how a saving is turned into text and back, and what the game makes of one it has read. The
 * GameStateText tests need no game: they pass objects through GameStateCrypto's Encode and Decode.
 * The GameStateRecord tests call Rebuild first, since the managers they check belong to the
 * peaks::Game registry. From there Read fills States, Version and Time from text,
 * ApplyToGameManagers passes the parts to the managers, and PrepareNewSaving fills States for the
 * next write. A LogCapture is made just before the steps whose warnings matter.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "core/game.h"
#include "core/state/game_state.h"
#include "economy/coins_manager.h"
#include "economy/lives_manager.h"
#include "game_fixture.h"
#include "scripted/tutorials_manager.h"
#include "support/log_capture.h"

using peaks::GameState;
using peaks::GameStateCrypto;
namespace json = engine::json;

TEST(GameStateText, EscapesBeyondAsciiAndReadsBack) {
    json::object state{{"name", "Квенла 🌴"}, {"tab", "a\tb\x7f"}};
    const std::string text = GameStateCrypto::Encode(state);
    EXPECT_EQ(text, R"({"name":"\u041a\u0432\u0435\u043d\u043b\u0430 \ud83c\udf34","tab":"a\tb\u007f"})");
    auto back = GameStateCrypto::Decode(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, state);
}

TEST(GameStateText, NumbersKeepTheirKindAndNeverAnExponent) {
    // The values sit where a number's kind is easily lost: 9007199254740993 is 2^53 + 1, which a
    // double would round to ...992, and 18446744073709551615 fits only an unsigned 64-bit integer.
    // 1e-7f is small enough that usual formatting would choose an exponent.
    json::object state{{"streaks", json::FromFloat(0.35f)},
                       {"half", json::FromFloat(0.5f)},
                       {"tiny", json::FromFloat(1e-7f)},
                       {"big", int64_t{9007199254740993}},
                       {"huge", uint64_t{18446744073709551615u}},
                       {"3", 1000},
                       {"14", 2000}};
    const std::string text = GameStateCrypto::Encode(state);
    // Both ends are left out so that i - 1 and i + 1 stay inside the text. Asking for a digit
    // before the letter keeps the e in keys such as "streaks" from counting as an exponent.
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        const bool exponent =
            (text[i] == 'e' || text[i] == 'E') && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
            (std::isdigit(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '-' || text[i + 1] == '+');
        EXPECT_FALSE(exponent) << text;
    }
    EXPECT_NE(text.find(R"("streaks":0.35,"half":0.5,)"), std::string::npos) << text;
    // Keys stay in the order of insertion; sorted as text, "14" would come before "3".
    EXPECT_NE(text.find(R"("3":1000,"14":2000)"), std::string::npos) << text;
    auto back = GameStateCrypto::Decode(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->at("big").is_int64());
    EXPECT_TRUE(back->at("huge").is_uint64());
    EXPECT_TRUE(back->at("half").is_double());
    // Compared as floats, because the double nearest to 0.35 differs from 0.35f widened to a
    // double.
    EXPECT_EQ(static_cast<float>(back->at("streaks").as_double()), 0.35f);
}

TEST(GameStateText, OnlyAnObjectIsASaving) {
    // Three kinds of refusal: no text at all, text cut short, and valid JSON whose top level is
    // not an object.
    for (const char* text : {"", "null", "[1,2]", "{\"a\":", "42", "\"text\""}) {
        EXPECT_FALSE(GameStateCrypto::Decode(text)) << text;
    }
}

class GameStateRecord : public test::GameFixture {};

TEST_F(GameStateRecord, ReadingSetsVersionAndTimeButNeverTheId) {
    Rebuild();
    GameState state;
    const std::string own_id = state.Id();
    ASSERT_FALSE(own_id.empty());
    EXPECT_TRUE(state.Read(R"({"save_id":"other-device","version":10,"time":1000})"));
    EXPECT_EQ(state.Version, 10);
    EXPECT_EQ(state.Time, 1000);
    EXPECT_EQ(state.Id(), own_id);
    state.PrepareNewSaving();
    EXPECT_EQ(state.States.at("save_id").as_string(), own_id);
    // The next saving takes the version read plus one, 10 to 11 here.
    EXPECT_EQ(state.Version, 11);

    // Unreadable text is an empty saving of version 1, stamped now.
    EXPECT_FALSE(state.Read("[1]"));
    EXPECT_TRUE(state.States.empty());
    EXPECT_EQ(state.Version, 1);
    // An exact match can be expected: the fixture's clock is virtual, set to a fixed date, and no
    // frame runs in this test.
    EXPECT_EQ(state.Time, peaks::Game::ServerTime().Now());
}

TEST_F(GameStateRecord, WritesTheKeysInOrderAndOldCoinsReadBack) {
    Rebuild();
    GameState state;
    state.PrepareNewSaving();
    std::vector<std::string> keys;
    for (const auto& member : state.States) keys.emplace_back(member.key());
    const std::vector<std::string> expected = {"save_id",     "version",     "time",
                                               "player",      "lives",       "levels",
                                               "coins",       "boosters",    "prestart_boosters",
                                               "gems",        "quests",      "chapters",
                                               "upgrades",    "tutorials",   "timestamps",
                                               "music",       "sounds",      "sales",
                                               "daily_bonus", "abcampaigns", "currencies",
                                               "adventures",  "challenges",  "app_rating",
                                               "purchases",   "anticheater", "minigames",
                                               "battlepass",  "game_factors"};
    // Comparing whole vectors makes a missing, extra or moved key fail.
    EXPECT_EQ(keys, expected);

    // A saving of an earlier version kept the coins as "diamonds".
    test::LogCapture log;
    ASSERT_TRUE(state.Read(R"({"version":3,"time":5,"diamonds":{"count":77}})"));
    state.ApplyToGameManagers();
    EXPECT_EQ(peaks::Game::Coins().Count(), 77);
    EXPECT_TRUE(log.Contains("Not implemented field in GameState : coins"));
    EXPECT_EQ(state.GetCoins(), 0) << "the chooser's description does not look at diamonds";
}

TEST_F(GameStateRecord, ANewPlayersEmptySavingWarnsOfNoMissingPart) {
    Rebuild();
    GameState state;
    // A failed Read leaves States empty, which is treated differently from a saving that has some
    // parts and lacks others: only the latter is warned about.
    EXPECT_FALSE(state.Read(""));
    test::LogCapture log;
    state.ApplyToGameManagers();
    EXPECT_FALSE(log.Contains("Not implemented field in GameState"));
    EXPECT_EQ(peaks::Game::Coins().Count(), 0);
}

TEST_F(GameStateRecord, ASavingFromTheFutureIsReportedAndUsed) {
    Rebuild();
    GameState state;
    const int64_t later = peaks::Game::ServerTime().Now() + 3600;
    ASSERT_TRUE(state.Read(R"({"version":3,"time":)" + std::to_string(later) + R"(,"coins":{"count":5}})"));
    test::LogCapture log;
    state.ApplyToGameManagers();
    EXPECT_TRUE(log.Contains("OutOfSyncTime: now"));
    EXPECT_EQ(peaks::Game::Coins().Count(), 5);
}

TEST_F(GameStateRecord, APartThatCannotBeReadGivesItsManagerTheDefaultsAndTheRestIsRead) {
    Rebuild();
    GameState state;
    // The first id is readable and the second is not; the list must still end up empty, not half
    // filled with 21000.
    ASSERT_TRUE(state.Read(R"({"version":3,"time":5,"coins":{"count":9},"tutorials":{"showed_ids":[21000,{}]}})"));
    test::LogCapture log;
    EXPECT_NO_THROW(state.ApplyToGameManagers());
    EXPECT_TRUE(log.Contains("the part tutorials cannot be read"));
    EXPECT_TRUE(peaks::Game::Tutorial().ShowedIds.empty());
    EXPECT_EQ(peaks::Game::Coins().Count(), 9);
}

// Counts the game cannot go on from are brought into range when a saving is read, one warning
// each, and the game then plays on them.
TEST_F(GameStateRecord, ValuesOutOfRangeAreBroughtIntoRange) {
    Rebuild();
    struct Case {
        const char* saving;
        const char* part;
        const char* key;
        int64_t read_as;
    };
    // A null part means that the key stands at the top of the saving. The largest values matter
    // for their type: 18446744073709551615 cast to int64_t would become -1, and a version of
    // 9223372036854775807 could not be raised by one.
    const Case cases[] = {
        {R"({"lives":{"count":-3}})", "lives", "count", 0},
        {R"({"coins":{"count":-5}})", "coins", "count", 0},
        {R"({"coins":{"count":99999999999}})", "coins", "count", GameState::kMaxCount},
        {R"({"gems":{"count":18446744073709551615}})", "gems", "count", GameState::kMaxCount},
        {R"({"levels":{"num_completed":-2}})", "levels", "num_completed", 0},
        {R"({"version":9223372036854775807})", nullptr, "version", GameState::kMaxVersion},
        {R"({"version":-4})", nullptr, "version", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saving);
        test::LogCapture log;
        GameState state;
        ASSERT_TRUE(state.Read(c.saving));
        // Counted before ApplyToGameManagers, which adds warnings of its own for the parts these
        // short savings lack.
        EXPECT_EQ(log.Problems().size(), 1u);
        EXPECT_TRUE(log.Contains("is out of range"));
        const auto& holder = c.part ? state.States.at(c.part).as_object() : state.States;
        EXPECT_EQ(holder.at(c.key).as_int64(), c.read_as);
        EXPECT_TRUE(state.PartsAreWhole());
        state.ApplyToGameManagers();
        state.PrepareNewSaving();
        // PrepareNewSaving raises the version, so a limit too close to the type's maximum would
        // show here as a negative number; -4 is read as 0 and becomes 1.
        EXPECT_GT(state.Version, 0);
    }
    // The managers go on from them: a reward still adds to the largest count.
    GameState rich;
    rich.Read(R"({"coins":{"count":99999999999},"lives":{"count":-3}})");
    rich.ApplyToGameManagers();
    EXPECT_NO_THROW(peaks::Game::Coins().Add(500));
    EXPECT_EQ(peaks::Game::Lives().Count(), 0);
}
