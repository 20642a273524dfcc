/*
 * Reads the shipped booster, sale and game factor settings from the source assets and runs the
 * managers on them. The first case checks rules on the records themselves, the second saves a
 * played state, rebuilds the game and compares what comes back, and the third lets days pass to
 * watch the sales rotate. Text loads a file, Read parses it into a separate record, and AddObject
 * registers it among the game's resources, which the cases do before Init.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "cardgame/logic/prematch_booster_type.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_read_json.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "core/state/game_state.h"
#include "economy/boosters_manager.h"
#include "economy/game_factor_kinds.h"
#include "economy/game_factor_settings.h"
#include "economy/game_factors_manager.h"
#include "economy/levels_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "economy/sale_kinds.h"
#include "economy/sale_settings.h"
#include "economy/sales_manager.h"
#include "economy_fixture.h"
#include "engine/base/json_reader.h"

using peaks::Game;

namespace {

// The shipped boosters, sales and game factors, read from the sources.
class ShippedBoostersAndSales : public test::EconomyFixture {
protected:
    // The resource table is reached through a static call and outlives this fixture, so the ids
    // added here are taken out again before the base class comes down.
    void TearDown() override {
        for (const auto& id : added_) peaks::Res::ScriptableObjects().Remove(id);
        EconomyFixture::TearDown();
    }
    // The path picks the folder: objects/SalesList_Main.json begins with objects/Sales and is read
    // below /sales/, while settings/boosters_settings.json is read below /economy/. A missing file
    // gives empty text, which fails the test here and names the path.
    std::string Text(const std::string& path) {
        // The sales keep their settings with the rest of their content.
        const bool sales = path.rfind("objects/Sales", 0) == 0;
        std::ifstream file(SourceAssets() + (sales ? "/sales/" : "/economy/") + path);
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_FALSE(text.str().empty()) << path;
        return text.str();
    }
    // Puts a shipped settings asset in place as the content build would.
    void AddObject(const std::string& id) {
        // An asset already held under this id is removed first, so that the shipped text takes its
        // place.
        peaks::Res::ScriptableObjects().Remove(id);
        peaks::Res::ScriptableObjects().Add(id, std::make_shared<const peaks::ResSettingsAsset>(
                                                    peaks::ResSettingsAsset{id, Text("objects/" + id + ".json")}));
        added_.push_back(id);
    }
    // Parses into a fresh record and leaves the game's resources alone. A parsing error fails the
    // test with the reader's message, but the record is still returned as far as it was filled.
    template <class T>
    T Read(const std::string& id) {
        T record{};
        engine::json::Reader reader(id);
        EXPECT_TRUE(engine::json::ReadText(Text("objects/" + id + ".json"), record, reader)) << reader.ErrorText();
        return record;
    }
    // Prestart boosters come in two reward item types, so both are searched. A null reward has
    // nothing to check and passes.
    static void NoPeek(const peaks::Reward* reward, const std::string& where) {
        if (!reward) return;
        for (const auto* item : reward->Find<peaks::RewardPrestartBooster>()) {
            EXPECT_NE(item->Id, peaks::PrestartBoosterId::Peek) << where;
        }
        for (const auto* item : reward->Find<peaks::RewardPrestartBoosterInfin>()) {
            EXPECT_NE(item->Id, peaks::PrestartBoosterId::Peek) << where;
        }
    }
    std::vector<std::string> added_;
};

TEST_F(ShippedBoostersAndSales, ReadAndKeepWhatTheGameReliesOn) {
    Game::Boosters().Settings.Read(Text("settings/boosters_settings.json"));
    Game::PrestartBoosters().ReadSettings(Text("settings/prestart_boosters_settings.json"));
    EXPECT_EQ(Game::Boosters().Settings.Items.Size(), 3u);
    // The reminder looks the fan, jokers and plane up by the card game's flags.
    using peaks::PrematchBoosterType;
    for (auto type : {PrematchBoosterType::Fan, PrematchBoosterType::Jokers, PrematchBoosterType::Plane}) {
        EXPECT_NE(Game::PrestartBoosters().Settings.Find(type), nullptr);
    }
    // The peek is built but never offered.
    const auto* peek = Game::PrestartBoosters().Settings.Find(peaks::PrestartBoosterId::Peek);
    // The lines below read through the pointer, so a missing record has to end the test here.
    ASSERT_NE(peek, nullptr);
    EXPECT_FALSE(peek->IsUnlocked());
    EXPECT_FALSE(peek->IsAboutPopupDue());
    EXPECT_EQ(peek->Buying.Price, nullptr);

    // Sales: the container ends with an entry for everyone, every kind is there, one sale answers
    // the exit button, and every sale without a time of its own is a piggy bank.
    const auto container = Read<peaks::SalesListsContainer>("SalesListsContainer");
    // Calling back() on an empty list is undefined, and so is reading an absent Access, so both
    // are asserted before use.
    ASSERT_FALSE(container.List.empty());
    ASSERT_TRUE(container.List.back().Access.has_value());
    EXPECT_EQ(container.List.back().Access->Type, "True");
    for (const auto& entry : container.List) {
        const auto list = Read<peaks::SalesList>(entry.List);
        // Kinds are a set, so several sales of one kind count once, while exit_sales counts each
        // matching trigger. Both start afresh for each list, so one list cannot make up for what
        // another lacks.
        std::set<peaks::SaleType> kinds;
        int exit_sales = 0;
        for (const auto& sale : list.List) {
            kinds.insert(sale->Type);
            // The comparison adds 1 for an exit trigger and 0 for another one.
            for (auto trigger : sale->ActionsTriggers) exit_sales += trigger == peaks::SaleTriggerType::OnLevelExit;
            if (sale->Duration <= 0) {
                EXPECT_EQ(sale->Type, peaks::SaleType::Safe) << sale->Name;
            }
            for (const auto& option : sale->Options) {
                // The raw pointer is lent for the length of this call, and it stays null for a
                // pack without a reward.
                for (const auto& pack : option.Packs) NoPeek(pack.GetBuyingSettings().Reward.get(), sale->Name);
            }
        }
        EXPECT_EQ(kinds.size(), 6u) << entry.List;
        EXPECT_EQ(exit_sales, 1) << entry.List;
    }

    // Game factors: the list ends with an entry for everyone; every settings asset makes its factors.
    const auto factors = Read<peaks::GameFactorsList>("GameFactorsSettingsList");
    ASSERT_FALSE(factors.List.empty());
    ASSERT_TRUE(factors.List.back().AccessJson.has_value());
    EXPECT_EQ(factors.List.back().AccessJson->Type, "True");
    // Gathered across all the settings assets together, so one asset need not use every kind; an
    // id met again does not add to the count.
    std::set<std::string> ids;
    for (const auto& entry : factors.List) {
        const auto settings = Read<peaks::GameFactorsSettings>(entry.Settings);
        // The factor is created just to ask for its id and is dropped at once.
        for (const auto& record : settings.Factors) ids.insert(peaks::GameFactorsFactory::Create(record)->GetId());
    }
    EXPECT_EQ(ids.size(), 12u) << "the twelve kinds are all in use";
}

TEST_F(ShippedBoostersAndSales, EveryStateComesBackUnchangedThroughTheSavedGame) {
    Game::Boosters().Settings.Read(Text("settings/boosters_settings.json"));
    Game::PrestartBoosters().ReadSettings(Text("settings/prestart_boosters_settings.json"));
    // The two containers are registered together with the lists and settings they name, all before
    // Init.
    for (const char* id : {"SalesListsContainer", "SalesList_Main", "GameFactorsSettingsList",
                           "GameFactorsSettings_Newcomer", "GameFactorsSettings_Main"}) {
        AddObject(id);
    }
    Game::Player().SessionNum = 3;
    Game::Levels().CheatSetNumCompleted(40);
    Game::Sales().Init();
    Game::GameFactors().Init();

    // The steps from here on change each of the four sections compared below, so that a value lost
    // on loading shows up in the text.
    Game::Boosters().Add(peaks::BoosterId::Joker, 3);
    Game::PrestartBoosters().Add(peaks::PrestartBoosterId::Fan, 2);
    Game::PrestartBoosters().AddInfin(peaks::PrestartBoosterId::Plane, 900);
    Game::Sales().StartByTrigger(peaks::SaleTriggerType::OnMapEnter);
    Game::GameFactors().ChooseSeedCategory();
    Game::GameFactors().OnLevelWin();
    Game::GameFactors().OnLevelLose();

    peaks::GameState saved;
    saved.PrepareNewSaving();
    // Joins the four sections into one text, a line for each. A section that is absent is written
    // as none instead of being skipped, so its loss shows as a difference.
    auto part = [](const peaks::GameState& state) {
        std::string text;
        for (const char* key : {"boosters", "prestart_boosters", "sales", "game_factors"}) {
            const auto* data = state.GetData(key);
            text += std::string(key) + "=" + (data ? engine::json::Write(*data) : "none") + "\n";
        }
        return text;
    };
    const std::string before = part(saved);
    // Two empty states would also compare equal, so the text must first be seen to hold the three
    // jokers and a factor's history.
    EXPECT_NE(before.find(R"("2":{"count":3)"), std::string::npos) << before;
    EXPECT_NE(before.find("HistoryFactor"), std::string::npos) << before;

    // The managers start over here, so the played state has to return through the saving's text.
    Rebuild();
    peaks::GameState loaded;
    loaded.Read(saved.GetHash());
    // The state is applied before Init, so that the sales and factors start up with the loaded
    // values in place.
    loaded.ApplyToGameManagers();
    // The session number and the completed levels are set again to the same values, so that Init
    // meets the same conditions as in the first run.
    Game::Player().SessionNum = 3;
    Game::Levels().CheatSetNumCompleted(40);
    Game::Sales().Init();
    Game::GameFactors().Init();
    peaks::GameState again;
    again.PrepareNewSaving();
    EXPECT_EQ(part(again), before);
}

TEST_F(ShippedBoostersAndSales, TheQueuedSalesTakeTheirTurnsAndComeRoundAgain) {
    AddObject("SalesListsContainer");
    AddObject("SalesList_Main");
    Game::Player().SessionNum = 2;
    Game::Levels().CheatSetNumCompleted(40);
    auto& sales = Game::Sales();
    sales.Init();
    // Every few days the player comes to the map and, now and then, leaves the shop unbought.
    std::vector<std::string> started;
    // Seven starts end the loop early; the limit of twelve visits ends it even when the rotation
    // stops short.
    for (int visit = 0; visit < 12 && started.size() < 7; ++visit) {
        std::map<std::string, int32_t> starts;
        // The counts are noted before the triggers, so a rise afterwards marks a sale that started
        // on this visit.
        for (const auto* sale : sales.GetAllSales()) starts[sale->Settings->Name] = sale->StartCount;
        sales.StartByTrigger(peaks::SaleTriggerType::OnMapEnter);
        sales.StartByTrigger(peaks::SaleTriggerType::OnShopExit);
        for (const auto* sale : sales.GetAllSales()) {
            // Sales outside the queue may start on the same triggers and are left out of the
            // record.
            if (sale->Settings->IsQueued && sale->StartCount > starts[sale->Settings->Name]) {
                started.push_back(sale->Settings->Name);
            }
        }
        Pass(3 * 86400);
    }
    auto expected = peaks::SalesManager::SalesQueue();
    // The first name is expected once more at the end, which shows the queue starting over. A
    // queue of six names and this repeat make up the seven starts the loop waits for.
    expected.push_back(expected.front());
    EXPECT_EQ(started, expected) << "each queued name is a shipped sale, so the rotation never stalls";
}

} // namespace
