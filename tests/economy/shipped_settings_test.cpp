/*
 * Runs the settings files under SourceAssets() through the economy's own readers and checks the
 * values the game depends on. Text() supplies a file's contents, and NoLotteryTickets() is applied
 * to the rewards of levels, shop slots, coin packs, the lives offer and the daily bonus. The
 * second test walks the enumerators of CurrencyType by reflection, so a newly described currency
 * is checked without touching the test.
 */
#include <gtest/gtest.h>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/daily_bonus_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "economy/shop_manager.h"
#include "economy_fixture.h"
#include "engine/base/json_reader.h"

using peaks::Game;

namespace {

class ShippedSettings : public test::EconomyFixture {
protected:
    std::string Text(const std::string& id) {
        std::ifstream file(SourceAssets() + "/economy/settings/" + id + ".json");
        std::stringstream text;
        text << file.rdbuf();
        // A file that can't be opened also ends up as empty text, so this reports its id. The
        // check doesn't stop the test, and the empty text still goes to the reader.
        EXPECT_FALSE(text.str().empty()) << id;
        return text.str();
    }
    // No reward hands out lottery tickets, nor the peek, which does nothing on the field.
    static void NoLotteryTickets(const peaks::Reward* reward, const std::string& where) {
        // Rewards are optional in most places, so null passes.
        if (!reward) return;
        for (const auto* currency : reward->Find<peaks::RewardCurrency>()) {
            EXPECT_NE(currency->CurrencyType, peaks::CurrencyType::LotteryTicket) << where;
        }
        // The peek could be handed out through either of two reward types, so both are searched.
        for (const auto* booster : reward->Find<peaks::RewardPrestartBooster>()) {
            EXPECT_NE(booster->Id, peaks::PrestartBoosterId::Peek) << where;
        }
        for (const auto* booster : reward->Find<peaks::RewardPrestartBoosterInfin>()) {
            EXPECT_NE(booster->Id, peaks::PrestartBoosterId::Peek) << where;
        }
    }
};

TEST_F(ShippedSettings, ReadWithoutErrorsAndKeepWhatTheGameReliesOn) {
    Game::Gems().ReadSettings(Text("gems_settings"));
    Game::Coins().ReadSettings(Text("coins_settings"));
    Game::Shop().ReadSettings(Text("shop_settings"));
    Game::Lives().ReadSettings(Text("lives_settings"));
    Game::Currencies().ReadSettings(Text("currencies_settings"));
    Game::Levels().Settings.Init(Text("levels_settings"));

    const auto& levels = Game::Levels().Settings;
    EXPECT_EQ(levels.LevelNamePrefix, "level");
    EXPECT_TRUE(levels.IsMainRoad);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(levels.GetLevelHard(n), peaks::LevelHard::Normal) << "the first levels are easy: " << n;
    }
    EXPECT_EQ(levels.GetLevelHard(8), peaks::LevelHard::Red);
    EXPECT_EQ(levels.GetLevelHard(20), peaks::LevelHard::Purple);
    NoLotteryTickets(levels.EachLevelReward.get(), "each level");
    for (const auto& [number, level] : levels.Levels) NoLotteryTickets(level.Reward.get(), "a level");
    for (const auto* slot : Game::Shop().GetAllSettings()) NoLotteryTickets(slot->Buying.Reward.get(), "the shop");
    for (const auto& [id, pack] : Game::Coins().Settings.Items) NoLotteryTickets(pack.Buying.Reward.get(), "a pack");
    NoLotteryTickets(Game::Lives().Settings.Buying.Reward.get(), "the lives offer");
    EXPECT_GT(Game::Lives().Settings.MaxCount, 0);
    EXPECT_GT(Game::Lives().Settings.RecoverDuration, 0);

    // The daily bonus is read in two steps, text into the JSON struct and then Init(). The assert
    // stops the test before Init() could work on a half-read struct.
    engine::json::Reader reader("daily_bonus_settings");
    peaks::DailyBonusSettingsJson json;
    ASSERT_TRUE(engine::json::ReadText(Text("daily_bonus_settings"), json, reader)) << reader.ErrorText();
    peaks::DailyBonusSettings bonus;
    bonus.Init(json);
    ASSERT_FALSE(bonus.Groups.empty());
    for (const auto& group : bonus.Groups) {
        for (size_t i = 0; i < group.Days.size(); ++i) {
            // Position 0 must carry Number 1, position 1 Number 2, and so on, with no gaps or
            // repeats within a group.
            EXPECT_EQ(group.Days[i].Number, static_cast<int32_t>(i + 1)) << "days are numbered from 1";
            // A day must have a reward, and NoLotteryTickets() alone would let a null one through.
            ASSERT_NE(group.Days[i].Reward, nullptr);
            NoLotteryTickets(group.Days[i].Reward.get(), "the daily bonus");
        }
    }
}

// Every event currency has settings: the card table's vault shows its picture, prices and
// conditions ask whether it is enabled, and asking for the settings of one without raises.
TEST_F(ShippedSettings, EveryEventCurrencyHasItsPictureAndCondition) {
    Game::Currencies().ReadSettings(Text("currencies_settings"));
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<peaks::CurrencyType>>([&](auto member) {
        // This return, like a failed ASSERT below, leaves the lambda for one enumerator only; the
        // remaining currencies are still checked.
        if (member.value == peaks::CurrencyType::None) return;
        ASSERT_NO_THROW(Game::Currencies().GetCurrencySettings(member.value)) << member.name;
        const peaks::CurrenciesSettings& settings = Game::Currencies().GetCurrencySettings(member.value);
        EXPECT_NE(settings.Access, nullptr) << member.name;
        bool drawn = false;
        // The picture may lie in any subfolder, but its file name must be exactly Icon plus
        // ".svg".
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceAssets()))
            drawn = drawn || entry.path().filename() == settings.Icon + ".svg";
        EXPECT_TRUE(drawn) << member.name << ": no picture " << settings.Icon;
    });
}

} // namespace
