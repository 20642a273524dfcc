#include "play_command.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "cardgame/display/bubbles_effects.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_display.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_hints.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/solitaire_game.h"
#include "core/game.h"
#include "core/server_time.h"
#include "driver.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "engine/scene/node.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "events/adventures_manager.h"
#include "events/challenge.h"
#include "events/challenges_manager.h"
#include "events/levels_road_adventure.h"
#include "events/tournament_gold_cards_adventure.h"
#include "level_solver.h"
#include "locations/distributor.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "minigame_play.h"
#include "quests/quest_effects.h"
#include "quests/quests_manager.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tutorials/tutorial_areas.h"
#include "scripted/tutorials/tutorial_presenter.h"
#include "scripted/tutorials/tutorial_system.h"
#include "scripted/tutorials_manager.h"
#include "ui/popups/popup.h"
#include "ui/popups/popups_manager.h"
#include "worldmap/location/levels_road_location.h"
#include "worldmap/location/themed_location.h"

namespace drive {

namespace {

using peaks::Game;
using peaks::LocationId;

// A player's pace: a little time after each tap for what it set going, more after a card.
constexpr float kAfterTapSeconds = 0.4f;
constexpr float kAfterCardSeconds = 0.6f;
// Nothing to act on for this long means the game is stuck (or the plan is missing a screen).
constexpr float kStuckSeconds = 60.0f;
// While no life is left, the player waits this long at a time until one has recovered.
constexpr double kLifeWaitSeconds = 60.0;
// A level that is not won within this much play (ten lives over) means the plan goes round in
// circles: a button that does nothing, a screen it keeps answering the same way.
constexpr float kLevelLimitSeconds = 20 * 60.0f;
constexpr int kFramesPerSecond = 60;
// A player who comes back every day wins this many levels a day.
constexpr int32_t kLevelsPerDay = 3;
constexpr int64_t kDaySeconds = int64_t{24} * 3600;
// After the last win the map must stay quiet this long before the command ends.
constexpr float kQuietSeconds = 1.0f;
// How often the way on from the first map is taken before the plan says it leads nowhere.
constexpr int kWaysOn = 3;
// Taps on the table that change nothing before the plan tries its next way.
constexpr int kUnchangedTaps = 2;
// After opening the quests, a moment for the purchase and its scene before they are opened again.
constexpr int kQuestSceneSeconds = 2;
constexpr int kQuestButtonWaitSeconds = 5;
// Taps in a row on one popup that the plan does not know before it counts as not answering.
constexpr int kUnknownPopupTaps = 20;

// The dimming behind popups: a popup that waits for "a tap anywhere" takes it there, beside it.
constexpr const char* kDimming = "BlackScreen";
// The tutorials' layer over the interface, where what a tutorial points at is lifted.
constexpr const char* kTutorialCanvas = "TutorialCanvas";
constexpr const char* kAnywhere = "";
constexpr float kBesideX = 0.97f;

// How a popup is answered: the first of its buttons that is on screen is tapped; a tap anywhere
// goes onto the dimming beside the popup.
struct PopupAnswer {
    const char* popup;
    std::array<const char*, 3> buttons;
};
constexpr PopupAnswer kPopupAnswers[] = {
    {"LevelStartPopup", {"BtnOk", nullptr}},
    // The same popup while the gold-cards tournament runs.
    {"TournamentGoldCardsLevelStartPopup", {"BtnOk", nullptr}},
    {"LevelWinPopup", {kAnywhere, nullptr}},
    {"RewardPopup", {kAnywhere, nullptr}},
    {"DailyRewardPopup", {kAnywhere, nullptr}},
    // The planner only leaves a level it cannot go on with: it gives up.
    {"LevelExitPopup", {"BtnLose", nullptr}},
    // Its own leave button, looked up inside it: the exit panel below has one of the same name.
    {"LevelPreLosePopup", {"BtnExit", nullptr}},
    // Replayed while a life is left (below); given up otherwise.
    {"LevelLosePopup", {"BtnClose", nullptr}},
    {"BuyLivesPopup", {"BtnClose", nullptr}},
    // The quests are bought as soon as the gems allow: the top row of the list, the way on once
    // the island is done, the map icon's popup.
    {"QuestsPopup", {"BtnBuy", "BtnGotoNextLocation", "BtnClose"}},
    {"MapQuestPopup", {"BtnBuy", nullptr}},
    {"MiniGameStartPopup", {kAnywhere, nullptr}},
    {"MiniGameWinPopup", {kAnywhere, nullptr}},
    // The won road chest: a tap opens it, the next one closes it.
    {"LevelRoadRewardPopup", {kAnywhere, nullptr}},
    // A quest's puzzle is skipped, which completes the quest; its comments are read first.
    {"IntItOrnamentPopup", {"BtnSkip", nullptr}},
    {"IntItBackPackPopup", {"BtnSkip", nullptr}},
    // A quest puzzle's photo is left by its zone; a story photo by its button.
    {"PhotoPopup", {"BtnZone", "BtnOk"}},
    {"IntItCompasPopup", {"BtnSkip", nullptr}},
    {"CompasNotePopup", {"BtnZone", nullptr}},
    {"IntItTotemPopup", {"BtnSkip", nullptr}},
    {"IntItCommonSpeechPopup", {"ExitFromSpeech", nullptr}},
    // The story's cards and pages: a chapter card closes by itself, a diary page by a tap.
    {"ChapterPopup", {nullptr}},
    {"DiaryPopup", {"BtnOk", nullptr}},
    {"DiaryPopupNote", {"TapToContinue", nullptr}},
    {"DiaryPopupLeaf", {"TapToContinue", nullptr}},
    {"DiaryPopupPelmoWithFatherPhoto", {"TapToContinue", nullptr}},
    // The events: each one offered is taken up; a challenge's news is read and closed.
    {"ChallengeLotteryPopup", {"SkipButton", nullptr}},
    {"ChallengePumpkinPopup", {"BtnClose", nullptr}},
    {"ChallengeHatPopup", {"BtnClose", nullptr}},
    // The wheel is spun only when it cannot be left: with the tickets for a spin.
    {"FortuneWheelPopup", {"BtnClose", "BtnSpin"}},
    // The day's bonus of a new day's first start; the chests adventure's end with keys left.
    {"DailyBonusPopup", {"TapToTake", nullptr}},
    {"AdventureChestsFinishPopup", {"TapToContinue", nullptr}},
    {"TournamentGoldCardsStartPopup", {"BtnStart", nullptr}},
    // The leaderboard: its prize taken once the tournament is over, closed while it runs.
    {"TournamentGoldCardsPopup", {"BtnGet", "BtnClose"}},
    // The prize chest of the first three places: opened by a tap, taken by its button.
    {"TournamentGoldCardsFinishPopup", {"BtnStart", "FullScreenClickHandler"}},
    {"TournamentGoldCardsInfographicPopup", {kAnywhere, nullptr}},
    // Asked to rate the game after many levels: later, so that no store page opens.
    {"AppRatingPopup", {"BtnLate", nullptr}},
};
// What closes a popup the plan does not know yet: its close or go-on buttons, a spin of a wheel
// that cannot be closed yet, last a tap beside it, as on a popup that waits for one anywhere.
constexpr const char* kAnyPopupButtons[] = {"BtnClose",  "BtnOk",      "BtnContinue", "TapToContinue",
                                            "TapToTake", "SkipButton", "BtnSpin",     kAnywhere};

// The levels road's own progress while its event runs; none otherwise.
peaks::LevelsManager* RoadLevels() {
    if (!Game::Adventures().HasAdventure(peaks::LevelsRoadAdventure::kId)) return nullptr;
    auto* road = Game::Adventures().GetAdventure<peaks::LevelsRoadAdventure>(peaks::LevelsRoadAdventure::kId);
    return road ? road->LevelsManager.get() : nullptr;
}

// The levels road's event runs: its icon on the story maps leads to it.
bool RoadOpen() {
    return Game::Adventures().IsActive(peaks::LevelsRoadAdventure::kId);
}

// The gold-cards tournament is over and its prize not yet taken: the gold cards are still held.
bool TournamentPrizeWaits() {
    auto& adventures = Game::Adventures();
    if (!adventures.HasAdventure(peaks::TournamentGoldCardsAdventure::kId)) return false;
    return !adventures.IsActive(peaks::TournamentGoldCardsAdventure::kId) &&
           Game::Currencies().GetCount(peaks::CurrencyType::GoldCards) > 0;
}

constexpr const char* kTournamentIcon = "SidebarIcon_Adventure_TournamentGoldCards";
// Taps on the finished tournament's icon that leave its prize untaken before the player stops.
constexpr int kPrizeTries = 3;

// The sidebar's icon of the levels road, and the road's way back to the story map.
constexpr const char* kRoadIcon = "SidebarIcon_Adventure_LevelsRoad";
constexpr const char* kRoadBack = "BtnReturnPanel/BtnBack";

bool OnStoryMap() {
    const LocationId id = Game::Locations().GetCurrentLocationId();
    return id == LocationId::Au18 || id == LocationId::Au19;
}

// A bought quest's scene still plays on the story map: between its steps it may hold no popup
// and no input lock for a moment.
bool QuestSceneRuns() {
    auto* map = dynamic_cast<peaks::ThemedLocation*>(Game::Locations().Current());
    return map && map->QuestCompleteEffect().Active();
}

// Every quest of the story map is bought.
bool MapDone(LocationId id) {
    const peaks::QuestsLocationSettings* map = Game::Quests().Settings.FindLocation(id);
    return map && Game::Quests().GetNumCompletedQuest(id) >= static_cast<int32_t>(map->Quests.size());
}

// The plan: each step looks at the screen and either acts (true) or leaves it to the next step.
// Later screens of the game join as steps of their own.
class Planner {
public:
    explicit Planner(Driver& driver) : driver_(driver) {}

