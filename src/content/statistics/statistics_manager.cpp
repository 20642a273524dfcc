/*
 * Turns one happening in the game into reports for the analytics services it concerns. A Track
 * method reads what it needs from GameFacts, the current road of levels and a fresh PlayerState,
 * then calls the services in turn. The level in play lives in solitaire_, which the devToDev and
 * kiv objects are given by reference, so a method that changes it does so before it reports to
 * them. Events for kiv are added first, and a TrySend after them sends what has gathered. Init
 * starts the services and hooks two methods to game events.
 */
#include "content/statistics/statistics_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "cardgame/logic/solitaire_game_data.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "content/purchases/purchase.h"
#include "content/purchases/purchase_settings.h"
#include "content/server/response_models.h"
#include "content/server/service_config.h"
#include "content/statistics/apps_flyer_statistics.h"
#include "content/statistics/dev_to_dev_statistics.h"
#include "content/statistics/facebook_manager.h"
#include "content/statistics/firebase_statistics.h"
#include "content/statistics/game_facts.h"
#include "content/statistics/kiv_statistics.h"
#include "content/statistics/player_state.h"
#include "content/statistics/solitaire_statistics.h"
#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_clock.h"
#include "core/game.h"
#include "core/player/cheater_checker.h"
#include "core/sip_hash.h"
#include "economy/boosters_manager.h"
#include "economy/buying_settings.h"
#include "economy/daily_bonus_manager.h"
#include "economy/levels_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "economy/sale.h"
#include "economy/sale_settings.h"
#include "economy/timestamps_manager.h"
#include "engine/services/analytics.h"
#include "engine/services/device_info.h"
#include "engine/services/services.h"
#include "events/adventure.h"
#include "events/adventure_reward_size.h"
#include "events/challenge.h"
#include "locations/location_id.h"
#include "quests/quest_settings.h"
#include "scripted/dialogue_settings.h"

