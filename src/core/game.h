#pragma once

#include <memory>
#include <string>

namespace peaks {

class GameSettings;
class FirstLoader;
class ServerTime;
class LivesManager;
class LevelsManager;
class CoinsManager;
class BoostersManager;
class PrestartBoostersManager;
class TimestampsManager;
class TutorialsManager;
class DialoguesManager;
class DownloadContentManager;
class GemsManager;
class ShopManager;
class QuestsManager;
class ChaptersManager;
class UpgradesManager;
class DailyBonusManager;
class CurrenciesManager;
class AdventuresManager;
class SidebarManager;
class Distributor;
class MiniGamesManager;
class GameFactorsManager;
class DiaryManager;
class InteractiveItemManager;
class BattlepassManager;
class Mouse;
class MultsManager;
class KeysManager;
class InterfacesManager;
class PopupsManager;
class TooltipManager;
class LocationsManager;
class TextsManager;
class SoundsManager;
class MusicManager;
class Localization;
class PurchasesManager;
class PlayerManager;
class ProfilesManager;
class GameStateSaver;
class SalesManager;
class StatisticsManager;
class ChallengesManager;
class ABCampaignsManager;
class AppRatingManager;
class LootEffectsManager;
class CheaterChecker;
class GameCheats;

// The registry of managers: one instance of each for the whole run, reached from anywhere as
// Game::Levels(), Game::Popups() and so on. Build() creates them in a fixed order at start-up
// (never from static initialisers); nothing is replaced or torn down while the game runs.
// Tests build a fresh registry and tear it down again.
class Game {
public:
    static constexpr int MajorVersion = 31;
    static constexpr int MinorVersion = 5;
    static constexpr float Width = 1920.0f;
    static constexpr float Height = 1080.0f;
    static constexpr float PixelsPerUnit = 100.0f;

    // "0.31.5".
    static std::string BundleVersion();
    static int AndroidBundleVersionCode() { return 3105; }

    static void Build();
    static bool Built();
    // The folder of the player's files (the save and its backup); set before Build.
    static void SetDataPath(std::string path);
    static const std::string& DataPath();
    // Development builds hand in how the developer cheats are made; Start calls it.
    static void SetCheatsMaker(GameCheats* (*make)());
    // A development build with the developer tools installed: the cheats belong to them alone.
    static bool CheatsInstalled();
    // Tests hand in sounds and music that keep what they were asked to play; null goes back to
    // the device's players. Build calls them.
    static void SetSoundsMaker(std::unique_ptr<SoundsManager> (*make)());
    static void SetMusicMaker(std::unique_ptr<MusicManager> (*make)());
    // Frees every manager, last built first. For tests and the end of the process.
    static void Teardown();

    // Starts the managers that need loaded state; once, after the first loader completes.
    static void Start();
    // The per-frame update: safe area, clock, mouse, keys, then every tween.
    static void Update();
    // Developer reset: clears the player's data and quits.
    static void ClearUser();

    static GameSettings& Settings();
    static peaks::FirstLoader& FirstLoader();
    static peaks::ServerTime& ServerTime();
    static LivesManager& Lives();
    static LevelsManager& Levels();
    static CoinsManager& Coins();
    static BoostersManager& Boosters();
    static PrestartBoostersManager& PrestartBoosters();
    static TimestampsManager& Timestamps();
    static TutorialsManager& Tutorial();
    static DialoguesManager& Dialogues();
    static DownloadContentManager& DownloadContent();
    static GemsManager& Gems();
    static ShopManager& Shop();
    static QuestsManager& Quests();
    static ChaptersManager& Chapters();
    static UpgradesManager& Upgrades();
    static DailyBonusManager& DailyBonus();
    static CurrenciesManager& Currencies();
    static AdventuresManager& Adventures();
    static SidebarManager& Sidebars();
    static peaks::Distributor& Distributor();
    static MiniGamesManager& MiniGames();
    static GameFactorsManager& GameFactors();
    static DiaryManager& Diary();
    static InteractiveItemManager& InteractiveItems();
    static BattlepassManager& Battlepass();
    static peaks::Mouse& Mouse();
    static MultsManager& Mults();
    static KeysManager& Keys();
    static InterfacesManager& Interfaces();
    static PopupsManager& Popups();
    static TooltipManager& Tooltip();
    static LocationsManager& Locations();
    static TextsManager& Texts();
    static SoundsManager& Sounds();
    static MusicManager& Music();
    static peaks::Localization& Localization();
    static PurchasesManager& Purchases();
    static PlayerManager& Player();
    static ProfilesManager& Profiles();
    static GameStateSaver& Saver();
    static SalesManager& Sales();
    static StatisticsManager& Statistics();
    static ChallengesManager& Challenges();
    static ABCampaignsManager& AbCampaigns();
    static AppRatingManager& AppRating();
    static LootEffectsManager& LootEffects();
    static peaks::CheaterChecker& CheaterChecker();
    // Null outside development builds, and before Start().
    static GameCheats* Cheats();
};

} // namespace peaks