    bool Act() {
        for (bool (Planner::*step)() :
             {&Planner::FollowTutorial, &Planner::AnswerPopup, &Planner::AnswerDialogue, &Planner::LeaveCartoon,
              &Planner::StartAdventure, &Planner::ClaimTournamentPrize, &Planner::EnterRoad, &Planner::LeaveRoad,
              &Planner::BuyQuest, &Planner::StartFromMap, &Planner::StartFromRoad, &Planner::PlayCard,
              &Planner::PlayMiniGame})
            if ((this->*step)()) return true;
        return false;
    }

    // What the plan saw, for a failure's message.
    std::string Screen() const {
        const peaks::Popup* top = ShownPopup();
        std::string table;
        if (Game::Locations().IsSolitaire()) {
            peaks::SolitaireGame* game = Game::Locations().Solitaire().CardGame();
            peaks::Field* field = game ? game->Field() : nullptr;
            table = !field                      ? ", no field"
                    : field->Logic->IsPlaying() ? ", the level plays"
                    : field->Logic->HaveWon     ? ", the level is won"
                                                : ", the level does not play";
            // The effects that hold the table's rules, by name.
            if (field)
                for (const std::string& effect : peaks::FieldDisplay::PlayingEffectsNames(field)) table += " " + effect;
        }
        return fmt::format("location {}{}, popup {}{}", peaks::LocationName(Game::Locations().GetCurrentLocationId()),
                           table, top ? top->Name : "none", driver_.InputLocked() ? ", input locked" : "");
    }

