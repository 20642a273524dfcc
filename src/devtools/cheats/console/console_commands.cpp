/*
 * Binds console command names to handlers that change the running game or open its popups. Each
 * class returns a table from Commands, and a handler reads its arguments, gives up if that put an
 * error on the terminal, then calls the game's managers and reports back. Transfers, purchases and
 * level loads finish later, so their callbacks hold on to the terminal, which must still exist by
 * then. The two ways onto the card table, by seed and by location name, share OccupyLife and fill
 * the table's data before going there.
 */
#include "devtools/cheats/console/console_commands.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "cardgame/logic/task.h"
#include "content/purchases/purchases_manager.h"
#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_loader.h"
#include "content/statistics/statistics_manager.h"
#include "core/access/access_enums.h"
#include "core/enum_utils.h"
#include "core/game.h"
#include "core/state/game_state_saver.h"
#include "devtools/cheats/popups/quests_cheat_popup.h"
#include "devtools/cheats/popups/upgrades_cheat_popup.h"
#include "devtools/cheats/server/game_state_transfer_cheat.h"
#include "economy/coins_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "engine/base/callback.h"
#include "locations/dummy_location.h"
#include "locations/locations_manager.h"
#include "locations/mini_game_location.h"
#include "locations/mini_games_manager.h"
#include "locations/solitaire_location.h"
#include "popups/level/level_exit_popup.h"
#include "popups/level/reward_popup.h"
#include "popups/shop/buy_lives_popup.h"
#include "popups/shop/shop_popup.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tutorials_manager.h"

