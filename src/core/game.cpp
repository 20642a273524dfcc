/*
 * Owns every manager of the game in one registry object and hands them out by reference through
 * static functions. The expected order is to set the data path and the makers, Build, run Update
 * every frame, call Start once after loading, and Teardown at the end. The accessors go through
 * R(), which throws while no registry exists; Built and Cheats look at the pointer themselves and
 * can be asked at any time. The data path and the makers sit outside the registry, so they outlive
 * a Teardown and apply to the next Build.
 */
#include "core/game.h"
#include "content/purchases/purchases_manager.h"
#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "content/abtest/ab_campaigns_manager.h"
#include "content/purchases/mobile_store.h"
#include "content/statistics/statistics_manager.h"
#include "core/audio/music_manager_native.h"
#include "core/audio/sounds_manager_native.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "core/localization.h"
#include "core/player/cheater_checker.h"
#include "core/player/player_manager.h"
#include "core/player/profiles_manager.h"
#include "core/rating/app_rating_manager.h"
#include "core/server_time.h"
#include "core/settings/game_settings.h"
#include "core/startup/download_content_manager.h"
#include "core/startup/first_loader.h"
#include "core/state/game_state_saver.h"
#include "core/texts_manager.h"
#include "economy/boosters_manager.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/daily_bonus_manager.h"
#include "economy/game_factors_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/sales_manager.h"
#include "economy/shop_manager.h"
#include "economy/timestamps_manager.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/system/application.h"
#include "events/adventures_manager.h"
#include "events/battlepass_manager.h"
#include "events/challenges_manager.h"
#include "locations/distributor.h"
#include "locations/locations_manager.h"
#include "locations/mini_games_manager.h"
#include "locations/mults_manager.h"
#include "locations/sidebar_manager.h"
#include "quests/chapters_manager.h"
#include "quests/diary_manager.h"
#include "quests/interactive_item_manager.h"
#include "quests/quests_manager.h"
#include "quests/upgrades_manager.h"
#include "scripted/characters_emotions.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tooltip_manager.h"
#include "scripted/tutorials_manager.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"
#include "ui/loot_effects_manager.h"
#include "ui/popups/popups_manager.h"

