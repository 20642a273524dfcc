#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace engine {
struct StoreProduct;
}

namespace peaks {

class SolitaireStatistics;
class DevToDevStatistics;
class KivStatistics;
class FacebookManager;
class AppsFlyerStatistics;
class FirebaseStatistics;
class PlayerState;
struct SolitaireGameData;
class Adventure;
class Challenge;
class DialogueSettings;
class QuestSettings;
enum class AdventureRewardSize : int32_t;
class LevelsManager;
class BoosterSettings;
class PrestartBoosterSettings;
class Sale;
class RewardFacts;
class Reward;
class DailyBonusDaySettings;
class Price;
enum class BoosterId : int32_t;
enum class CurrencyType : int32_t;
class Purchase;
class PurchaseSettings;
class ABCampaignGroupResponse;
enum class PrestartBoosterId : int32_t;
enum class LocationId;
enum class StatEventChallenges;
enum class StatEventInterfaces;

// Extra text parameters that a reward report passes through to the analytics sink.
using StatDict = engine::OrderedMap<std::string, std::string>;

// The one statistics facade of the game, Game::Statistics(). Every part of the game reports what
// happened through one Track... call with the facts it has at hand; the manager adds what the
// caller lacks (level number and file name, attempts, a snapshot of the player's wealth, the start
// number of the live event) and fans the report out to the gateway client, the analytics sink,
// the attribution, social and predefined-event sinks, and the live level statistics.
class StatisticsManager : public engine::Object {
public:
    StatisticsManager();
    ~StatisticsManager() override;

    // Starts every sink, once, before the first loader runs.
    void Init();

    SolitaireStatistics& Solitaire() { return *solitaire_; }
    DevToDevStatistics& DevToDev() { return *dev_to_dev_; }
    KivStatistics& Kiv() { return *kiv_; }
    FacebookManager& Facebook() { return *facebook_; }
    AppsFlyerStatistics& AppsFlyer() { return *apps_flyer_; }
    FirebaseStatistics& Firebase() { return *firebase_; }

    // Level context: which road the level in play belongs to, and its number and file name.
    static LevelsManager& GetCurrentLevelsManager();
    static int GetCurrLevelNumber();
    static std::string GetCurrLevelName(int levelNumber);
    static int GetMainRoadLevelNumber();
    static std::unique_ptr<PlayerState> GetCurrentPlayerState();

    // Identity and crash metadata.
    static std::string GetUid();
    static std::string GetUid(const std::string& deviceId);
    void ClearUser();
    void UpdateCrashMetadataLevel();
    void SetCrashMetadataCurrentLocation(LocationId location);

    // Session and application.
    void TrackStartSession();
    void TrackFocusReturn();
    void TrackOnLoadGameStates(bool isNewUser);
    void TrackOutOfSyncTime();
    void TrackOutOfSyncSavings();
    void TrackStartIntroCartoon();
    void TrackIntroNextFrame(int frame);
    void TrackIntroSkip();
    void TrackIntroComplete();

    // Levels.
    void TrackStartLevel(const SolitaireGameData& data);
    void TrackWinLevel(const SolitaireGameData& data, bool levelUp);
    void TrackLoseLevel(const SolitaireGameData& data);
    void TrackLoseLevelByEarlyExit();
    void TrackEmptyHand();

    // Real-money payments.
    void TrackRealPayment(const Purchase& purchase, const PurchaseSettings& purchaseSettings);
    void TrackCustomPayment(const Purchase& purchase);
    void TrackRealPayment(const engine::StoreProduct& product);

    // Coins spent and boosters used.
    void TrackBuyLives(int count);
    void TrackBuyLivesInfin(const std::string& source, int count);
    void TrackBuyMoves();
    void TrackBuyPrestartBooster(const PrestartBoosterSettings& settings, int countItems);
    void TrackBuyBooster(const BoosterSettings& settings, int customPrice, int countItems);
    void TrackUsingBooster(BoosterId type, const Price* modifiedPrice);
    void TrackUsingPrestartBoosters(PrestartBoosterId booster, int costInCoins);
    void TrackDevToDevCustomSpend(const std::string& itemName, int count, int costInGold, const std::string& levelName);

    // Rewards.
    void TrackRewardBeforeTake(const std::string& source, const RewardFacts& reward, const StatDict* statDict);
    void TrackRewardBeforeTake(const std::string& source, const Reward& reward, const StatDict* statDict);
    void DailyBonusAccept(const DailyBonusDaySettings& day);

    // Live events.
    void TrackAdventureStart(const Adventure& adventure, int64_t startNumber);
    void TrackAdventureFinish(const Adventure& adventure, bool isLost, int progressStage);
    void TrackAdventureProgress(const Adventure& adventure, int progressStage);
    void TrackGetAdventureCurrency(CurrencyType type, int count);
    void TrackSpendKeysOnChest(int count, AdventureRewardSize chestSize);
    void TrackSpendFortuneTickets(int count, const std::string* ratio);
    static int64_t GetStartNumberByCurrencyType(CurrencyType type);
    void Challenge(StatEventChallenges eventChallenges, const peaks::Challenge& challenge);

    // Interface, dialogues, sales, A/B campaigns.
    void TrackInterfacesEvent(const std::string& interfaceName, StatEventInterfaces eventName);
    void TrackDialogueFinish(const DialogueSettings& dialogue, float timeSpent, bool skipped,
                             const QuestSettings* lastQuest);
    void TrackSale(const Sale& sale, const std::string& status);
    void TrackBattlepassSale(const std::string& status);
    void TrackABCampaigns(const std::vector<ABCampaignGroupResponse>* campaigns);

private:
    std::unique_ptr<SolitaireStatistics> solitaire_;
    std::unique_ptr<DevToDevStatistics> dev_to_dev_;
    std::unique_ptr<KivStatistics> kiv_;
    std::unique_ptr<FacebookManager> facebook_;
    std::unique_ptr<AppsFlyerStatistics> apps_flyer_;
    std::unique_ptr<FirebaseStatistics> firebase_;
};

} // namespace peaks