namespace peaks {

namespace {

// Takes the life a deal plays on. While a level is running its life is taken: the command then
// says so and changes nothing, not even the data of the level on the table.
bool OccupyLife(Terminal& out) {
    try {
        // Occupy tells of a life already taken by throwing logic_error. Any other exception passes
        // through to the caller.
        Game::Lives().Occupy();
    } catch (const std::logic_error&) {
        out.LogError("Уровень уже идёт: жизнь занята");
        return false;
    }
    // From here the life belongs to the coming deal, so a caller that then cannot deal has to give
    // it back with ReturnOccupied, as GotoTable does.
    return true;
}

} // namespace

// ---- wealth ----

std::vector<CommandRecord> WealthConsoleCommands::Commands() {
    // The two numbers are the fewest and the most arguments a command takes, so a handler bound
    // with 1, 1 reads argument 0 without checking the count.
    return {Bind("coins", "Add coins", 1, 1, &WealthConsoleCommands::Coins),
            Bind("gem", "Add gems", 1, 1, &WealthConsoleCommands::Gems),
            Bind("life", "Add lives", 1, 1, &WealthConsoleCommands::Lives)};
}

void WealthConsoleCommands::Coins(CommandArgs& args) {
    const int n = args.Int(0);
    // An argument that is not a number shows up as an error on the terminal, so n must not be used
    // before this check.
    if (args.Out().IssuedError()) return;
    // Sets the count; it does not add.
    Game::Coins().SetCount(n);
    args.Out().Log("Coins added: {0}. Current balance: {1}", n, Game::Coins().Count());
}

void WealthConsoleCommands::Gems(CommandArgs& args) {
    const int n = args.Int(0);
    if (args.Out().IssuedError()) return;
    // The number replaces the balance, as with coins: 50 entered while holding 200 leaves 50.
    Game::Gems().SetCount(n);
    args.Out().Log("Gems added: {0}. Current balance: {1}", n, Game::Gems().Count());
}

void WealthConsoleCommands::Lives(CommandArgs& args) {
    const int n = args.Int(0);
    if (args.Out().IssuedError()) return;
    // Both ends are allowed, 0 and kMaxLives. The message spells its upper limit out by hand, so
    // it has to be edited along with the constant.
    if (n < 0 || n > kMaxLives) {
        args.Out().Log("Lives count cannot be below 0 and above 5");
        return;
    }
    Game::Lives().CheatSetCount(n);
    args.Out().Log("Lives added: {0}. Current balance: {1}", n, Game::Lives().Count());
}

// ---- card table ----

std::vector<CommandRecord> Match3ConsoleCommands::Commands() {
    return {Bind("tutorial", "Show tutorial", 1, 1, &Match3ConsoleCommands::Tutorial),
            Bind("skipTutorial", "Skip tutorial", 1, 1, &Match3ConsoleCommands::SkipTutorial),
            Bind("finishTutorial", "Finish tutorial", 1, 1, &Match3ConsoleCommands::FinishTutorial),
            Bind("removeTutorial", "Remove tutorial", 1, 1, &Match3ConsoleCommands::RemoveTutorial),
            Bind("lvl", "Set current level", 1, 1, &Match3ConsoleCommands::Level),
            Bind("winLevel", "Win level", 0, 0, &Match3ConsoleCommands::WinLevel),
            Bind("loseLevel", "Lose level", 0, 0, &Match3ConsoleCommands::LoseLevel)};
}

void Match3ConsoleCommands::Tutorial(CommandArgs& args) {
    const int n = args.Int(0);
    if (args.Out().IssuedError()) return;
    args.Out().Log("Showing tutorial: {0}", n);
}

void Match3ConsoleCommands::SkipTutorial(CommandArgs& args) {
    const int n = args.Int(0);
    if (args.Out().IssuedError()) return;
    args.Out().Log("Skipping tutorial: {0}", n);
}

void Match3ConsoleCommands::FinishTutorial(CommandArgs& args) {
    const int n = args.Int(0);
    if (args.Out().IssuedError()) return;
    args.Out().Log("Finishing tutorial: {0}", n);
}

void Match3ConsoleCommands::RemoveTutorial(CommandArgs& args) {
    const int n = args.Int(0);
    if (args.Out().IssuedError()) return;
    args.Out().Log("Removing tutorial: {0}", n);
}

void Match3ConsoleCommands::Level(CommandArgs& args) {
    const int n = args.Int(0);
    if (args.Out().IssuedError()) return;
    // The manager stores how many levels are completed, one less than the level being played:
    // entering 12 marks 11 as completed.
    Game::Levels().CheatSetNumCompleted(n - 1);
    args.Out().Log("Set current user level {0}", n);
}

void Match3ConsoleCommands::WinLevel(CommandArgs& args) {
    args.Out().Log("Winning current match3-level.");
}

void Match3ConsoleCommands::LoseLevel(CommandArgs& args) {
    args.Out().Log("Losing current match3-level.");
}

// ---- game state ----

GameStateConsoleCommands::GameStateConsoleCommands() = default;
// Defined here, where GameStateTransferCheat is a complete type, because destroying the
// unique_ptrs in transfers_ needs its full definition.
GameStateConsoleCommands::~GameStateConsoleCommands() = default;

std::vector<CommandRecord> GameStateConsoleCommands::Commands() {
    return {
        Bind("clearUser", "Clear user save", 0, 0, &GameStateConsoleCommands::ClearUser),
        Bind("saveState", "Save game state on server", 0, 0, &GameStateConsoleCommands::SaveState),
        Bind("getGameState", "Transfer game state from another device", 1, 1, &GameStateConsoleCommands::GetGameState)};
}

void GameStateConsoleCommands::ClearUser(CommandArgs& args) {
    Game::ClearUser();
    args.Out().Log("User cleared. Refresh application");
}

void GameStateConsoleCommands::SaveState(CommandArgs& args) {
    Game::Saver().Save();
    args.Out().Log("Game state saved in server:...");
}

void GameStateConsoleCommands::GetGameState(CommandArgs& args) {
    const std::string& device_id = args.Text(0);
    // The reply can come after this handler has returned, so the callback captures the terminal
    // itself and not args.
    Terminal* terminal = &args.Out();
    // Each transfer is a tool of its own, kept with the commands so that its replies find it.
    auto* transfer = transfers_.emplace_back(std::make_unique<GameStateTransferCheat>()).get();
    args.Out().Log("Loading game state from device: " + device_id + " ...");
    transfer->Load(device_id, {terminal, [terminal](const std::string& message) {
                                   terminal->Log("Loading game state finished with status: " + message);
                               }});
}

// ---- payments ----

std::vector<CommandRecord> PaymentConsoleCommands::Commands() {
    return {Bind("buy", "Buy item from store", 1, 1, &PaymentConsoleCommands::Buy)};
}

void PaymentConsoleCommands::Buy(CommandArgs& args) {
    const std::string& name = args.Text(0);
    Terminal* terminal = &args.Out();
    // Logged before Execute so that this line comes ahead of the result, even if the callback were
    // to run at once.
    args.Out().Log("Start process payment for item: {0}", name);
    try {
        Game::Purchases().Execute(
            name, {terminal, [terminal](bool success) {
                       terminal->Log(std::string("Complete payment with result: ") + (success ? "True" : "False"));
                   }});
    } catch (const std::exception& error) {
        // An unknown product, or another purchase running: nothing is bought.
        args.Out().LogError(error.what());
    }
}

// ---- popups ----

std::vector<CommandRecord> PopupsConsoleCommands::Commands() {
    return {Bind("showShop", "Show shop popup", 0, 0, &PopupsConsoleCommands::ShowShop),
            Bind("showLevelExit", "Show level exit popup", 0, 0, &PopupsConsoleCommands::ShowLevelExit),
            Bind("showBuyLives", "Show buy lives popup", 0, 0, &PopupsConsoleCommands::ShowBuyLives),
            Bind("quests", "Quests cheat popup", 0, 0, &PopupsConsoleCommands::Quests),
            Bind("ups", "Upgrades cheat popup", 0, 0, &PopupsConsoleCommands::Upgrades),
            Bind("showRewardPopup", "Shows reward popup", 0, 0, &PopupsConsoleCommands::ShowRewardPopup)};
}

void PopupsConsoleCommands::ShowShop(CommandArgs&) {
    ShopPopup::Open();
}

void PopupsConsoleCommands::ShowLevelExit(CommandArgs&) {
    // A list of unique_ptr cannot be copied, so the popup receives it by reference. Being static,
    // it outlives this call and stays valid however long the popup refers to it.
    static const std::vector<std::unique_ptr<Task>> no_tasks;
    LevelExitPopup::Open(1, no_tasks, nullptr, nullptr, nullptr);
}

void PopupsConsoleCommands::ShowBuyLives(CommandArgs&) {
    BuyLivesPopup::Open();
}

void PopupsConsoleCommands::Quests(CommandArgs&) {
    QuestsCheatPopup::Open();
}

void PopupsConsoleCommands::Upgrades(CommandArgs&) {
    UpgradesCheatPopup::Open();
}

void PopupsConsoleCommands::ShowRewardPopup(CommandArgs&) {
    RewardPopup::OpenCheat();
}

// ---- tutorials and dialogues ----

std::vector<CommandRecord> TutorialsConsoleCommands::Commands() {
    return {Bind("t", "Show Tutorial", 1, 1, &TutorialsConsoleCommands::Show)};
}

void TutorialsConsoleCommands::Show(CommandArgs& args) {
    const int id = args.Int(0);
    if (args.Out().IssuedError()) return;
    Game::Tutorial().Show(id);
}

std::vector<CommandRecord> DialoguesConsoleCommands::Commands() {
    return {Bind("d", "Show Dialogue", 1, 1, &DialoguesConsoleCommands::Show)};
}

void DialoguesConsoleCommands::Show(CommandArgs& args) {
    const int id = args.Int(0);
    if (args.Out().IssuedError()) return;
    Game::Dialogues().Show(id);
}

// ---- statistics id ----

std::vector<CommandRecord> UidConsoleCommands::Commands() {
    return {Bind("uid", "Calculate uid by device identifier", 0, 1, &UidConsoleCommands::Uid)};
}

void UidConsoleCommands::Uid(CommandArgs& args) {
    // Without an argument this shows the uid of the running device, otherwise the one worked out
    // from the identifier given.
    args.Out().Log(args.Count() == 0 ? StatisticsManager::GetUid() : StatisticsManager::GetUid(args.Text(0)));
}

// ---- mini-games ----

std::vector<CommandRecord> MiniGamesCommands::Commands() {
    return {Bind("miniGame", "Запустить указанную мини игру (типы записаны в enum MiniGameType)", 0, 1,
                 &MiniGamesCommands::MiniGame)};
}

void MiniGamesCommands::MiniGame(CommandArgs& args) {
    if (args.Count() == 0) {
        std::string names;
        // Walks the described enumerators at compile time, so a new mini-game appears in the list
        // without a change here. The line break goes in front of every name but the first, which
        // leaves none at the end.
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<MiniGameType>>(
            [&](auto member) { names += (names.empty() ? "" : "\n") + std::string(member.name); });
        args.Out().Log("Доступные мини-игры:\n" + names);
        return;
    }
    // Only a name of the list: a number would pass the lenient reading as a kind with no game.
    const MiniGameType type = FindEnumMember<MiniGameType>(args.Text(0)).value_or(MiniGameType::Unknown);
    // Catches two inputs at once: a name that matches no member, which value_or turned into
    // Unknown, and the word Unknown itself.
    if (type == MiniGameType::Unknown) {
        args.Out().LogError("Неверный тип мини-игры");
        return;
    }
    // Chosen before Goto, so that the game is known by the time the location is entered.
    // RefusalToEnter tests the same field when the player goes there by location name.
    MiniGameLocation::NextMiniGameType = type;
    Game::Locations().Goto(LocationId::MiniGame);
}

// ---- card table with a seed ----

std::vector<CommandRecord> SolitaireConsoleCommands::Commands() {
    return {Bind("seed", "Запустить уровень с указанным посевом", 2, 2, &SolitaireConsoleCommands::Seed)};
}

SolitaireConsoleCommands::~SolitaireConsoleCommands() {
    // The pending load would otherwise call OnLevelLoaded on a destroyed object.
    if (loader_) loader_->Kill();
}

// Only checks the level and starts loading its file. The life is taken later, in OnLevelLoaded, so
// a load that fails or is replaced by a newer request costs nothing.
void SolitaireConsoleCommands::Seed(CommandArgs& args) {
    const int number = args.Int(0);
    const int seed = args.Int(1);
    if (args.Out().IssuedError()) return;
    // A level that does not exist is not dealt (the levels manager would deal the first level in
    // its place): nothing changes and no life is taken.
    if (!Res::Assets().Has(Game::Levels().GetLevelFileNameWithoutSuffix(number))) {
        args.Out().LogError("No level {0}", number);
        return;
    }
    // The last request wins while a file is still loading.
    if (loader_) loader_->Kill();
    // The handler returns before the file is there, so the request is kept in members for
    // OnLevelLoaded. They are overwritten only after the old loader is killed, which keeps them
    // matched to the load in progress.
    terminal_ = &args.Out();
    number_ = number;
    seed_ = seed;
    loader_ = ResLoader::Create();
    // The loader wants the full file name, while the check against the assets uses the name
    // without its suffix.
    loader_->Add(Game::Levels().GetLevelFileName(number));
    loader_->Load({this, &SolitaireConsoleCommands::OnLevelLoaded}, nullptr);
}

void SolitaireConsoleCommands::OnLevelLoaded() {
    // Read before Kill, as the loader is not to be used after it. Clearing loader_ then tells Seed
    // and the destructor that nothing is pending.
    const bool failed = loader_->Error();
    loader_->Kill();
    loader_ = nullptr;
    const SolitaireLevelData* level = failed ? nullptr : Game::Levels().GetLevelData(number_);
    if (!level) {
        terminal_->LogError("No level {0}", number_);
        return;
    }
    // Taken only once the level's data is known to exist, so no path below has to return the life.
    // On refusal the table's data is still untouched.
    if (!OccupyLife(*terminal_)) return;
    // The data of the level played before (its prestart boosters, its event currency) goes, so
    // that nothing of it is spent again on this deal.
    SolitaireLocation& table = Game::Locations().Solitaire();
    table.LevelsManager = &Game::Levels();
    SolitaireLocationData& data = table.Data;
    // Clear has to come first, since it would wipe whatever was set before it. The seed and the
    // random flag are set afterwards for the same reason.
    data.Clear().SetLevelsManager(&Game::Levels()).SetLevel(number_);
    data.Seed = seed_;
    data.IsFullyRandom = true;
    Game::Locations().Goto(LocationId::Solitaire);
}

// ---- locations ----

std::vector<CommandRecord> LocationsConsoleCommands::Commands() {
    return {Bind("l", "Переход на локацию", 1, 1, &LocationsConsoleCommands::Goto)};
}

namespace {

// Deals the main road's level to play on the table, with a life taken, as the level start popup
// would: the level's number, settings and result then belong to the level on the table. The
// level's file is loaded first, as the popup loads it.
void GotoTable(Terminal& out) {
    LevelsManager& levels = Game::Levels();
    const int32_t number = levels.GetLevelToPlay();
    if (!Res::Assets().Has(levels.GetLevelFileNameWithoutSuffix(number))) {
        out.LogError("No level {0}", number);
        return;
    }
    // Taken before the load starts, unlike in the seed command. A second request made while the
    // file is loading is therefore refused here, and two loads from this function cannot overlap.
    if (!OccupyLife(out)) return;
    // No member holds this loader: the callback captures the pointer and kills it on success and
    // failure alike.
    ResLoader* loader = ResLoader::Create();
    loader->Add(levels.GetLevelFileName(number));
    loader->Load({&out,
                  [&out, loader, number] {
                      loader->Kill();
                      // Fetched again because the outer reference is not in the lambda's capture
                      // list.
                      LevelsManager& levels = Game::Levels();
                      if (!levels.GetLevelData(number)) {
                          // The life was taken before the load, so it has to go back when there is
                          // no level to play. Otherwise OccupyLife would go on refusing later
                          // deals.
                          Game::Lives().ReturnOccupied();
                          out.LogError("No level {0}", number);
                          return;
                      }
                      SolitaireLocation& table = Game::Locations().Solitaire();
                      table.LevelsManager = &levels;
                      table.Data.Clear().SetLevelsManager(&levels).SetLevel(number);
                      Game::Locations().Goto(LocationId::Solitaire);
                  }},
                 nullptr);
}

// Why the location of the id cannot be entered now, or nothing when it can. The mini-game
// screen needs a game chosen, the pass-through location a location to lead on to, a levels
// road a running event, and the load screen a start of the game.
std::optional<std::string> RefusalToEnter(LocationId id) {
    // The returned text goes straight to the terminal as the error. The checks only look at the
    // current state and do not start a move.
    LocationsManager& locations = Game::Locations();
    switch (id) {
        case LocationId::MiniGame:
            if (MiniGameLocation::NextMiniGameType == MiniGameType::Unknown)
                return "Мини-игра не выбрана: запустите её командой miniGame";
            break;
        case LocationId::Dummy: {
            // The location may not have been entered yet, so it is created if need be in order to
            // read its next location. The cast gives null for a location of another kind, which is
            // refused too.
            auto* dummy = dynamic_cast<DummyLocation*>(locations.FindOrCreate(id));
            if (!dummy || dummy->NextLocationId == LocationId::None) return "Локация Dummy не знает, куда вести дальше";
            break;
        }
        case LocationId::LevelsRoad:
            if (!locations.CanShowLocation(id)) return "Дорога уровней сейчас не идёт";
            break;
        // Only the start-up loader leads on from the load screen: entered later, it would stay.
        case LocationId::LoadScreen: return "Экран загрузки показывается только при запуске игры";
        // The remaining ids need no preparation and can be entered at any time.
        default: break;
    }
    return std::nullopt;
}

} // namespace

// Sorts a location name into one of four outcomes: an unknown name is an error, Solitaire deals a
// level through GotoTable, a location that is not ready gives its refusal, and the rest are
// entered directly. Au18, for example, passes RefusalToEnter by its default case and goes straight
// to Goto.
void LocationsConsoleCommands::Goto(CommandArgs& args) {
    const std::optional<LocationId> id = FindEnumMember<LocationId>(args.Text(0));
    if (!id) {
        args.Out().LogError("Неизвестная локация: {0}", args.Text(0));
        return;
    }
    // The card table needs a level, a loaded file and a life before it is entered, so it must not
    // reach the plain Goto at the end.
    if (*id == LocationId::Solitaire) {
        GotoTable(args.Out());
        return;
    }
    if (std::optional<std::string> refusal = RefusalToEnter(*id)) {
        args.Out().LogError(std::move(*refusal));
        return;
    }
    Game::Locations().Goto(*id);
}

} // namespace peaks
