#include <gtest/gtest.h>

#include <set>

#include "core/game.h"
#include "core/player/player_manager.h"
#include "core/player/profiles_manager.h"
#include "core/server_time.h"
#include "core/settings/game_settings.h"
#include "core/texts_manager.h"
#include "economy/reward.h"
#include "engine/assets/files.h"
#include "game_fixture.h"

using peaks::Game;

class Player : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Rebuild();
    }
    // A game start at a given clock time.
    void StartSessionAt(int64_t start) {
        Game::ServerTime().SetNow(start);
        Game::Player().IncSessionNum();
    }
};

TEST_F(Player, AverageSessionLength) {
    auto& player = Game::Player();
    StartSessionAt(1000);
    player.SessionPauseTime = 1600;
    StartSessionAt(2000);
    EXPECT_EQ(player.AvgSessionLength, 600);
    player.SessionPauseTime = 2300;
    StartSessionAt(3000);
    EXPECT_EQ(player.AvgSessionLength, 450);
    // A session that ended in a crash never paused: the mean stays as it was.
    StartSessionAt(5000);
    EXPECT_EQ(player.LastSessionPauseTime, 0);
    EXPECT_EQ(player.AvgSessionLength, 450);
}

TEST_F(Player, StatesRoundTripAndAMissingProfileGetsADefaultOne) {
    auto& player = Game::Player();
    int changes = 0;
    struct Counter : engine::Object {
        int* count;
        void On() { ++*count; }
    } counter;
    counter.count = &changes;
    player.OnChangeListeners.Add(&counter, &Counter::On);

    player.ReadStates(nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(player.Profile.Name.starts_with("player-"));
    EXPECT_EQ(player.Profile.Avatar, "icon_avatar_0");

    player.SetLastLocation(peaks::LocationId::Au19);
    player.SetLastLocation(peaks::LocationId::Au19);
    EXPECT_EQ(changes, 2) << "the same location raises no event";

    const auto states = player.GetStates();
    Game::Player().ReadStates(&states);
    EXPECT_EQ(changes, 2) << "a stored profile is read silently";
    EXPECT_EQ(Game::Player().GetStates(), states);
}

TEST_F(Player, AvatarIdsAndBotNames) {
    EXPECT_EQ(peaks::ProfilesManager::GetAvatarIndex("icon_avatar_7"), 7);
    EXPECT_THROW(peaks::ProfilesManager::GetAvatarIndex("avatar"), std::invalid_argument);
    const auto ids = peaks::ProfilesManager::GetAvatarsIds();
    ASSERT_EQ(ids.size(), 11u);
    EXPECT_EQ(ids.front(), "icon_avatar_0");
    EXPECT_EQ(ids.back(), "icon_avatar_10");

    // The packaged table of the opponents' names.
    const auto table = engine::files::ReadText(PackagedContent() + "/texts/bots_names_texts.json");
    ASSERT_TRUE(table);
    Game::Texts().Read(*table);
    std::set<std::string> names;
    for (int i = 0; i < 100; ++i) names.insert(Game::Profiles().GetRandomBotProfile().Name);
    EXPECT_EQ(names.size(), 100u);

    // Once every numbered name is out, the draw still ends, with a common name.
    for (int i = 0; i < 440; ++i) Game::Profiles().GetUniqueBotName();
    EXPECT_TRUE(Game::Profiles().GetUniqueBotName().starts_with("player-"));
}

TEST_F(Player, GameSettingsAddressesAndGift) {
    auto& settings = Game::Settings();
    settings.Read(R"({"NewPlayer": {"Reward": {"Items": []}},
                      "PolicyUrls": [{"Language": "En", "Url": "en-policy"}],
                      "TermsUrls": [{"Language": "ru", "Url": "lower-case-is-english"}],
                      "HelpUrl": "help", "AppUrlAndroid": "android", "AppUrlIOs": "ios"})");
    EXPECT_EQ(settings.NewPlayer().Reward(), nullptr);
    EXPECT_EQ(peaks::GameSettings::UrlFor(settings.PolicyUrls(), peaks::Language::Ru), "en-policy");
    EXPECT_EQ(settings.TermsUrls()->count(peaks::Language::En), 1u);
    EXPECT_EQ(settings.HelpUrl(), "help");
    EXPECT_THROW(settings.Read(R"({"PolicyUrls": [{"Language": "En", "Url": "a"}, {"Language": "Xx", "Url": "b"}]})"),
                 std::runtime_error);
}