    void Settle(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) Step();
    }
    void Step() {
        driver_.Step();
        ++frames_;
        ++played_;
    }
    // The way on from the first map was taken and the game stayed there.
    bool WayOnLeadsNowhere() const { return ways_on_ > kWaysOn; }

    // Frames played since the count was last reset.
    int Frames() const { return frames_; }
    void ResetFrames() { frames_ = 0; }

    // Every popup the plan has answered, by name.
    std::set<std::string> PopupsSeen;
    // Without a life left on the map the plan waits for one, or else notes that none is left.
    bool WaitsForLives = true;
    bool OutOfLives = false;
    // The player means to play the levels road: on a story map its icon is taken; otherwise a
    // player who finds himself on the road goes back to the story.
    bool PlaysRoad = false;
    // Once the tournament is over the player taps its icon for the prize (online only: offline the
    // icon answers with the lost-connection popup). The map itself offers it only until the icon
    // has been on screen since the start, and a player who comes back every day keeps the game
    // running.
    bool ClaimsPrizes = false;

private:
    bool Tap(const std::string& name, float settle = kAfterTapSeconds) {
        const bool tapped = name.empty() ? driver_.TapVisibleAt(kDimming, kBesideX, 0.5f) : driver_.TapVisible(name);
        if (!tapped) return false;
        Settle(settle);
        return true;
    }