namespace peaks {

namespace {

// The size of the user id's hash key; a shorter configured key is filled up with zeros.
constexpr size_t kUidKeySize = 16;

// How the game was installed and by whom; a desktop build has no store behind it.
constexpr const char* kInstallMode = "Unknown";
constexpr const char* kInstallerName = "";

// The keys of the crash entries. Level holds the number of main-road levels completed, not the
// level being played.
constexpr const char* kCrashUid = "Uid";
constexpr const char* kCrashLevel = "Level";
constexpr const char* kCrashLocation = "Location";

int32_t PriceCount(const BuyingSettings& buying) {
    return buying.Price ? buying.Price->Count : 0;
}

// The count of the first item of that kind in what a purchase grants; 0 without one.
template <class Item>
int32_t FirstItemCount(const BuyingSettings& buying) {
    if (!buying.Reward) return 0;
    // The first match ends the search, so counts are not added up: a pack of 3 and then 2 of the
    // same kind gives 3. The cast also accepts classes derived from Item.
    for (const auto& item : buying.Reward->GetItems()) {
        if (const auto* found = dynamic_cast<const Item*>(item.get())) return found->Count;
    }
    return 0;
}

GameFacts& Facts() {
    return GameFacts::Current();
}

// StatCurrencies answers null for an id without a word, and building a std::string from null is
// undefined, so null becomes an empty string here.
std::string Str(const char* text) {
    return text ? text : "";
}

engine::analytics::CrashMetadata& Crash() {
    return engine::analytics::Analytics::Crash();
}

} // namespace

// solitaire_ must be built before the two services that are given a reference to it. Members are
// built in the order of their declaration in the class, not of this list, so solitaire_ has to be
// declared ahead of them.
StatisticsManager::StatisticsManager()
    : solitaire_(std::make_unique<SolitaireStatistics>()),
      dev_to_dev_(std::make_unique<DevToDevStatistics>(*solitaire_)),
      kiv_(std::make_unique<KivStatistics>(*solitaire_)),
      facebook_(std::make_unique<FacebookManager>()),
      apps_flyer_(std::make_unique<AppsFlyerStatistics>()),
      firebase_(std::make_unique<FirebaseStatistics>()) {}

// The events this listens to skip it once it is gone.
StatisticsManager::~StatisticsManager() = default;

void StatisticsManager::Init() {
    facebook_->ActivateApp();
    dev_to_dev_->Init();
    // kiv, the crash data and devToDev get the hashed id; Firebase below gets the device id as it
    // is.
    kiv_->Init(GetUid());
    apps_flyer_->Init();
    firebase_->Init();
    Crash().Set(kCrashUid, GetUid());
    Game::Levels().OnChangeListeners.Add(this, &StatisticsManager::UpdateCrashMetadataLevel);
    // The timestamp marks that the id has been handed to devToDev, so later starts that find it
    // skip this step.
    if (!Facts().HasTimestamp(TimestampId::SetProfileId)) {
        Facts().SetTimestamp(TimestampId::SetProfileId, statistics_clock::Now());
        dev_to_dev_->SaveUid(GetUid());
    }
    // Lets a level that was cut off before its end be reported as lost when the checker notices
    // it.
    Game::CheaterChecker().OnCheatLevelListeners.Add(this, &StatisticsManager::TrackLoseLevelByEarlyExit);
    dev_to_dev_->SetStoreData(kInstallMode, kInstallerName);
    firebase_->SetUserId(engine::Services::Device().UniqueId());
}

// During a level the location is Solitaire, which does not tell the road, so the location before
// it decides: Solitaire entered from LevelsRoad gives LevelsRoadLevels. Only when both are
// Solitaire does SolitaireLevels answer. Other locations, and a road that is null, fall back to
// the main road, so there is a road to return in every case.
LevelsManager& StatisticsManager::GetCurrentLevelsManager() {
    GameFacts& facts = Facts();
    LocationId location = facts.CurrentLocation();
    if (location == LocationId::Solitaire) location = facts.PreviousLocation();
    LevelsManager* road = nullptr;
    if (location == LocationId::Solitaire) road = facts.SolitaireLevels();
    if (location == LocationId::LevelsRoad) road = facts.LevelsRoadLevels();
    return road ? *road : facts.MainRoad();
}

int StatisticsManager::GetCurrLevelNumber() {
    if (Facts().CurrentLocation() == LocationId::Solitaire) return Facts().SolitaireLevelNumber();
    return GetCurrentLevelsManager().GetCurrLevelNumber();
}

// A levelNumber of 0 or less asks for the current level, which is why callers pass 0. The result
// is empty for a level without a number, so reports must cope with an empty name.
std::string StatisticsManager::GetCurrLevelName(int levelNumber) {
    LevelsManager& levels = GetCurrentLevelsManager();
    const int number = levelNumber > 0 ? levelNumber : GetCurrLevelNumber();
    // A level played without a number (a test play from the level editor) has no file of its own.
    if (number < 1) return {};
    // Past the road's end the numbers go on while the levels come round again: name the file the
    // player is dealt, not one that does not exist.
    const int total = levels.Settings.NumTotal;
    // With 100 files, number 105 lands here and 100 does not. GetLevelToPlay takes no number, so
    // the name is that of the level the road deals now, whichever number beyond the end was asked
    // for. A NumTotal of 0 turns the check off.
    if (total > 0 && number > total) return levels.GetLevelFileName(levels.GetLevelToPlay());
    return levels.GetLevelFileName(number);
}

// The main road counts here wherever the player is, so reports can state the overall progress
// beside a level of another road.
int StatisticsManager::GetMainRoadLevelNumber() {
    return Facts().MainRoad().GetCurrLevelNumber();
}

// Reads the player data anew at each call, so the state shows the moment of the report. Callers
// pass *GetCurrentPlayerState() straight on; that temporary dies at the end of the statement, so a
// service must copy what it wants to keep.
std::unique_ptr<PlayerState> StatisticsManager::GetCurrentPlayerState() {
    auto state = std::make_unique<PlayerState>();
    state->FillFromPlayerData();
    return state;
}

std::string StatisticsManager::GetUid() {
    return GetUid(engine::Services::Device().UniqueId());
}

// Hashes the device id with SipHash under the configured key and gives the result in decimal. The
// same device and key give the same id at each start, so changing StatisticsUidKey gives the
// players new ids.
std::string StatisticsManager::GetUid(const std::string& deviceId) {
    // The key is a setting, like every key of the game; without one the ids are still stable.
    std::array<uint8_t, kUidKeySize> key{};
    const std::string& configured = ServiceConfig::Current().StatisticsUidKey;
    // Copies at most 16 bytes: of a longer key the rest is ignored, and a key "abc" is followed by
    // 13 zero bytes.
    std::copy_n(configured.begin(), std::min(configured.size(), key.size()), key.begin());
    const SipHash hash(std::span<const uint8_t>(key.data(), key.size()));
    // The id is ASCII; anything else is taken as "?", as an ASCII encoder does.
    std::vector<uint8_t> bytes;
    bytes.reserve(deviceId.size());
    // unsigned char matters: where char is signed, a byte of 0x80 or more would be negative, pass
    // the comparison and stay unreplaced.
    for (unsigned char c : deviceId) bytes.push_back(c < 0x80 ? c : '?');
    return std::to_string(hash.Compute(bytes));
}

void StatisticsManager::ClearUser() {
    kiv_->ClearUser();
}

void StatisticsManager::UpdateCrashMetadataLevel() {
    Crash().Set(kCrashLevel, std::to_string(Facts().MainRoad().NumCompleted()));
}

void StatisticsManager::SetCrashMetadataCurrentLocation(LocationId location) {
    Crash().Set(kCrashLocation, LocationNameOrNumber(location));
}

// Session and application.

void StatisticsManager::TrackStartSession() {
    dev_to_dev_->TrackStartSession(*GetCurrentPlayerState());
    kiv_->AddEventStartSession();
    kiv_->AddEventSaveSessionParams();
    kiv_->TrySend();
    firebase_->TrackStartSession();
}

void StatisticsManager::TrackFocusReturn() {
    facebook_->ActivateApp();
    kiv_->AddEventFocusReturn();
    kiv_->TrySend();
}

void StatisticsManager::TrackOnLoadGameStates(bool isNewUser) {
    if (isNewUser) {
        kiv_->AddEventInstallGame();
        kiv_->AddEventSaveUserParams(1);
    } else {
        kiv_->AddEventSaveUserParams(3);
    }
    kiv_->TrySend();
    // Set only while absent, so the time stays that of the first load on later ones.
    if (!Facts().HasTimestamp(TimestampId::RegistrationMyTracker))
        Facts().SetTimestamp(TimestampId::RegistrationMyTracker, statistics_clock::Now());
}

void StatisticsManager::TrackOutOfSyncTime() {
    kiv_->TrackOutOfSyncTime();
}

void StatisticsManager::TrackOutOfSyncSavings() {
    kiv_->TrackOutOfSyncSavings();
}

void StatisticsManager::TrackStartIntroCartoon() {
    dev_to_dev_->TrackStartIntroCartoon();
    kiv_->AddEventShowIntroPopup();
    kiv_->TrySend();
}

void StatisticsManager::TrackIntroNextFrame(int frame) {
    dev_to_dev_->TrackIntroNextFrame(frame);
}

void StatisticsManager::TrackIntroSkip() {
    dev_to_dev_->TrackIntroSkip();
    kiv_->TrackIntroSkip();
    kiv_->TrySend();
}

void StatisticsManager::TrackIntroComplete() {
    dev_to_dev_->TrackIntroComplete();
    kiv_->TrackIntroComplete();
    kiv_->TrySend();
}

// Levels.

namespace {
// The level that was dealt; an empty one for a play made without a level file.
const SolitaireLevelData& LevelOf(const SolitaireGameData& data) {
    // Static, because the returned reference must outlive the call: callers hold on to the level
    // and its Name by reference.
    static const SolitaireLevelData none;
    return data.SolitaireLevel ? *data.SolitaireLevel : none;
}
} // namespace

void StatisticsManager::TrackStartLevel(const SolitaireGameData& data) {
    const SolitaireLevelData& level = LevelOf(data);
    const std::string& name = level.Name;
    const int32_t attempts = GetCurrentLevelsManager().GetAttempts(data.LevelNumber);
    // Taken before StartLevel, whose change event runs listeners, so the state is that of the
    // moment before the level counts as started.
    auto snapshot = GetCurrentPlayerState();
    solitaire_->StartLevel(name, attempts, data.PrematchBoosters, data.PrematchBoostersInfin,
                           data.PrestartBoostersInfin, static_cast<int32_t>(level.Cards.size()),
                           static_cast<int32_t>(level.Library.size()), level.Difficulty, level.BaseLuck,
                           data.SpawnLotteryTicket, Facts().LastGameFactorName(), data.Seed);
    dev_to_dev_->TrackStartLevel(name, attempts, level.Difficulty, *snapshot);
    kiv_->AddEventStartLevel(name, attempts, data.PrematchBoosters);
    kiv_->TrySend();
    firebase_->TrackStartLevel(data.LevelNumber);
}

void StatisticsManager::TrackWinLevel(const SolitaireGameData& data, bool levelUp) {
    const SolitaireLevelData& level = LevelOf(data);
    const std::string& name = level.Name;
    // Coins are worked out before EndLevel, which adds them to Spent and stamps the end time; the
    // reports below can then read both from solitaire_.
    const int32_t coins = solitaire_->CalcCoinsSpentOnBoosters();
    LevelsManager& levels = GetCurrentLevelsManager();
    const int32_t attempts = levels.GetAttempts(data.LevelNumber);
    solitaire_->EndLevel(coins, data);
    if (levelUp && levels.IsMainRoad()) {
        // The road already stands on the next level here: a current number of 13 means that 12 was
        // reached. The same step of one is taken off the number for AppsFlyer.
        const int32_t reached = levels.GetCurrLevelNumber() - 1;
        dev_to_dev_->TrackLevelUpMainRoad(reached);
        facebook_->TrackWinLevel(data.LevelNumber);
        apps_flyer_->LevelWin(GetMainRoadLevelNumber() - 1, name);
    }
    dev_to_dev_->TrackWinLevel(name, attempts, level.Difficulty, *GetCurrentPlayerState());
    kiv_->AddEventWinLevel(data);
    kiv_->TrySend();
    firebase_->TrackWinLevel(data.LevelNumber);
    firebase_->TrackLevelUp(data.LevelNumber);
}

// Closes the level in solitaire_ as a win does, then reports it. AppsFlyer gets the main-road
// number as it stands, without the step of one that a win takes off.
void StatisticsManager::TrackLoseLevel(const SolitaireGameData& data) {
    const std::string& name = LevelOf(data).Name;
    const int32_t coins = solitaire_->CalcCoinsSpentOnBoosters();
    const int32_t attempts = GetCurrentLevelsManager().GetAttempts(data.LevelNumber);
    solitaire_->EndLevel(coins, data);
    dev_to_dev_->TrackLoseLevel(name, attempts, *solitaire_, *GetCurrentPlayerState());
    apps_flyer_->LevelLose(GetMainRoadLevelNumber());
    kiv_->AddEventLoseLevel(data, data.Tasks);
    kiv_->TrySend();
    firebase_->TrackLoseLevel(data.LevelNumber);
}

// Runs from the cheater checker's event hooked up in Init. The lost level is the stored one from
// UnfinishedLevel, not solitaire_, which starts empty after a restart; null means that there is
// nothing to report. Only devToDev is told, and the attempts are those of the level the player now
// stands on.
void StatisticsManager::TrackLoseLevelByEarlyExit() {
    const SolitaireStatistics* restored = Facts().UnfinishedLevel();
    if (!restored) return;
    const int32_t attempts = GetCurrentLevelsManager().GetAttempts(GetCurrLevelNumber());
    dev_to_dev_->TrackLoseLevel(restored->NowPlayingLevel, attempts, *restored, *GetCurrentPlayerState());
}

// Reports the first empty hand of a level only. EmptiedHand stays set until StartLevel clears it,
// so a second empty hand in the same level sends nothing.
void StatisticsManager::TrackEmptyHand() {
    if (solitaire_->EmptiedHand) return;
    solitaire_->EmptiedHand = true;
    dev_to_dev_->TrackEmptyHand();
}

// Real-money payments.

void StatisticsManager::TrackRealPayment(const Purchase& purchase, const PurchaseSettings& purchaseSettings) {
    const int32_t number = GetCurrLevelNumber();
    const std::string name = GetCurrLevelName(number);
    dev_to_dev_->TrackRealPayment(purchase);
    // devToDev gets the payment in two forms: the real payment above and this one with the level
    // and the player state.
    TrackCustomPayment(purchase);
    kiv_->AddEventSpendOks(purchaseSettings.Category, purchaseSettings.SubCategory, purchaseSettings.ItemId,
                           purchaseSettings.Price, number, name);
    kiv_->TrySend();
    facebook_->TrackRealPayment(purchase.Name, purchase.Price, purchase.Currency);
    apps_flyer_->TrackRealPayment(purchase);
    if (Facts().PurchasesMade() <= 1) apps_flyer_->TrackFirstPayment();
    firebase_->TrackPurchase(purchase.Name, purchase.Price, purchase.TransactionId);
}

void StatisticsManager::TrackCustomPayment(const Purchase& purchase) {
    // NowPlayingLevel is the level last started and is kept after its end, so a purchase made
    // outside a level carries that name, unlike the kiv report, whose name comes from the road.
    dev_to_dev_->TrackPayment(purchase, solitaire_->NowPlayingLevel, *GetCurrentPlayerState());
}

void StatisticsManager::TrackRealPayment(const engine::StoreProduct&) {}

// Coins spent and boosters used.

void StatisticsManager::TrackBuyLives(int count) {
    const int32_t number = GetMainRoadLevelNumber();
    const std::string name = GetCurrLevelName(0);
    const int32_t price = Facts().LivesPrice();
    dev_to_dev_->TrackInAppPurchase("", StatPurchaseType::Lives, count, price, StatCurrencies::Coins);
    // Coins are the item spent, so the price goes in both as count and as cost: a refill of 5
    // lives for 900 coins is a spending of 900 Coins worth 900.
    TrackDevToDevCustomSpend(StatCurrencies::Coins, price, price, name);
    dev_to_dev_->TrackGetReward(StatCurrencies::LivesRefill, StatSource::BuyLivesPopup, count, price, false,
                                GetCurrLevelNumber(), nullptr);
    kiv_->AddEventGetLives(StatSource::BuyLivesPopup, count, name);
    kiv_->AddEventSpendCoins(StatSource::BuyLivesPopup, "", count, price, GetCurrentLevelsManager().GetAttempts(number),
                             name);
    kiv_->TrySend();
    firebase_->TrackSpendInAppCurrency(StatCurrencies::Coins, StatPurchaseType::Lives, price);
}

void StatisticsManager::TrackBuyLivesInfin(const std::string& source, int count) {
    const int32_t number = GetCurrLevelNumber();
    const std::string name = GetCurrLevelName(number);
    // Infinite lives are reported with a price of 0, and the spending below counts the lives
    // themselves, not coins.
    dev_to_dev_->TrackInAppPurchase("", StatPurchaseType::LivesInfin, count, 0, StatCurrencies::Coins);
    TrackDevToDevCustomSpend(StatPurchaseType::LivesInfin, count, 0, name);
    kiv_->AddEventGetLives(source, count, name);
    kiv_->AddEventSpendCoins(source, "", count, 0, GetCurrentLevelsManager().GetAttempts(number), name);
    kiv_->TrySend();
}

void StatisticsManager::TrackBuyMoves() {
    const int32_t number = GetCurrLevelNumber();
    const std::string name = GetCurrLevelName(number);
    LevelsManager& levels = GetCurrentLevelsManager();
    const int32_t price = levels.Settings.BuyMoves.Price ? levels.Settings.BuyMoves.Price->Count : 0;
    const int32_t count = levels.Settings.BuyMoves.Count;
    // Entered in the level's own counts first, so that the services sharing them can see this
    // purchase too.
    solitaire_->BuyMoves(price);
    dev_to_dev_->TrackInAppPurchase("", StatPurchaseType::Moves, count, price, StatCurrencies::Coins);
    kiv_->AddEventSpendCoins(StatSource::BuyMoves, "", count, price, levels.GetAttempts(number), name);
    kiv_->TrySend();
    firebase_->TrackSpendInAppCurrency(StatCurrencies::Coins, StatPurchaseType::Moves, price);
}

void StatisticsManager::TrackBuyPrestartBooster(const PrestartBoosterSettings& settings, int countItems) {
    const int32_t number = GetMainRoadLevelNumber();
    const std::string name = GetCurrLevelName(0);
    // Only 0 or less asks for the pack's own count; 1 is taken as it stands, unlike in
    // TrackBuyBooster.
    if (countItems <= 0) countItems = FirstItemCount<RewardPrestartBooster>(settings.Buying);
    const std::string id = Str(StatCurrencies::GetPrestartBoosterCurrencyByType(settings.PrematchBooster));
    const int32_t price = PriceCount(settings.Buying);
    const int32_t attempts = GetCurrentLevelsManager().GetAttempts(number);
    dev_to_dev_->TrackInAppPurchase(id, StatPurchaseType::PrestartBooster, countItems, price, StatCurrencies::Coins);
    dev_to_dev_->TrackGetReward(id, StatSource::BuyPrestartBoosterPopup, countItems, countItems * price, true, number,
                                nullptr);
    TrackDevToDevCustomSpend(StatCurrencies::Coins, price, price, name);
    kiv_->AddEventGetPBoosters(StatSource::BuyPrestartBoosterPopup, static_cast<int32_t>(settings.Id), countItems,
                               name);
    kiv_->AddEventSpendCoins(StatSource::BuyPrestartBoosterPopup, "", static_cast<int32_t>(settings.Id), price,
                             attempts, name);
    kiv_->TrySend();
    firebase_->TrackSpendInAppCurrency(StatCurrencies::Coins, StatPurchaseType::PrestartBooster, price);
}

void StatisticsManager::TrackBuyBooster(const BoosterSettings& settings, int customPrice, int countItems) {
    const int32_t number = GetMainRoadLevelNumber();
    const std::string name = GetCurrLevelName(0);
    // Callers pass 1 for "one pack": the pack's own count is what was bought.
    if (countItems <= 1) countItems = FirstItemCount<RewardBooster>(settings.Buying);
    const std::string id = Str(StatCurrencies::GetBoosterCurrencyByType(settings.Id));
    // A customPrice of 0 or less means the price in the settings, so 0 does not stand for a free
    // booster.
    const int32_t price = customPrice <= 0 ? PriceCount(settings.Buying) : customPrice;
    const int32_t attempts = GetCurrentLevelsManager().GetAttempts(number);
    dev_to_dev_->TrackInAppPurchase(id, StatPurchaseType::Booster, countItems, price, StatCurrencies::Coins);
    dev_to_dev_->TrackGetReward(id, StatSource::BuyBoosterPopup, countItems, countItems * price, true, number, nullptr);
    TrackDevToDevCustomSpend(StatCurrencies::Coins, price, price, name);
    kiv_->AddEventGetBoosters(StatSource::BuyBoosterPopup, settings.Id, countItems, name);
    kiv_->AddEventSpendCoins(StatSource::BuyBoosterPopup, "", KivStatistics::GetBoosterCodeForStatistics(settings.Id),
                             price, attempts, name);
    kiv_->TrySend();
    firebase_->TrackSpendInAppCurrency(StatCurrencies::Coins, StatPurchaseType::Booster, price);
}

void StatisticsManager::TrackUsingBooster(BoosterId type, const Price* modifiedPrice) {
    const std::string name = GetCurrLevelName(0);
    const std::string currency = Str(StatCurrencies::GetBoosterCurrencyByType(type));
    const int32_t cost = modifiedPrice ? modifiedPrice->Count : 0;
    solitaire_->UseBooster(type);
    // An added card counts as bought moves too, at the price from GameFacts even when
    // modifiedPrice is given.
    if (type == BoosterId::AdditionalCard) solitaire_->BuyMoves(Facts().BoosterPrice(BoosterId::AdditionalCard));
    // The use is a purchase paid with the booster itself: an Undo is reported as 1 Match3 for 1
    // BoosterUndo, not in coins.
    dev_to_dev_->TrackInAppPurchase("", StatPurchaseType::Match3, 1, 1, currency);
    TrackDevToDevCustomSpend(currency, 1, cost, name);
    kiv_->AddEventUsingBooster(type);
    kiv_->TrySend();
}

void StatisticsManager::TrackUsingPrestartBoosters(PrestartBoosterId booster, int costInCoins) {
    // A booster on infinite time uses up no piece, so there is no spending to report.
    if (Facts().PrestartBoosterInfin(booster)) return;
    const std::string currency = Str(StatCurrencies::GetPrestartBoosterCurrencyByID(booster));
    dev_to_dev_->TrackInAppPurchase("", StatPurchaseType::Solitaire, 1, 1, currency);
    // Call this after TrackStartLevel, or the report names the level played before.
    TrackDevToDevCustomSpend(currency, 1, costInCoins, solitaire_->NowPlayingLevel);
}

void StatisticsManager::TrackDevToDevCustomSpend(const std::string& itemName, int count, int costInGold,
                                                 const std::string& levelName) {
    const bool in_level = Facts().CurrentLocation() == LocationId::Solitaire;
    // -1 stands for no level in play, apart from 0, which is a real count of an empty library or
    // board.
    const int32_t library = in_level ? Facts().CardsInLibrary() : -1;
    const int32_t board = in_level ? Facts().CardsOnBoard() : -1;
    dev_to_dev_->TrackSpending(itemName, count, costInGold, levelName, GetMainRoadLevelNumber(), library, board,
                               *GetCurrentPlayerState());
}

// Rewards.

void StatisticsManager::TrackRewardBeforeTake(const std::string& source, const RewardFacts& reward,
                                              const StatDict* statDict) {
    // Reports the items one by one to the services that take their kind, then sends kiv's events
    // once for the whole reward. The fourth argument of TrackGetReward is the worth: boosters
    // count at their price, so 3 at 50 are worth 150, coins at their own number, and infinite
    // items and gems at 0.
    const std::string name = GetCurrLevelName(0);
    const int32_t level = GetMainRoadLevelNumber();
    for (const RewardItemFacts& item : reward.Items) {
        const int32_t count = item.Count;
        switch (item.Type) {
            case RewardType::Lives: kiv_->AddEventGetLives(source, count, name); break;
            case RewardType::LivesInfin:
                dev_to_dev_->TrackGetReward(StatCurrencies::LivesInfinite, source, count, 0, false, level, statDict);
                kiv_->AddEventGetLives(source, count, name);
                break;
            case RewardType::Booster:
                dev_to_dev_->TrackGetReward(Str(StatCurrencies::GetBoosterCurrencyByType(item.Booster)), source, count,
                                            count * Facts().BoosterPrice(item.Booster), false, level, statDict);
                kiv_->AddEventGetBoosters(source, item.Booster, count, name);
                break;
            case RewardType::Coins:
                dev_to_dev_->TrackGetReward(StatCurrencies::Coins, source, count, count, false, level, statDict);
                kiv_->AddEventGetCoins(source, count, name);
                firebase_->TrackEarnInAppCurrency(StatCurrencies::Coins, count);
                break;
            case RewardType::PrestartBooster:
                dev_to_dev_->TrackGetReward(Str(StatCurrencies::GetPrestartBoosterCurrencyByID(item.PrestartBooster)),
                                            source, count, count * Facts().PrestartBoosterPrice(item.PrestartBooster),
                                            false, level, statDict);
                kiv_->AddEventGetPBoosters(source, static_cast<int32_t>(item.PrestartBooster), count, name);
                break;
            case RewardType::PrestartBoosterInfin:
                dev_to_dev_->TrackGetReward(
                    Str(StatCurrencies::GetPrestartBoosterInfinCurrencyByID(item.PrestartBooster)), source, count, 0,
                    false, level, statDict);
                kiv_->AddEventGetPBoosters(source, static_cast<int32_t>(item.PrestartBooster), count, name);
                break;
            case RewardType::Gems:
                dev_to_dev_->TrackGetReward(StatCurrencies::Gems, source, count, 0, false, level, statDict);
                kiv_->AddEventGetGems(source, count, name);
                firebase_->TrackEarnInAppCurrency(StatCurrencies::Gems, count);
                break;
            case RewardType::Currency:
                // None is skipped, because TrackGetAdventureCurrency throws for a currency it has
                // no word for. Such a throw leaves the loop, so the items after it and the send
                // below are not reached. The source and statDict do not go along with a currency.
                if (item.Currency != CurrencyType::None) TrackGetAdventureCurrency(item.Currency, count);
                break;
            case RewardType::UpgradeStage: kiv_->AddEventUpgradeLocation(item.Upgrade, item.Stage); break;
            default: break;
        }
    }
    kiv_->TrySend();
}

void StatisticsManager::TrackRewardBeforeTake(const std::string& source, const Reward& reward,
                                              const StatDict* statDict) {
    RewardFacts facts;
    for (const auto& item : reward.GetItems()) {
        const RewardItemStat stat = item->Stat();
        facts.Items.push_back({.Type = stat.Type,
                               .Count = stat.Count,
                               .Booster = static_cast<BoosterId>(stat.Booster),
                               .PrestartBooster = static_cast<PrestartBoosterId>(stat.PrestartBooster),
                               .Currency = static_cast<CurrencyType>(stat.Currency),
                               .Upgrade = stat.Upgrade,
                               .Stage = stat.Stage});
    }
    TrackRewardBeforeTake(source, facts, statDict);
}

void StatisticsManager::DailyBonusAccept(const DailyBonusDaySettings& day) {
    if (day.Reward) TrackRewardBeforeTake(StatSource::DailyBonus, *day.Reward, nullptr);
}

// Live events.

void StatisticsManager::TrackAdventureStart(const Adventure& adventure, int64_t startNumber) {
    dev_to_dev_->TrackAdventureStart(adventure, startNumber, *GetCurrentPlayerState());
}

void StatisticsManager::TrackAdventureFinish(const Adventure& adventure, bool isLost, int progressStage) {
    dev_to_dev_->TrackAdventureFinish(adventure, adventure.StartNumber, progressStage, isLost,
                                      *GetCurrentPlayerState());
}

void StatisticsManager::TrackAdventureProgress(const Adventure& adventure, int progressStage) {
    dev_to_dev_->TrackAdventureProgress(adventure, progressStage, adventure.StartNumber, *GetCurrentPlayerState());
}

void StatisticsManager::TrackGetAdventureCurrency(CurrencyType type, int count) {
    // Both lookups throw for a type they do not know, before anything is sent.
    dev_to_dev_->TrackGetAdventureCurrency(StatAdventureCurrencies::CurrencyTypeToString(type), count,
                                           GetStartNumberByCurrencyType(type), *GetCurrentPlayerState());
}

void StatisticsManager::TrackSpendKeysOnChest(int count, AdventureRewardSize chestSize) {
    const char* target = nullptr;
    switch (chestSize) {
        case AdventureRewardSize::Small: target = StatAdventureSpendTargets::SmallChest; break;
        case AdventureRewardSize::Medium: target = StatAdventureSpendTargets::MediumChest; break;
        case AdventureRewardSize::Large: target = StatAdventureSpendTargets::LargeChest; break;
        default:
            throw std::invalid_argument(fmt::format(
                "Неизвестный статистике размер сундука: {0}. Проверь TrackSpendKeysOnChest()", EnumName(chestSize)));
    }
    dev_to_dev_->TrackSpendAdventureCurrency(StatAdventureCurrencies::ChestsKeys, count, target,
                                             GetStartNumberByCurrencyType(CurrencyType::Keys),
                                             *GetCurrentPlayerState());
}

void StatisticsManager::TrackSpendFortuneTickets(int count, const std::string* ratio) {
    // The ratio comes as text: "2" gives BetX2, while null or another text such as "5" leaves the
    // target empty. The spending is reported even then, whereas an unknown chest size throws.
    std::string target;
    if (ratio && *ratio == "1") target = StatAdventureSpendTargets::BetX1;
    if (ratio && *ratio == "2") target = StatAdventureSpendTargets::BetX2;
    if (ratio && *ratio == "3") target = StatAdventureSpendTargets::BetX3;
    dev_to_dev_->TrackSpendAdventureCurrency(StatAdventureCurrencies::FortuneTickets, count, target,
                                             GetStartNumberByCurrencyType(CurrencyType::FortuneTickets),
                                             *GetCurrentPlayerState());
}

// Gives the number of the event's run that a currency belongs to. The fortune wheel has its own
// source and returns at once; the others are looked up by adventure name, and 0 means that no such
// adventure was found.
int64_t StatisticsManager::GetStartNumberByCurrencyType(CurrencyType type) {
    const char* adventure = nullptr;
    switch (type) {
        case CurrencyType::Keys: adventure = "Chests"; break;
        case CurrencyType::GoldCards: adventure = "TournamentGoldCards"; break;
        case CurrencyType::BattlepassPoints: adventure = "Battlepass"; break;
        case CurrencyType::FortuneTickets: return Facts().FortuneWheelStartNumber();
        default:
            throw std::out_of_range(fmt::format(
                "Нужно прописать валюту {0} в GetStartNumberByCurrencyType() (Parameter 'type')", EnumName(type)));
    }
    const Adventure* found = Facts().FindAdventure(adventure);
    return found ? found->StartNumber : 0;
}

// The parameter is written peaks::Challenge because inside this class the plain name Challenge
// means this method.
void StatisticsManager::Challenge(StatEventChallenges eventChallenges, const peaks::Challenge& challenge) {
    dev_to_dev_->TrackChallenge(eventChallenges, challenge, *GetCurrentPlayerState());
}

// Interface, dialogues, sales, A/B campaigns.

void StatisticsManager::TrackInterfacesEvent(const std::string& interfaceName, StatEventInterfaces eventName) {
    dev_to_dev_->TrackInterfacesEvent(interfaceName, EnumName(eventName), Facts().SessionNum(), GetCurrLevelNumber());
}

void StatisticsManager::TrackDialogueFinish(const DialogueSettings& dialogue, float timeSpent, bool skipped,
                                            const QuestSettings*) {
    dev_to_dev_->TrackDialogueFinish(dialogue.Id, timeSpent, skipped, GetCurrLevelNumber());
}

void StatisticsManager::TrackSale(const Sale& sale, const std::string& status) {
    // Settings must not be null here. The remaining time is measured against the statistics clock
    // at the moment of the report.
    dev_to_dev_->TrackSales(sale.Settings->Name, status, sale.StartCount, Facts().SessionNum(), GetCurrLevelNumber(),
                            sale.GetRemainingTime(statistics_clock::Now()));
}

// Reports the golden ticket as if it were a sale: the adventure's start number takes the place of
// the sale's start count, narrowed to 32 bits. Without a Battlepass adventure both the start and
// the remaining time are 0, and the report still goes out.
void StatisticsManager::TrackBattlepassSale(const std::string& status) {
    const Adventure* battlepass = Facts().FindAdventure("Battlepass");
    const int64_t start = battlepass ? battlepass->StartNumber : 0;
    const int64_t remaining = battlepass ? battlepass->GetRemainingTime(statistics_clock::Now()) : 0;
    dev_to_dev_->TrackSales(StatSales::BattlepassGoldenTicket, status, static_cast<int32_t>(start),
                            Facts().SessionNum(), GetCurrLevelNumber(), remaining);
}

void StatisticsManager::TrackABCampaigns(const std::vector<ABCampaignGroupResponse>* campaigns) {
    // Null means no list and sends nothing; an empty list is still passed on to both services.
    if (!campaigns) return;
    kiv_->AddEventGetABCampaigns(*campaigns);
    dev_to_dev_->TrackABCampaigns(*campaigns);
}

} // namespace peaks