namespace peaks {
namespace {

// Read while a Registry is being constructed, so a maker set after Build takes effect only at the
// build that follows the next Teardown.
std::unique_ptr<SoundsManager> (*sounds_maker)() = nullptr;
std::unique_ptr<MusicManager> (*music_maker)() = nullptr;

std::unique_ptr<SoundsManager> MakeSounds() {
    if (sounds_maker) return sounds_maker();
    return std::make_unique<SoundsManagerNative>();
}

std::unique_ptr<MusicManager> MakeMusic() {
    if (music_maker) return music_maker();
    return std::make_unique<MusicManagerNative>();
}

// Every manager, built in this order; members are destroyed in the reverse one.
struct Registry {
    // Built first and so destroyed last: the settings outlive every other manager during a
    // teardown.
    std::unique_ptr<GameSettings> settings = std::make_unique<GameSettings>();
    std::unique_ptr<peaks::FirstLoader> first_loader = std::make_unique<peaks::FirstLoader>();
    std::unique_ptr<peaks::ServerTime> server_time = std::make_unique<peaks::ServerTime>();
    std::unique_ptr<LivesManager> lives = std::make_unique<LivesManager>();
    std::unique_ptr<LevelsManager> levels = std::make_unique<LevelsManager>();
    std::unique_ptr<CoinsManager> coins = std::make_unique<CoinsManager>();
    std::unique_ptr<BoostersManager> boosters = std::make_unique<BoostersManager>();
    std::unique_ptr<PrestartBoostersManager> prestart_boosters = std::make_unique<PrestartBoostersManager>();
    std::unique_ptr<TimestampsManager> timestamps = std::make_unique<TimestampsManager>();
    std::unique_ptr<TutorialsManager> tutorial = std::make_unique<TutorialsManager>();
    std::unique_ptr<DialoguesManager> dialogues = std::make_unique<DialoguesManager>();
    std::unique_ptr<DownloadContentManager> download_content = std::make_unique<DownloadContentManager>();
    std::unique_ptr<GemsManager> gems = std::make_unique<GemsManager>();
    std::unique_ptr<ShopManager> shop = std::make_unique<ShopManager>();
    std::unique_ptr<QuestsManager> quests = std::make_unique<QuestsManager>();
    std::unique_ptr<ChaptersManager> chapters = std::make_unique<ChaptersManager>();
    std::unique_ptr<UpgradesManager> upgrades = std::make_unique<UpgradesManager>();
    std::unique_ptr<DailyBonusManager> daily_bonus = std::make_unique<DailyBonusManager>();
    std::unique_ptr<CurrenciesManager> currencies = std::make_unique<CurrenciesManager>();
    std::unique_ptr<AdventuresManager> adventures = std::make_unique<AdventuresManager>();
    std::unique_ptr<SidebarManager> sidebars = std::make_unique<SidebarManager>();
    std::unique_ptr<peaks::Distributor> distributor = std::make_unique<peaks::Distributor>();
    std::unique_ptr<MiniGamesManager> mini_games = std::make_unique<MiniGamesManager>();
    std::unique_ptr<GameFactorsManager> game_factors = std::make_unique<GameFactorsManager>();
    std::unique_ptr<DiaryManager> diary = std::make_unique<DiaryManager>();
    std::unique_ptr<InteractiveItemManager> interactive_items = std::make_unique<InteractiveItemManager>();
    std::unique_ptr<BattlepassManager> battlepass = std::make_unique<BattlepassManager>();
    std::unique_ptr<peaks::Mouse> mouse = std::make_unique<peaks::Mouse>();
    std::unique_ptr<MultsManager> mults = std::make_unique<MultsManager>();
    std::unique_ptr<KeysManager> keys = std::make_unique<KeysManager>();
    std::unique_ptr<InterfacesManager> interfaces = std::make_unique<InterfacesManager>();
    std::unique_ptr<PopupsManager> popups = std::make_unique<PopupsManager>();
    std::unique_ptr<TooltipManager> tooltip = std::make_unique<TooltipManager>();
    std::unique_ptr<LocationsManager> locations = std::make_unique<LocationsManager>();
    std::unique_ptr<TextsManager> texts = std::make_unique<TextsManager>();
    // A maker handed in by a test runs here, midway through the construction, while the registry
    // pointer is still null. It must not call an accessor such as Game::Texts(), which would throw
    // although the texts are already built.
    std::unique_ptr<SoundsManager> sounds = MakeSounds();
    std::unique_ptr<MusicManager> music = MakeMusic();
    std::unique_ptr<peaks::Localization> localization = std::make_unique<peaks::Localization>();
    // Held through the base type like the sounds and the music, but with no maker to replace it: a
    // registry built by a test gets the mobile one too.
    std::unique_ptr<PurchasesManager> purchases = std::make_unique<PurchasesManagerMobile>();
    std::unique_ptr<PlayerManager> player = std::make_unique<PlayerManager>();
    std::unique_ptr<ProfilesManager> profiles = std::make_unique<ProfilesManager>();
    // Its place sets the order of the teardown: the statistics go before the saver, and the
    // profiles and the player after it.
    std::unique_ptr<GameStateSaver> saver = std::make_unique<GameStateSaver>();
    std::unique_ptr<SalesManager> sales = std::make_unique<SalesManager>();
    std::unique_ptr<StatisticsManager> statistics = std::make_unique<StatisticsManager>();
    std::unique_ptr<ChallengesManager> challenges = std::make_unique<ChallengesManager>();
    std::unique_ptr<ABCampaignsManager> ab_campaigns = std::make_unique<ABCampaignsManager>();
    std::unique_ptr<AppRatingManager> app_rating = std::make_unique<AppRatingManager>();
    std::unique_ptr<LootEffectsManager> loot_effects = std::make_unique<LootEffectsManager>();
    std::unique_ptr<peaks::CheaterChecker> cheater_checker = std::make_unique<peaks::CheaterChecker>();
    // Not owned: dropping the registry forgets this pointer and does not delete the object.
    GameCheats* cheats = nullptr;
};

std::unique_ptr<Registry> registry;
std::string data_path = ".";
GameCheats* (*cheats_maker)() = nullptr;

Registry& R() {
    // A use before Build or after Teardown stops here with a message instead of dereferencing a
    // null pointer.
    if (!registry) throw std::logic_error("The game's managers are used before they are built");
    return *registry;
}

} // namespace

std::string Game::BundleVersion() {
    return fmt::format("0.{}.{}", MajorVersion, MinorVersion);
}

// A repeated call keeps the present managers and their state; only a Teardown in between gives new
// ones.
void Game::Build() {
    if (registry) return;
    // The pointer is assigned only once every member is constructed. Until then R() throws and
    // Built() is false, so no manager may reach another through Game in its constructor. If a
    // constructor throws, the members built so far are freed and the pointer stays null.
    registry = std::make_unique<Registry>();
}

bool Game::Built() {
    return registry != nullptr;
}

void Game::Teardown() {
    // The speakers' faces are kept beside the registry, for its lifetime.
    CharactersEmotions::Reset();
    HeadsAnimations::Reset();
    // reset() clears the pointer before it deletes the registry, so a manager's destructor must
    // not use the accessors: R() would throw, and an exception leaving a destructor ends the
    // program. With nothing built this line does nothing.
    registry.reset();
}

void Game::SetDataPath(std::string path) {
    // An empty path means the working directory: "" is stored as ".", while "saves" is kept as it
    // is.
    data_path = path.empty() ? "." : std::move(path);
}
const std::string& Game::DataPath() {
    return data_path;
}
// Only stores the function. One handed in after Start has run is not called until another Start.
void Game::SetCheatsMaker(GameCheats* (*make)()) {
    cheats_maker = make;
}
bool Game::CheatsInstalled() {
    // Worked out afresh at each call. True means that the cheats can be made, not that they exist:
    // Cheats() stays null until Start has made them.
    return PlayerManager::Cheater() && cheats_maker;
}
void Game::SetSoundsMaker(std::unique_ptr<SoundsManager> (*make)()) {
    sounds_maker = make;
}
void Game::SetMusicMaker(std::unique_ptr<MusicManager> (*make)()) {
    music_maker = make;
}

// Needs a built registry, or the first line throws. Inside Game a bare name such as CheaterChecker
// means the accessor, because the member function hides the class of the same name.
void Game::Start() {
    CheaterChecker().Init();
    // Lives and sales are given the same clock object, the one Update advances every frame.
    Lives().StartUpdating(ServerTime());
    Sales().StartUpdating(ServerTime());
    Saver().StartWatch();
    Purchases().Init();
    Tutorial().Init();
    Dialogues().Init();
    MiniGames().Init();
    // The back key does nothing until here.
    Keys().Unlock(KeysManager::kBackKey);
    // Comes last, so the maker can use the managers initialised above. When the test fails the
    // pointer is left as it was, null in a fresh registry.
    if (CheatsInstalled()) R().cheats = cheats_maker();
}

// Runs from the first frame, before Start, so what is called here has to work on managers that are
// built but not yet started.
void Game::Update() {
    // Goes before the mouse, which compares the touch with this area: in the other order a press
    // would be judged by the previous frame's area.
    Interfaces().SafeArea.Update();
    ServerTime().Update();
    // Goes before the keys: if a press listener takes the mouse lock during this call,
    // Keys().Update() sees it in the same frame and ignores the back key.
    Mouse().Update();
    Keys().Update();
    KivTween::Update();
    // Savings the writer finished are told here, on the game's thread.
    Saver().Update();
}

// Needs a built registry. Where there is no current application, as when a caller drives the
// frames itself, nothing quits and the run goes on after the clearing.
void Game::ClearUser() {
    Saver().ClearUser();
    Statistics().ClearUser();
    engine::Services::Store().SetInt("countShowIntroTutorial", 0);
    engine::Services::Store().SetInt("countShowIntroDialogue", 0);
    // Quitting without the pause's save: the cleared state must not be written again.
    if (auto* app = engine::Application::Current()) app->Quit();
}

// This and the accessors below share one pattern: a check in R(), then a plain dereference. The
// reference is good until Teardown, so code that lives across a teardown and a new build has to
// ask again instead of keeping it.
GameSettings& Game::Settings() {
    return *R().settings;
}
peaks::FirstLoader& Game::FirstLoader() {
    return *R().first_loader;
}
// The peaks:: prefix names the class, as ServerTime alone is this function within Game. The other
// accessors named like their class are written the same way.
peaks::ServerTime& Game::ServerTime() {
    return *R().server_time;
}
LivesManager& Game::Lives() {
    return *R().lives;
}
LevelsManager& Game::Levels() {
    return *R().levels;
}
CoinsManager& Game::Coins() {
    return *R().coins;
}
BoostersManager& Game::Boosters() {
    return *R().boosters;
}
PrestartBoostersManager& Game::PrestartBoosters() {
    return *R().prestart_boosters;
}
TimestampsManager& Game::Timestamps() {
    return *R().timestamps;
}
// KeysManager::Update asks this manager whether a tutorial is busy before it raises the back
// event.
TutorialsManager& Game::Tutorial() {
    return *R().tutorial;
}
DialoguesManager& Game::Dialogues() {
    return *R().dialogues;
}
DownloadContentManager& Game::DownloadContent() {
    return *R().download_content;
}
GemsManager& Game::Gems() {
    return *R().gems;
}
ShopManager& Game::Shop() {
    return *R().shop;
}
QuestsManager& Game::Quests() {
    return *R().quests;
}
ChaptersManager& Game::Chapters() {
    return *R().chapters;
}
UpgradesManager& Game::Upgrades() {
    return *R().upgrades;
}
DailyBonusManager& Game::DailyBonus() {
    return *R().daily_bonus;
}
CurrenciesManager& Game::Currencies() {
    return *R().currencies;
}
AdventuresManager& Game::Adventures() {
    return *R().adventures;
}
SidebarManager& Game::Sidebars() {
    return *R().sidebars;
}
peaks::Distributor& Game::Distributor() {
    return *R().distributor;
}
MiniGamesManager& Game::MiniGames() {
    return *R().mini_games;
}
GameFactorsManager& Game::GameFactors() {
    return *R().game_factors;
}
DiaryManager& Game::Diary() {
    return *R().diary;
}
InteractiveItemManager& Game::InteractiveItems() {
    return *R().interactive_items;
}
BattlepassManager& Game::Battlepass() {
    return *R().battlepass;
}
// The object behind the global input lock; its Locked() also holds back the back key.
peaks::Mouse& Game::Mouse() {
    return *R().mouse;
}
MultsManager& Game::Mults() {
    return *R().mults;
}
KeysManager& Game::Keys() {
    return *R().keys;
}
// Holds the SafeArea that Update refreshes and the mouse reads.
InterfacesManager& Game::Interfaces() {
    return *R().interfaces;
}
PopupsManager& Game::Popups() {
    return *R().popups;
}
TooltipManager& Game::Tooltip() {
    return *R().tooltip;
}
LocationsManager& Game::Locations() {
    return *R().locations;
}
TextsManager& Game::Texts() {
    return *R().texts;
}
// Gives either the maker's object or the device's player; the type does not tell the caller which.
SoundsManager& Game::Sounds() {
    return *R().sounds;
}
MusicManager& Game::Music() {
    return *R().music;
}
peaks::Localization& Game::Localization() {
    return *R().localization;
}
PurchasesManager& Game::Purchases() {
    return *R().purchases;
}
PlayerManager& Game::Player() {
    return *R().player;
}
ProfilesManager& Game::Profiles() {
    return *R().profiles;
}
GameStateSaver& Game::Saver() {
    return *R().saver;
}
SalesManager& Game::Sales() {
    return *R().sales;
}
StatisticsManager& Game::Statistics() {
    return *R().statistics;
}
ChallengesManager& Game::Challenges() {
    return *R().challenges;
}
ABCampaignsManager& Game::AbCampaigns() {
    return *R().ab_campaigns;
}
AppRatingManager& Game::AppRating() {
    return *R().app_rating;
}
LootEffectsManager& Game::LootEffects() {
    return *R().loot_effects;
}
peaks::CheaterChecker& Game::CheaterChecker() {
    return *R().cheater_checker;
}
GameCheats* Game::Cheats() {
    // Does not go through R(), so before Build and after Teardown it answers null where the other
    // accessors throw. Callers must test the result.
    return registry ? registry->cheats : nullptr;
}

} // namespace peaks