    bool AnswerPopup() {
        const peaks::Popup* top = ShownPopup();
        // A pooled popup comes back as the same object: its count starts again once it is gone.
        if (top != unknown_popup_) unknown_taps_ = 0;
        unknown_popup_ = top;
        if (!top) return false;
        PopupsSeen.insert(top->Name);
        if (top->Name == "LevelLosePopup" && Game::Lives().CanPlay() && Tap("BtnOk")) return true;
        for (const PopupAnswer& answer : kPopupAnswers) {
            if (top->Name != answer.popup) continue;
            for (const char* button : answer.buttons) {
                if (button && TapInPopup(*top, button)) return true;
            }
            return false;
        }
        // A popup the plan does not know that stays on screen through all these taps does not
        // answer them: the plan stops, so that the run fails naming it rather than tap on.
        if (++unknown_taps_ > kUnknownPopupTaps) return false;
        for (const char* button : kAnyPopupButtons)
            if (TapInPopup(*top, button)) return true;
        return false;
    }

    // The popup the player sees on top: the last counted in of those open. One counted in later
    // may still wait for its turn behind it, as a reward effect's popups do.
    static const peaks::Popup* ShownPopup() {
        const std::vector<peaks::Popup*>& opened = Game::Popups().Opened();
        for (auto it = opened.rbegin(); it != opened.rend(); ++it)
            if ((*it)->GetStage() == peaks::Popup::Stage::Open) return *it;
        return nullptr;
    }

    // A popup's own button, not one of the same name on a panel that it covers.
    bool TapInPopup(const peaks::Popup& popup, const std::string& name) {
        if (name.empty() || !popup.GameObject()) return Tap(name);
        std::vector<std::string> paths;
        popup.GameObject()->Walk(false, [&](const engine::Node& node) {
            if (node.Name() == name) paths.push_back(node.Path());
            return true;
        });
        for (const std::string& path : paths)
            if (Tap(path)) return true;
        return false;
    }

    // A tutorial is followed where it points: its first active area that is on screen (on the
    // table the card that fits, when it is one of them), else a tap anywhere. While it comes
    // and goes the player waits.
    bool FollowTutorial() {
        peaks::tutorials::TutorialSystem* system = Game::Tutorial().System.Peek();
        if (!system || !Game::Tutorial().Active()) return false;
        peaks::tutorials::TutorialPresenter* presenter = system->Presenter();
        if (!presenter || !system->HasLoadedTutorials || system->IsFading || presenter->IsFading ||
            presenter->IsBubbleScaling) {
            Step();
            return true;
        }
        std::string hint;
        if (Game::Locations().IsSolitaire()) {
            peaks::SolitaireGame* game = Game::Locations().Solitaire().CardGame();
            peaks::Field* field = game ? game->Field() : nullptr;
            if (const peaks::Card* card = field ? field->Hints->FindHint() : nullptr)
                hint = "CardView_" + std::to_string(card->Id);
        }
        std::string target;
        std::string first_card;
        for (peaks::tutorials::AreaPresenter* area : presenter->Model->ActiveAreas()) {
            const engine::Node* object = area->Object();
            if (!object || area->IsPointOnArea) continue;
            const bool lifted = object->Parent() && object->Parent()->Name() == kTutorialCanvas;
            if (area->Model->IsCanvasArea && lifted && target.empty()) {
                target = std::string(kTutorialCanvas) + "/" + object->Name();
            } else if (area->Model->IsSolitaireArea) {
                if (object->Name() == hint) target = hint;
                if (first_card.empty()) first_card = object->Name();
            }
        }
        if (target.empty()) target = first_card;
        if (!target.empty() && Tap(target)) return true;
        return Tap(kTutorialCanvas);
    }

