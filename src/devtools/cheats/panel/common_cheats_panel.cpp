/*
 * Supplies the console with options that read and change the running game through the managers
 * reached from Game. Options builds the list, and each entry carries lambdas that DebugConsole
 * runs later, when it draws the entry or the user acts on it. Work too long for a lambda sits in
 * the panel's methods and in the free functions above them. The panel's own fields are parameters:
 * the user edits them in one entry, and the buttons read them at the moment of the press.
 */
#include "devtools/cheats/panel/common_cheats_panel.h"

#include <fmt/format.h>

#include <functional>
#include <memory>

#include "content/abtest/ab_campaigns_manager.h"
#include "content/statistics/statistics_server_connection.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/state/game_state_saver.h"
#include "devtools/cheats/popups/quests_cheat_popup.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/game_factors_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_booster_id.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "economy/reward_json.h"
#include "economy/sale.h"
#include "economy/sale_settings.h"
#include "economy/sales_manager.h"
#include "engine/base/log.h"
#include "engine/system/frame_time.h"
#include "events/adventure.h"
#include "events/adventures_manager.h"
#include "events/battlepass_adventure.h"
#include "events/battlepass_manager.h"
#include "events/challenge.h"
#include "events/challenges_manager.h"
#include "events/daily_mission.h"
#include "events/daily_mission_data.h"
#include "events/levels_road_adventure.h"
#include "events/tournament_gold_cards_adventure.h"
#include "locations/locations_manager.h"
#include "popups/events/adventure_chests_popup.h"
#include "popups/events/tournament_finish_popup.h"
#include "popups/events/tournament_start_popups.h"
#include "popups/level/reward_popup.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tutorial_id.h"
#include "scripted/tutorials_manager.h"
#include "ui/panels/hud/fortune_wheel_panel.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/location/themed_location_panels.h"

