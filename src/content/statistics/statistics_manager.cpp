#include "content/statistics/statistics_manager.h"

#include <stdexcept>

#include "content/statistics/apps_flyer_statistics.h"
#include "content/statistics/dev_to_dev_statistics.h"
#include "content/statistics/facebook_manager.h"
#include "content/statistics/firebase_statistics.h"
#include "content/statistics/kiv_statistics.h"
#include "content/statistics/player_state.h"
#include "content/statistics/solitaire_statistics.h"

namespace peaks {

StatisticsManager::StatisticsManager()
    : solitaire_(std::make_unique<SolitaireStatistics>()),
      dev_to_dev_(std::make_unique<DevToDevStatistics>()),
      kiv_(std::make_unique<KivStatistics>()),
      facebook_(std::make_unique<FacebookManager>()),
      apps_flyer_(std::make_unique<AppsFlyerStatistics>()),
      firebase_(std::make_unique<FirebaseStatistics>()) {}

StatisticsManager::~StatisticsManager() = default;

void StatisticsManager::Init() {}
LevelsManager& StatisticsManager::GetCurrentLevelsManager() {
    throw std::logic_error("no levels yet");
}
int StatisticsManager::GetCurrLevelNumber() {
    return 0;
}
std::string StatisticsManager::GetCurrLevelName(int levelNumber) {
    return {};
}
int StatisticsManager::GetMainRoadLevelNumber() {
    return 0;
}
std::unique_ptr<PlayerState> StatisticsManager::GetCurrentPlayerState() {
    return nullptr;
}
std::string StatisticsManager::GetUid() {
    return {};
}
std::string StatisticsManager::GetUid(const std::string& deviceId) {
    return {};
}
void StatisticsManager::ClearUser() {}
void StatisticsManager::UpdateCrashMetadataLevel() {}
void StatisticsManager::SetCrashMetadataCurrentLocation(LocationId location) {}
void StatisticsManager::TrackStartSession() {}
void StatisticsManager::TrackFocusReturn() {}
void StatisticsManager::TrackOnLoadGameStates(bool isNewUser) {}
void StatisticsManager::TrackOutOfSyncTime() {}
void StatisticsManager::TrackOutOfSyncSavings() {}
void StatisticsManager::TrackStartIntroCartoon() {}
void StatisticsManager::TrackIntroNextFrame(int frame) {}
void StatisticsManager::TrackIntroSkip() {}
void StatisticsManager::TrackIntroComplete() {}
void StatisticsManager::TrackStartLevel(const SolitaireGameData& data) {}
void StatisticsManager::TrackWinLevel(const SolitaireGameData& data, bool levelUp) {}
void StatisticsManager::TrackLoseLevel(const SolitaireGameData& data) {}
void StatisticsManager::TrackLoseLevelByEarlyExit() {}
void StatisticsManager::TrackEmptyHand() {}
void StatisticsManager::TrackRealPayment(const Purchase& purchase, const PurchaseSettings& purchaseSettings) {}
void StatisticsManager::TrackCustomPayment(const Purchase& purchase) {}
void StatisticsManager::TrackRealPayment(const StoreProduct& product) {}
void StatisticsManager::TrackBuyLives(int count) {}
void StatisticsManager::TrackBuyLivesInfin(const std::string& source, int count) {}
void StatisticsManager::TrackBuyMoves() {}
void StatisticsManager::TrackBuyPrestartBooster(const PrestartBoosterSettings& settings, int countItems) {}
void StatisticsManager::TrackBuyBooster(const BoosterSettings& settings, int customPrice, int countItems) {}
void StatisticsManager::TrackUsingBooster(BoosterId type, const Price* modifiedPrice) {}
void StatisticsManager::TrackUsingPrestartBoosters(PrestartBoosterId booster, int costInCoins) {}
void StatisticsManager::TrackDevToDevCustomSpend(const std::string& itemName, int count, int costInGold,
                                                 const std::string& levelName) {}
void StatisticsManager::TrackRewardBeforeTake(const std::string& source, const Reward& reward,
                                              const StatDict* statDict) {}
void StatisticsManager::DailyBonusAccept(const DailyBonusDaySettings& day) {}
void StatisticsManager::TrackAdventureStart(const Adventure& adventure, int64_t startNumber) {}
void StatisticsManager::TrackAdventureFinish(const Adventure& adventure, bool isLost, int progressStage) {}
void StatisticsManager::TrackAdventureProgress(const Adventure& adventure, int progressStage) {}
void StatisticsManager::TrackGetAdventureCurrency(CurrencyType type, int count) {}
void StatisticsManager::TrackSpendKeysOnChest(int count, ChestSize chestSize) {}
void StatisticsManager::TrackSpendFortuneTickets(int count, const std::string* ratio) {}
int64_t StatisticsManager::GetStartNumberByCurrencyType(CurrencyType type) {
    return 0;
}
void StatisticsManager::Challenge(StatEventChallenges eventChallenges, const peaks::Challenge& challenge) {}
void StatisticsManager::TrackInterfacesEvent(const std::string& interfaceName, StatEventInterfaces eventName) {}
void StatisticsManager::TrackDialogueFinish(const DialogueSettings& dialogue, float timeSpent, bool skipped,
                                            const QuestSettings* lastQuest) {}
void StatisticsManager::TrackSale(const Sale& sale, const std::string& status) {}
void StatisticsManager::TrackBattlepassSale(const std::string& status) {}
void StatisticsManager::TrackABCampaigns(const std::vector<ABCampaignGroupResponse>* campaigns) {}

} // namespace peaks