    // A dialogue is read through by taps on its darkened screen.
    bool AnswerDialogue() {
        if (!Game::Dialogues().IsActive || driver_.InputLocked()) return false;
        return Tap("");
    }

    // The cartoon's (and the clip's) close button skips the rest of it.
    bool LeaveCartoon() {
        const LocationId id = Game::Locations().GetCurrentLocationId();
        return (id == LocationId::IntroCartoon || id == LocationId::Mult) && Tap("CloseBtn");
    }

    // The second map's story waits for its start button, in the quests button's place: until it
    // is tapped, that map offers no quest to buy.
    bool StartAdventure() {
        return Game::Locations().GetCurrentLocationId() == LocationId::Au19 && Tap("BtnStartAdventure");
    }

    // The quests button's mark says a quest can be paid for: the player opens the quests then.
    bool BuyQuest() {
        const LocationId id = Game::Locations().GetCurrentLocationId();
        if (id != LocationId::Au18 && id != LocationId::Au19) return false;
        // With the first map done, the quests popup also holds the way on to the next.
        const bool way_on = id == LocationId::Au18 && MapDone(LocationId::Au18);
        if (way_on && WayOnLeadsNowhere()) return false;
        if ((!way_on && !Game::Quests().CanBuyQuest()) ||
            quests_scene_ + kQuestSceneSeconds * kFramesPerSecond > played_)
            return false;
        // The HUD's button by its panel (each island has its own): with the developer tools the
        // map's cheats panel has a "BtnQuests" of its own. A tutorial lifts the HUD's one onto its
        // canvas.
        if (!Tap("BtnQuestsPanel/BtnQuests") && !Tap("BtnAu19QuestsPanel/BtnQuests") &&
            !Tap("TutorialCanvas/BtnQuests")) {
            // Back from a level the panels are still sliding in: the player waits for the button
            // a moment rather than start the next level past an affordable quest.
            if (++quests_button_wait_ > kQuestButtonWaitSeconds * kFramesPerSecond) return false;
            Step();
            return true;
        }
        quests_button_wait_ = 0;
        if (way_on) ++ways_on_;
        // The scene after a purchase runs with the map's input held; it is waited for, not played.
        quests_scene_ = played_;
        return true;
    }

    // With no life left a player who comes back every day leaves the game for the day (false);
    // any other waits for one (true).
    bool WaitForLife() {
        if (!WaitsForLives) {
            OutOfLives = true;
            return false;
        }
        // Lives come back with the game's own time, which only playing frames moves (the device
        // clock is read once, at start): the player waits. Waiting is no play, so it does not
        // count towards a level's limit.
        for (int i = 0; i < static_cast<int>(kLifeWaitSeconds * kFramesPerSecond); ++i) driver_.Step();
        return true;
    }

    bool StartFromMap() {
        if (!OnStoryMap()) return false;
        if (!Game::Lives().CanPlay()) return WaitForLife();
        return Tap("BtnPlayPanel/BtnPlay", 1.0f);
    }

    bool ClaimTournamentPrize() {
        if (!TournamentPrizeWaits()) {
            prize_tries_ = 0;
            return false;
        }
        if (!ClaimsPrizes || !OnStoryMap() || prize_tries_ >= kPrizeTries ||
            !engine::Services::Network().InternetReachable() || !Tap(kTournamentIcon, 1.0f))
            return false;
        ++prize_tries_;
        return true;
    }

    // A player who means to play the road taps its icon; while the panels slide in he waits.
    bool EnterRoad() {
        if (!PlaysRoad || !OnStoryMap() || !RoadOpen()) return false;
        if (!Tap(kRoadIcon, 1.0f)) Step();
        return true;
    }

    bool LeaveRoad() {
        if (PlaysRoad || !Game::Locations().IsLevelsRoad() || Game::Locations().Effect()) return false;
        if (!Tap(kRoadBack, 1.0f)) Step();
        return true;
    }