namespace peaks {

namespace {

constexpr const char* kBattlepass = "------------------------------------------------------------ BATTLEPASS";

int32_t Currency(CurrencyType type) {
    return Game::Currencies().GetCount(type);
}

// Does the work of OptionsContainer::Toggle, which is protected and so out of reach for the free
// functions below. Step keeps its default, as a toggle doesn't use it.
Option MakeToggle(const char* category, const char* name, std::function<bool()> get, std::function<void(bool)> set) {
    Option option{Option::Kind::Toggle, category, name};
    option.GetToggle = std::move(get);
    option.SetToggle = std::move(set);
    return option;
}

// The id is captured by value, since both lambdas outlive this call. The setter asks for the state
// again and acts only on a real change, so an adventure that is already running isn't started a
// second time, nor a stopped one stopped again.
Option AdventureToggle(const char* name, std::string id) {
    return MakeToggle(
        "Custom Currencies and Adventures", name, [id] { return Game::Adventures().IsActive(id); },
        [id](bool on) {
            const bool active = Game::Adventures().IsActive(id);
            if (on && !active) Game::Adventures().StartAdventure(id);
            if (!on && active) Game::Adventures().StopAdventure(id);
        });
}

// Follows the same pattern as AdventureToggle, but starts and finishes the challenge through the
// manager's separate cheat calls.
Option ChallengeToggle(const char* name, std::string id) {
    return MakeToggle(
        "Challenges", name, [id] { return Game::Challenges().IsActive(id); },
        [id](bool on) {
            const bool active = Game::Challenges().IsActive(id);
            if (on && !active) Game::Challenges().StartByCheat(id);
            if (!on && active) Game::Challenges().FinishByCheat(id);
        });
}

// All three finish buttons show this same sample reward, 500 Coins and 3600 of LivesInfin; only
// the size handed to the popup differs. The reward isn't taken here, unlike in GiveAmulet.
void ShowFinishPopup(AdventureRewardSize size) {
    RewardJson json;
    json.Items.push_back({"Coins", 500, "", ""});
    json.Items.push_back({"LivesInfin", 3600, "", ""});
    std::shared_ptr<const Reward> reward = Reward::TryCreate(json);
    TournamentGoldCardsFinishPopup::Open(size, reward, nullptr);
}

// Five minutes of one prestart booster, granted and shown; the debugging console steps aside.
void GiveAmulet(PrestartBoosterId id, bool timered) {
    auto reward = std::make_shared<Reward>();
    Reward single;
    single.Add(std::make_unique<RewardPrestartBoosterInfin>(id, 300, timered));
    reward->Merge(single);
    // The reward is taken before the popup opens, so the grant doesn't wait for the player to
    // close it.
    reward->Take();
    RewardPopup::Open(-1, reward, nullptr);
    // This runs from a button press inside DebugConsole::Build, so the console still finishes the
    // current frame and is gone from the next one. The toggle key brings it back.
    DebugConsole::Instance().Hide();
}

// Gives the base type, which is enough for the callers here: they touch only StartTime and
// Duration.
Adventure& BattlepassAdventureOf() {
    return Game::Adventures().GetAdventure("Battlepass");
}

// Pads to the width of "False", so "True" gets one leading space and the columns of successive log
// lines stay aligned.
std::string Bool5(bool value) {
    return fmt::format("{:>5}", value ? "True" : "False");
}

} // namespace

void CommonCheatsPanel::UpdateActiveMissions() {
    DailyMissionData data;
    data.IsWin = DailyMissionIsWin::True;
    // Every counter gets the same value, so one call can advance missions of different types at
    // once. The list holds pointers to the fields because the loop has to write into data itself.
    // A new counter in DailyMissionData stays untouched here until it is added to the list.
    for (int32_t* field : {&data.Coins,      &data.TotalCards,
                           &data.Jokers,     &data.Hearts,
                           &data.Diamonds,   &data.Clubs,
                           &data.Spades,     &data.Two,
                           &data.Three,      &data.Four,
                           &data.Five,       &data.Six,
                           &data.Seven,      &data.Eight,
                           &data.Nine,       &data.Ten,
                           &data.Jack,       &data.Queen,
                           &data.King,       &data.Ace,
                           &data.Undo,       &data.AdditionalCards,
                           &data.CardStreaks}) {
        *field = UpdateCount;
    }
    data.FortuneWheel = data.PreJokers = data.Fan = data.Plane = true;
    Game::Battlepass().UpdateMissionsValue(data);
}

void CommonCheatsPanel::SetAdventureTimeToTheEnd() {
    for (Adventure* adventure : Game::Adventures().GetAll()) {
        // The battle pass is left out because it has its own button, SetBPNSecToEnd, driven by
        // UpdateCount instead of SecondsToEnd. Null entries and adventures that aren't running are
        // skipped too.
        if (!adventure || dynamic_cast<BattlepassAdventure*>(adventure) || !adventure->IsActive()) continue;
        // The end is moved by shifting the start, with Duration unchanged. At time 10000, with
        // SecondsToEnd 60 and Duration 3600, the start becomes 6460, and 6460 + 3600 gives 10060,
        // a minute from now.
        adventure->StartTime = Game::ServerTime().Now() + SecondsToEnd - adventure->Duration;
        Game::Saver().Save();
    }
}

void CommonCheatsPanel::SetChallengeTimeToTheEnd() {
    for (Challenge* challenge : Game::Challenges().GetAll()) {
        if (!challenge->IsActive()) continue;
        challenge->SetTimeToTheEnd(SecondsToEndChallenges);
        Game::Saver().Save();
    }
}

void CommonCheatsPanel::SetWinStreak(int n) {
    auto* tournament = Game::Adventures().GetAdventure<TournamentGoldCardsAdventure>("TournamentGoldCards");
    // The streak is rebuilt from a reset by single increments, so it goes through the adventure's
    // own methods and not straight into the field. For n of zero or less the loop doesn't run and
    // the streak stays as the reset left it.
    tournament->ResetWinStreak();
    for (int i = 0; i < n; ++i) tournament->IncWinStreak();
}

void CommonCheatsPanel::PrintMissionsStatus() {
    // The heading is logged as a warning, so that each printout stands out from the info lines
    // that follow it.
    engine::log::Warn("---NEW MISSIONS ITERATION---");
    for (DailyMission* mission : Game::Battlepass().GetMissions()) {
        engine::log::Info("Is Active: {} | Is Chosen: {} | Is Completed: {} | Status: {:>2}/{:>2} | Mission Type: {}",
                          Bool5(mission->IsActive), Bool5(mission->IsChosen), Bool5(mission->IsCompleted),
                          mission->CurrentValue, mission->MaxValue, mission->GetFullType());
    }
    for (DailyMissionReward* reward : Game::Battlepass().GetRewards()) {
        engine::log::Info("Is Given: {} | Is Available: {} | ", Bool5(reward->IsGiven), Bool5(reward->IsAvailable));
    }
    engine::log::Info("Battlepass Points Count: {}", Currency(CurrencyType::BattlepassPoints));
}

void CommonCheatsPanel::PrintRewardsStatus() {
    engine::log::Warn("---NEW REWARDS ITERATION---");
    for (DailyMissionReward* reward : Game::Battlepass().GetRewards()) {
        engine::log::Info("Is Available: {} | Is Given: {} | Count: {:>5}", Bool5(reward->IsAvailable),
                          Bool5(reward->IsGiven), reward->CountToComplete);
    }
    engine::log::Info("Battlepass Points Count: {}", Currency(CurrencyType::BattlepassPoints));
}

// DebugConsole::Groups calls this again on every frame in which the window is visible, so it must
// stay cheap and change nothing. Managers are touched only inside the lambdas: Build catches
// exceptions around each option's callbacks, but not around this call. Many lambdas hold this or a
// reference to a field, so the options must not outlive the panel. The order of the add calls is
// the order on screen, within a category and between categories.
std::vector<Option> CommonCheatsPanel::Options() {
    std::vector<Option> options;
    auto add = [&](Option option) { options.push_back(std::move(option)); };

    add(Text("AB Campaigns", "CurrentCampaigns", [] { return Game::AbCampaigns().FormatCurrentGroups(); }));

    add(Button("Common", "ClearUser", [] { Game::ClearUser(); }));
    // The last argument is the step of the field's buttons: here 10 for a plain click and, as
    // Build multiplies it by ten, 100 for a fast one.
    add(Number(
        "Common", "Coins", [] { return Game::Coins().Count(); }, [](int n) { Game::Coins().SetCount(n); }, 10));
    add(Number(
        "Common", "Lives", [] { return Game::Lives().Count(); }, [](int n) { Game::Lives().CheatSetCount(n); }));
    add(Number(
        "Common", "LevelsCompleted", [] { return Game::Levels().NumCompleted(); },
        [](int n) { Game::Levels().CheatSetNumCompleted(n); }));
    add(Number(
        "Common", "CompletionBonusTaken", [] { return Game::Levels().CompletionRewardTaken(); },
        [](int n) { Game::Levels().CheatSetCompletionRewardTaken(n); }));
    add(Number(
        "Common", "Gems", [] { return Game::Gems().Count(); }, [](int n) { Game::Gems().SetCount(n); }, 10));
    // The field shows the time left, but the manager is given an end time. Entering 600 at time
    // 10000 sets the end to 10600, and the number then counts down by itself.
    add(Number(
        "Common", "LivesInfin", [] { return static_cast<int>(Game::Lives().Infin.CalcLeftVisible()); },
        [](int s) { Game::Lives().Infin.SetEndTime(Game::ServerTime().Now() + s); }, 10));

    const char* currencies = "Custom Currencies and Adventures";
    add(Number(
        currencies, "Keys", [] { return Currency(CurrencyType::Keys); },
        [](int n) { Game::Currencies().SetCount(CurrencyType::Keys, n); }, 10));
    add(Number(
        currencies, "GoldCards", [] { return Currency(CurrencyType::GoldCards); },
        [](int n) { Game::Currencies().SetCount(CurrencyType::GoldCards, n); }, 10));
    add(Number(
        currencies, "FortuneTickets", [] { return Currency(CurrencyType::FortuneTickets); },
        [](int n) {
            Game::Currencies().SetCount(CurrencyType::FortuneTickets, n);
            // The wheel's panel is told to refresh because the count was changed behind its back.
            // On a map of another kind the cast gives null, and then, as when there are no panels
            // or no wheel, only the count changes.
            if (auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Map())) {
                if (ThemedLocationPanels* panels = map->Panels(); panels && panels->FortuneWheel) {
                    panels->FortuneWheel->UpdateView();
                }
            }
        },
        10));
    // The first text is the label on screen, the second the id the manager looks up. They may
    // differ, as here, and changing the id changes which adventure is toggled.
    add(AdventureToggle("ChestsAdventure", "Chests"));
    add(AdventureToggle("TournamentGoldCards", "TournamentGoldCards"));
    add(AdventureToggle("LevelsRoad", "LevelsRoad"));
    add(AdventureToggle("FortuneWheel", "FortuneWheel"));