    // On the levels road the next level's marker starts it.
    bool StartFromRoad() {
        if (!Game::Locations().IsLevelsRoad()) return false;
        const peaks::LevelsManager* road = RoadLevels();
        if (!road) return false;
        if (!Game::Lives().CanPlay()) return WaitForLife();
        return Tap("level" + std::to_string(road->NumCompleted() + 1), 1.0f);
    }

    // The careful player's card (the one that frees the most others), else the table's own hint,
    // else the top of the draw pile; with none, the level is given up through the pre-loss's exit
    // button. A tap that changes nothing on the table (a card that waits for something the plan
    // does not see) moves the choice on to the next of these, as a player tries something else.
    bool PlayCard() {
        if (!Game::Locations().IsSolitaire()) return false;
        peaks::SolitaireGame* game = Game::Locations().Solitaire().CardGame();
        peaks::Field* field = game ? game->Field() : nullptr;
        if (!field || !field->Logic->IsPlaying()) return false;
        // While a bubble scene holds the pointer only its bubbles take taps: the player lets it
        // end rather than count the cards' unanswered taps as tries that changed nothing.
        if (peaks::BubblesEffect::ScenesHoldingInput() > 0) return false;
        const std::array<int32_t, 2> table{field->Board->CardsCount(), field->Hand->LibraryCount()};
        unchanged_taps_ = table == last_table_ ? unchanged_taps_ + 1 : 0;
        last_table_ = table;
        const peaks::Card* careful = unchanged_taps_ < kUnchangedTaps ? peaks::LevelSolver::BestMatch(*field) : nullptr;
        if (careful && TapCard(*careful)) return true;
        const peaks::Card* hint = unchanged_taps_ < 2 * kUnchangedTaps ? field->Hints->FindHint() : nullptr;
        if (hint && TapCard(*hint)) return true;
        if (!field->Hand->Library.empty() && unchanged_taps_ < 3 * kUnchangedTaps &&
            TapCard(*field->Hand->Library.front()))
            return true;
        return Tap("ExitPanel/BtnExit");
    }

    bool TapCard(const peaks::Card& card) { return Tap("CardView_" + std::to_string(card.Id), kAfterCardSeconds); }

    bool PlayMiniGame() { return PlayMiniGameStep(driver_); }

    Driver& driver_;
    int frames_ = 0;
    // Every frame played, for pauses that must outlast a won level's reset of the count.
    int played_ = 0;
    int quests_scene_ = -1000000;
    int quests_button_wait_ = 0;
    int ways_on_ = 0;
    int prize_tries_ = 0;
    // The board's and the draw pile's card counts at the last card tapped, and how many taps in a
    // row have left them so.
    std::array<int32_t, 2> last_table_{-1, -1};
    int unchanged_taps_ = 0;
    // The popup on screen when the plan last looked, and how many times in a row it has tapped
    // it as a popup it does not know.
    const peaks::Popup* unknown_popup_ = nullptr;
    int unknown_taps_ = 0;
};

} // namespace

namespace {

// The game still starts (on the load screen, or on none yet), or is on its way to another place:
// a switch runs, or the levels road's files load after its icon was taken.
bool Loading() {
    const LocationId id = Game::Locations().GetCurrentLocationId();
    if (id == LocationId::None || id == LocationId::LoadScreen || Game::Locations().Effect()) return true;
    if (!Game::Adventures().HasAdventure(peaks::LevelsRoadAdventure::kId)) return false;
    auto* road = Game::Adventures().GetAdventure<peaks::LevelsRoadAdventure>(peaks::LevelsRoadAdventure::kId);
    const peaks::LevelsRoadLocation* location = road ? road->Location.Peek() : nullptr;
    return location && location->PreLoading();
}

// The saving is read behind the load screen, and a place the player has just asked for comes
// first: counts start from where the player then is.
void WaitForLoad(Planner& planner) {
    for (int frame = 0; frame < static_cast<int>(kStuckSeconds * kFramesPerSecond) && Loading(); ++frame)
        planner.Step();
}

bool PlayWith(Driver& driver, Planner& planner, int32_t levels, std::string* error, bool stop_at_win = false) {
    WaitForLoad(planner);
    // Started on the levels road, the road's levels are played and counted, while the road lasts:
    // once its time is up the game takes the player back to the story map.
    const bool on_road = Game::Locations().IsLevelsRoad() && RoadLevels();
    const LocationId home = on_road ? LocationId::LevelsRoad : LocationId::Au18;
    // Started on the road, the player stays there until its levels are won.
    struct KeepRoad {
        bool& plays;
        const bool was;
        ~KeepRoad() { plays = was; }
    } keep_road{planner.PlaysRoad, planner.PlaysRoad};
    planner.PlaysRoad = planner.PlaysRoad || on_road;
    auto completed = [on_road] {
        const peaks::LevelsManager* road = on_road ? RoadLevels() : nullptr;
        return road ? road->NumCompleted() : on_road ? 0 : Game::Levels().NumCompleted();
    };
    const int32_t first = completed();
    const int32_t target = first + levels;
    auto won = [&] { return completed() - first; };
    auto done = [&] {
        if (on_road && !RoadOpen()) return true;
        return levels > 0 ? completed() >= target : MapDone(LocationId::Au19);
    };
    auto goal = [&] {
        return levels > 0 ? fmt::format("{} of {} levels won", won(), levels)
                          : fmt::format("{} levels won, story not done", won());
    };
    int idle_frames = 0;
    int32_t won_before = won();
    planner.OutOfLives = false;
    while (!done() && !planner.OutOfLives) {
        if (won() != won_before) {
            won_before = won();
            planner.ResetFrames();
        }
        if (levels <= 0 && planner.WayOnLeadsNowhere()) {
            *error = fmt::format("the way on from the first map leads nowhere ({}; {})", planner.Screen(), goal());
            return false;
        }
        if (planner.Frames() > static_cast<int>(kLevelLimitSeconds * kFramesPerSecond)) {
            *error = fmt::format("no level won in {} s of play ({}; {})", kLevelLimitSeconds, planner.Screen(), goal());
            return false;
        }
        const bool busy = driver.InputLocked() || Game::Locations().Effect() || !Game::Locations().Current();
        if (busy || !planner.Act()) {
            planner.Step();
            if (++idle_frames > static_cast<int>(kStuckSeconds * kFramesPerSecond)) {
                *error = fmt::format("nothing to play for {} s ({}; {})", kStuckSeconds, planner.Screen(), goal());
                return false;
            }
            continue;
        }
        idle_frames = 0;
    }
    if (stop_at_win && !planner.OutOfLives) return true;
    // The won level's popups and the map's tutorials are answered too, so that the game is back
    // on the map and stays quiet for a moment (a tutorial comes once the map's buttons are in).
    int quiet_frames = 0;
    for (int frame = 0; frame < static_cast<int>(kStuckSeconds * kFramesPerSecond); ++frame) {
        const LocationId id = Game::Locations().GetCurrentLocationId();
        const bool on_map =
            (id == LocationId::Au18 || id == LocationId::Au19 || id == home) && !Game::Locations().Effect();
        const bool quiet = on_map && !Game::Distributor().IsDistributing && !Game::Popups().Top() &&
                           !driver.InputLocked() && !Game::Tutorial().Active() && !QuestSceneRuns();
        quiet_frames = quiet ? quiet_frames + 1 : 0;
        if (quiet_frames > static_cast<int>(kQuietSeconds * kFramesPerSecond)) return true;
        if (quiet) {
            planner.Step();
            continue;
        }
        if (driver.InputLocked() || !planner.Act()) planner.Step();
    }
    *error = fmt::format("the game did not come back to the map after the last win ({})", planner.Screen());
    return false;
}

// A JSON list of names.
std::string NameList(const std::set<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += fmt::format("{}\"{}\"", list.empty() ? "" : ",", name);
    return "[" + list + "]";
}

} // namespace

bool PlayLevels(Driver& driver, int32_t levels, std::string* error) {
    Planner planner(driver);
    return PlayWith(driver, planner, levels, error);
}

bool PlayToWin(Driver& driver, std::string* error) {
    Planner planner(driver);
    if (!PlayWith(driver, planner, 1, error, true)) return false;
    if (planner.OutOfLives) *error = "out of lives before the level was won";
    return !planner.OutOfLives;
}