    // Plain binds the field itself, so the button on the next line uses whatever value was last
    // entered.
    add(Plain("Challenges", "SecondsToEndChallenges", SecondsToEndChallenges));
    add(Button("Challenges", "SetChallengeTimeToTheEnd", [this] { SetChallengeTimeToTheEnd(); }));
    add(ChallengeToggle("TroynoyForsazh", "Hat"));
    add(ChallengeToggle("Pumpkin", "Pumpkin"));

    add(Button("Chests", "ShowChestsPopup", [] { AdventureChestsPopup::Open(nullptr); }));

    add(Number(
        "Gold Rush", "WinStreak",
        [] {
            return static_cast<int>(
                Game::Adventures().GetAdventure<TournamentGoldCardsAdventure>("TournamentGoldCards")->WinStreak);
        },
        [this](int n) { SetWinStreak(n); }));
    add(Button("Gold Rush", "ShowStartPopup", [] { TournamentGoldCardsStartPopup::Open(nullptr); }));
    add(Button("Gold Rush", "ShowFinishPopupWithSmallReward", [] { ShowFinishPopup(AdventureRewardSize::Small); }));
    add(Button("Gold Rush", "ShowFinishPopupWithMediumReward", [] { ShowFinishPopup(AdventureRewardSize::Medium); }));
    add(Button("Gold Rush", "ShowFinishPopupWithLargeReward", [] { ShowFinishPopup(AdventureRewardSize::Large); }));