namespace {

// A day's levels of the levels road while it is open: the player takes its icon on the story map,
// wins a few of its levels (fewer when fewer are left) and goes back to the story. Adds the levels
// won to `won`.
bool PlayRoadDay(Driver& driver, Planner& planner, int32_t* won, std::string* error) {
    if (!RoadOpen() || planner.OutOfLives || !OnStoryMap()) return true;
    planner.PlaysRoad = true;
    for (int frame = 0; !Game::Locations().IsLevelsRoad() || Game::Locations().Effect(); ++frame) {
        if (frame > static_cast<int>(kStuckSeconds * kFramesPerSecond)) {
            *error = fmt::format("the levels road's icon did not lead to the road ({})", planner.Screen());
            return false;
        }
        // The road may close while its icon is waited for.
        if (!RoadOpen() && OnStoryMap()) break;
        if (driver.InputLocked() || Game::Locations().Effect() || !planner.Act()) planner.Step();
    }
    const peaks::LevelsManager* road = RoadLevels();
    if (Game::Locations().IsLevelsRoad() && road) {
        const int32_t before = road->NumCompleted();
        const int32_t left = road->Settings.NumTotal - before;
        if (left > 0 && !PlayWith(driver, planner, std::min(kLevelsPerDay, left), error)) return false;
        // The road's progress starts again with its next run; only this one's wins count.
        if (RoadLevels() == road && road->NumCompleted() >= before) *won += road->NumCompleted() - before;
    }
    planner.PlaysRoad = false;
    for (int frame = 0; !OnStoryMap() || Game::Locations().Effect(); ++frame) {
        if (frame > static_cast<int>(kStuckSeconds * kFramesPerSecond)) {
            *error = fmt::format("the way back from the levels road did not lead to the story ({})", planner.Screen());
            return false;
        }
        if (driver.InputLocked() || Game::Locations().Effect() || !planner.Act()) planner.Step();
    }
    return true;
}

} // namespace

bool PlayDays(Driver& driver, int32_t days, std::string* summary, std::string* error) {
    Planner planner(driver);
    planner.WaitsForLives = false;
    planner.ClaimsPrizes = true;
    std::set<std::string> adventures;
    std::set<std::string> challenges;
    WaitForLoad(planner);
    const int32_t first = Game::Levels().NumCompleted();
    int32_t road_won = 0;
    for (int32_t day = 1; day <= days; ++day) {
        const int64_t start = Game::ServerTime().Now();
        std::string why;
        if (!PlayWith(driver, planner, kLevelsPerDay, &why) || !PlayRoadDay(driver, planner, &road_won, &why)) {
            *error = fmt::format("day {}: {}", day, why);
            return false;
        }
        // The events that ran while the player played that day.
        for (const peaks::Adventure* adventure : Game::Adventures().GetAll())
            if (Game::Adventures().IsActive(adventure->Id)) adventures.insert(adventure->Id);
        for (const peaks::Challenge* challenge : Game::Challenges().GetAll())
            if (Game::Challenges().IsActive(challenge->Id)) challenges.insert(challenge->Id);
        const int64_t played = Game::ServerTime().Now() - start;
        if (played < kDaySeconds) driver.AdvanceClock(static_cast<double>(kDaySeconds - played));
        // The player comes back by starting the game again, which is a new play session: the
        // daily bonus waits for one.
        if (day < days) driver.RestartGame();
    }
    peaks::LevelsManager& road = Game::Levels();
    *summary = fmt::format(
        "{{\"days\":{},\"levels_won\":{},\"road_levels_won\":{},\"max_level\":{},\"level_to_play\":{},\"quests\":{},"
        "\"story_done\":{},\"adventures\":{},\"challenges\":{},\"popups\":{}}}",
        days, road.NumCompleted() - first, road_won, road.MaxLevel(), road.GetLevelToPlay(),
        Game::Quests().GetNumCompletedQuest(LocationId::Au18) + Game::Quests().GetNumCompletedQuest(LocationId::Au19),
        MapDone(LocationId::Au19) ? "true" : "false", NameList(adventures), NameList(challenges),
        NameList(planner.PopupsSeen));
    return true;
}

} // namespace drive