    add(Number(
        "Levels Road", "LevelsRoadLevelsCompleted",
        [] {
            // While the adventure isn't active the field reads 0 and the setter ignores input, so
            // neither goes on to the adventure's LevelsManager.
            if (!Game::Adventures().IsActive("LevelsRoad")) return 0;
            return Game::Adventures().GetAdventure<LevelsRoadAdventure>("LevelsRoad")->LevelsManager->NumCompleted();
        },
        [](int n) {
            if (!Game::Adventures().IsActive("LevelsRoad")) return;
            Game::Adventures().GetAdventure<LevelsRoadAdventure>("LevelsRoad")->LevelsManager->CheatSetNumCompleted(n);
        }));

    add(Plain("Adventures", "SecondsToEnd", SecondsToEnd));
    add(Button("Adventures", "SetAdventureTimeToTheEnd", [this] { SetAdventureTimeToTheEnd(); }));

    add(Number(
        "Sale Safe", "CoinsAwarded", [] { return Game::Sales().GetCoins(); },
        [](int n) {
            Game::Sales().SetCoins(n);
            Game::Saver().Save();
        },
        50));
    add(Button("Sales", "SetSaleOneMinuteToTheEnd", [] {
        for (Sale* sale : Game::Sales().GetAllSales()) {
            // Only sales that are both active and marked are moved; if there are none, nothing is
            // saved.
            if (!sale->IsActive() || !sale->Marked()) continue;
            // As with adventures, the start is shifted and not the length. A sale with Duration
            // 3600 at time 10000 gets the start 6460 and so ends at 10060.
            sale->StartedTime = Game::ServerTime().Now() - sale->Settings->Duration + 60;
            Game::Saver().Save();
        }
    }));
    add(Button("Sales", "TryStartNextSaleInQueue", [] {
        for (Sale* sale : Game::Sales().GetAllSales()) {
            // The queue yields a name, so the sale is found by comparing names. If no sale has
            // that name, the button does nothing.
            if (sale->Settings->Name == Game::Sales().NextInQueueToStart()) Game::Sales().StartByCheat(*sale);
        }
    }));

    // The scale of game time; the game's clock runs on regardless.
    add(Button("Speed", "FastMode", [] { engine::FrameTime::SetTimeScale(10.0f); }));
    add(Button("Speed", "SlowMode", [] { engine::FrameTime::SetTimeScale(0.1f); }));
    add(Button("Speed", "NormalMode", [] { engine::FrameTime::SetTimeScale(1.0f); }));

    add(Toggle(
        "Statistics", "StatisticsSendToServer", [] { return StatisticsServerConnection::Available(); },
        [](bool on) { StatisticsServerConnection::SetAvailable(on); }));

    add(Button("Quests", "Quests", [] { QuestsCheatPopup::Open(); }));

    add(Button("Tutorials", "SkipTutorial", [] { Game::Tutorial().SkipCurrent(); }));
    add(Button("Tutorials", "FinishTutorial", [] { Game::Tutorial().FinishCurrentTutorial(); }));
    // One number serves the three buttons below: showing the tutorial, marking it as shown and
    // clearing that mark.
    add(Plain("Tutorials", "TutorialShowNumber", TutorialShowNumber));
    add(Button("Tutorials", "ShowTutorial", [this] { Game::Tutorial().Show(TutorialShowNumber); }));
    add(Button("Tutorials", "SetShowed", [this] { Game::Tutorial().SetShowed(TutorialShowNumber); }));
    add(Button("Tutorials", "SetNotShowed", [this] { Game::Tutorial().SetShowed(TutorialShowNumber, false); }));

    add(Plain("Dialogues", "DialogueShowNumber", DialogueShowNumber));
    add(Button("Dialogues", "ShowDialogue", [this] { Game::Dialogues().Show(DialogueShowNumber); }));

    add(Button("Amulets", "Plane_5m", [] { GiveAmulet(PrestartBoosterId::Plane, false); }));
    add(Button("Amulets", "Fan_5m", [] { GiveAmulet(PrestartBoosterId::Fan, true); }));
    add(Button("Amulets", "Jokers_5m", [] { GiveAmulet(PrestartBoosterId::Jokers, false); }));
    add(Button("Amulets", "RemoveAmulets", [] {
        // These are the boosters that the three buttons above grant. One added there has to be
        // added here as well, or RemoveAmulets will leave it running.
        for (PrestartBoosterId id : {PrestartBoosterId::Fan, PrestartBoosterId::Plane, PrestartBoosterId::Jokers}) {
            Game::PrestartBoosters().RemoveInfin(id);
        }
    }));

    // This value means something different to each button of the group: mission progress in
    // UpdateActiveMissions, the new balance in SetBattlepassPoints, and a number of seconds in the
    // three buttons that move times. Set it to suit the button before pressing.
    add(Plain(kBattlepass, "UpdateCount", UpdateCount));
    add(Button(kBattlepass, "UpdateActiveMissions", [this] { UpdateActiveMissions(); }));
    add(Button(kBattlepass, "ResetAllMissions", [] {
        Game::Battlepass().GetFromSettings();
        Game::Battlepass().SetMissionsChosen();
        Game::Battlepass().SetNextActiveMission();
    }));
    add(Button(kBattlepass, "BuyTicket", [] { Game::Battlepass().TryBuyTicket(); }));
    add(Button(kBattlepass, "UnbuyTicket", [] { Game::Battlepass().UnbuyTicket(); }));
    add(Button(kBattlepass, "PrintMissionsStatus", [this] { PrintMissionsStatus(); }));
    add(Button(kBattlepass, "PrintRewardsStatus", [this] { PrintRewardsStatus(); }));
    add(Button(kBattlepass, "SetBattlepassPoints",
               [this] { Game::Currencies().SetCount(CurrencyType::BattlepassPoints, UpdateCount); }));
    add(Button(kBattlepass, "GiveAllAvailableRewards", [] { Game::Battlepass().GiveAllAvailableRewardsToPlayer(); }));
    add(Button(kBattlepass, "SetMissionsNSecToEnd", [this] {
        // The start is placed 86400 seconds before the wanted moment. With UpdateCount 60 at time
        // 100000 it becomes 13660. SetBPNSecToEnd writes the same StartTime, so whichever of the
        // two is pressed last decides it.
        BattlepassAdventureOf().StartTime = Game::ServerTime().Now() + UpdateCount - 86400;
        Game::Saver().Save();
    }));
    add(Button(kBattlepass, "SetBPNSecToStart", [this] {
        auto* pass = Game::Adventures().GetAdventure<BattlepassAdventure>("Battlepass");
        // The next start is reckoned from the last finish, which matters only between two seasons,
        // so a running pass is left alone.
        if (pass->IsActive()) return;
        // Finish plus cooldown has to land UpdateCount seconds from now. At time 10000, with
        // UpdateCount 30 and a cooldown of 600, the finish becomes 9430, and 9430 + 600 gives
        // 10030.
        pass->FinishTime = Game::ServerTime().Now() + UpdateCount - pass->Settings->GetCooldownTime();
        Game::Saver().Save();
    }));
    add(Button(kBattlepass, "SetBPNSecToEnd", [this] {
        Adventure& pass = BattlepassAdventureOf();
        // Here the pass's whole Duration is subtracted, so it is the season that runs out after
        // UpdateCount seconds.
        pass.StartTime = Game::ServerTime().Now() + UpdateCount - pass.Duration;
        Game::Saver().Save();
    }));
    add(Button(kBattlepass, "UnshowTutorial", [] {
        // Clears the shown mark of the three battle pass tutorials in one press, which
        // SetNotShowed would do one number at a time.
        for (TutorialId id :
             {TutorialId::BattlepassStart, TutorialId::BattlepassMissions, TutorialId::BattlepassReward}) {
            Game::Tutorial().SetShowed(id, false);
        }
    }));

    // The text is asked for anew each frame while its group is open, so it follows changes of the
    // factors without a refresh.
    add(Text("Factors", "CurrentFactors", [] { return Game::GameFactors().GetDebugState(); }));
    add(Button("Factors", "LogGameFactorsInfo", [] { Game::GameFactors().WriteLog(); }));
    return options;
}

} // namespace peaks
