/*
 * Turns what happens in the game into events and user properties of the product analytics service.
 * Most tracking methods fill a ParamsWrapper and pass it to Send, while tutorial steps, purchases,
 * currency and level progression also use dedicated service calls. The figures come from three
 * sources: the PlayerState snapshot handed in by the caller, the live level's SolitaireStatistics
 * held by reference, and the current GameFacts. Init has to come first, as it gives the service
 * its keys and sets the flag that several methods test before sending.
 */
#include "content/statistics/dev_to_dev_statistics.h"

#include <stdexcept>

#include "content/purchases/purchase.h"
#include "content/server/response_models.h"
#include "content/server/service_config.h"
#include "content/statistics/game_facts.h"
#include "content/statistics/player_state.h"
#include "content/statistics/solitaire_statistics.h"
#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_clock.h"
#include "economy/levels_manager.h"
#include "events/adventure.h"
#include "events/challenge.h"
#include "events/challenge_settings.h"
#include "locations/location_id.h"

namespace peaks {

namespace {
// -1 fills ProgressStage and Place where an event has no such value, so the keys are still present
// in the event.
constexpr int32_t kNoStage = -1;
constexpr int32_t kNoPlace = -1;

engine::analytics::ProductAnalytics& Service() {
    return engine::analytics::Analytics::Product();
}
GameFacts& Facts() {
    return GameFacts::Current();
}
int32_t SessionNum() {
    return Facts().SessionNum();
}
// The prefix becomes part of the key: "PreBooster" gives "PreBoosterJokersUsed", while the
// empty-hand event passes "PrestartBooster" and gets "PrestartBoosterJokersUsed". Unifying the
// prefixes would rename reported parameters.
void AddPrestartUses(ParamsWrapper& p, const SolitaireStatistics& s, const char* prefix) {
    const std::string head = prefix;
    p.AddParam(head + "JokersUsed",
               PrematchBoosterTypeExtension::HasBooster(s.PrematchBoosters, PrematchBoosterType::Jokers));
    p.AddParam(head + "PlaneUsed",
               PrematchBoosterTypeExtension::HasBooster(s.PrematchBoosters, PrematchBoosterType::Plane));
    p.AddParam(head + "FanUsed",
               PrematchBoosterTypeExtension::HasBooster(s.PrematchBoosters, PrematchBoosterType::Fan));
}
// These are numbers of uses during the level, unlike the prestart parameters, which only tell
// whether a booster was chosen.
void AddBoosterUses(ParamsWrapper& p, const SolitaireStatistics& s) {
    p.AddParam("BoostersAddCardsUsed", s.GetNumUsingBooster(BoosterId::AdditionalCard));
    p.AddParam("BoostersJokerUsed", s.GetNumUsingBooster(BoosterId::Joker));
    p.AddParam("BoostersUndoUsed", s.GetNumUsingBooster(BoosterId::Undo));
}
// Reports the stock recorded in the snapshot, not the live counts, so the numbers belong to the
// moment at which the caller took it.
void AddSnapshotBoosters(ParamsWrapper& p, const PlayerState& snapshot) {
    p.AddParam("BoosterAddCardsCount", snapshot.BoosterAdditionalCardsCount);
    p.AddParam("BoosterJokerCount", snapshot.BoosterJokerCount);
    p.AddParam("BoosterUndoCount", snapshot.BoosterUndoCount);
    p.AddParam("PreBoosterJokersCount", snapshot.PrestartBoosterJokersCount);
    p.AddParam("PreBoosterPlaneCount", snapshot.PrestartBoosterPlaneCount);
    p.AddParam("PreBoosterFanCount", snapshot.PrestartBoosterFanCount);
}
// Closes the start, win and lose events alike. Lives and hat stage come from the snapshot, factor
// and seed from the level's statistics.
void AddLevelTail(ParamsWrapper& p, const SolitaireStatistics& s, const PlayerState& snapshot) {
    p.AddParam("Lives", snapshot.GetLives());
    p.AddParam("HatStage", snapshot.HatLevel);
    p.AddParam("Factor", s.GameFactor);
    p.AddParam("Seed", s.Seed);
}
// Copies name and count pairs into the service's own list type, in the order in which the source
// yields them.
engine::analytics::Amounts ToAmounts(const SolitaireStatistics::Counts& counts) {
    engine::analytics::Amounts amounts;
    for (const auto& [name, count] : counts) amounts.emplace_back(name, count);
    return amounts;
}
} // namespace

// The value has to be converted before it is passed on: handing over the float itself would select
// this same overload again and never end.
void ParamsWrapper::AddParam(const std::string& key, float value) {
    AddParam(key, WidenFloat(value));
}

// Only a reference is kept, so the statistics object has to outlive this one; later changes to it
// show up in the events.
DevToDevStatistics::DevToDevStatistics(SolitaireStatistics& solitaire) : solitaire_(solitaire) {}

// The common exit for custom events. The parameters are logged first, then sent under the same
// name.
void DevToDevStatistics::Send(const std::string& name, const ParamsWrapper& params) {
    params.Log(name);
    Service().CustomEvent(name, params.Params);
}

void DevToDevStatistics::Init() {
    IsActive = true;
    Service().SetLogEnabled(false);
    // The keys are read from the configuration once, here, so a configuration set later has no
    // effect until Init runs again.
    const auto& keys = ServiceConfig::Current();
    Service().Initialize(keys.DevToDevAppId, keys.DevToDevSecret);
}

void DevToDevStatistics::SaveUid(const std::string& id) {
    if (IsActive) Service().SetUserProperty(DevToDevUserParams::Uid, id);
}

void DevToDevStatistics::SetStoreData(const std::string& installMode, const std::string& installerName) {
    Service().SetUserProperty(DevToDevUserParams::InstalledFrom, installMode + " " + installerName);
}

// Sets one user property for each campaign that has a statistics mark; the mark is the property's
// name. Campaigns without a mark are skipped.
void DevToDevStatistics::TrackABCampaigns(const std::vector<ABCampaignGroupResponse>& campaigns) {
    for (const auto& group : campaigns) {
        auto mark = Facts().CampaignStatisticsMark(group.CampaignId);
        if (!mark) continue;
        std::string value = DevToDevUserParams::ABCampaignValue;
        // Works on a copy of the template. Both markers are five characters long, hence the 5, and
        // both must occur in the template: a failed find returns npos, and replace then throws.
        // Campaign 7 with group 2 puts "7" for [CID] and "2" for [GID].
        value.replace(value.find("[CID]"), 5, std::to_string(group.CampaignId));
        value.replace(value.find("[GID]"), 5, std::to_string(group.GroupId));
        Service().SetUserProperty(*mark, value);
    }
}

void DevToDevStatistics::TrackStartIntroCartoon() {
    if (IsActive) Service().Tutorial(TutorialStepStart);
}
void DevToDevStatistics::TrackIntroComplete() {
    if (IsActive) Service().Tutorial(TutorialStepClose);
}
void DevToDevStatistics::TrackIntroSkip() {
    if (IsActive) Service().Tutorial(TutorialStepSkip);
}
// Frame numbers go through the same call as the start, close and skip constants, so a frame number
// equal to one of these could not be told apart from it.
void DevToDevStatistics::TrackIntroNextFrame(int32_t frame) {
    if (IsActive) Service().Tutorial(frame);
}

// Reports the purchase to the service's own payment record and then stamps the user with the time
// of the latest payment. The custom Payment event is separate and comes from TrackPayment.
void DevToDevStatistics::TrackRealPayment(const Purchase& purchase) {
    if (!IsActive) return;
    Service().RealPayment(purchase.OrderId, WidenFloat(purchase.Price), purchase.Name, purchase.Currency);
    Service().SetUserProperty(DevToDevUserParams::LastPay, statistics_clock::Now());
}

// Besides reporting the purchase, adds its price to the user's running sum of coins, without
// conversion: purchases at 300 and 200 raise the sum by 500.
void DevToDevStatistics::TrackInAppPurchase(const std::string& purchaseId, const std::string& purchaseType,
                                            int32_t purchaseAmount, int32_t purchasePrice,
                                            const std::string& purchaseCurrency) {
    if (!IsActive) return;
    Service().InAppPurchase(purchaseId, purchaseType, purchaseAmount, purchasePrice, purchaseCurrency);
    Service().IncrementUserProperty(DevToDevUserParams::PaySumCoins, purchasePrice);
}

void DevToDevStatistics::TrackPayment(const Purchase& purchase, const std::string& levelName,
                                      const PlayerState& snapshot) {
    ParamsWrapper p;
    p.AddParam("SessionNum", SessionNum());
    p.AddParam("TransactionSum", purchase.Price);
    p.AddParam("PaymentId", purchase.OrderId);
    p.AddParam("Article", purchase.Name);
    // Inside a level the name given by the caller is used. Anywhere else the main road's current
    // level number stands in as text, for instance "42", and levelName is ignored.
    const bool in_level = Facts().CurrentLocation() == LocationId::Solitaire;
    p.AddParam("LevelName", in_level ? levelName : std::to_string(Facts().MainRoad().GetCurrLevelNumber()));
    // The stored count is adjusted for where the player is now, so a payment made on the map
    // counts towards the attempt that comes next.
    p.AddParam("Attempt", CorrectAttemptsCount(snapshot.Attempts));
    AddSnapshotBoosters(p, snapshot);
    p.AddParam("CurrentLevel", snapshot.CurrentMetaLevel);
    p.AddParam("Location", LocationNameOrNumber(Facts().CurrentLocation()));
    p.AddParam("CoinsCount", snapshot.CoinsCount);
    Send(StatEventName::Payment, p);
}

void DevToDevStatistics::TrackStartSession(const PlayerState& snapshot) {
    // The session is opened before the event is built and sent, so the event follows the opening.
    Service().StartSession();
    ParamsWrapper p;
    p.AddParam("SessionNum", SessionNum());
    AddSnapshotBoosters(p, snapshot);
    p.AddParam("GemsCount", snapshot.GemsCount);
    p.AddParam("CoinsCount", snapshot.CoinsCount);
    // The snapshot supplies the counts above, but these two totals are computed from the live
    // prices and counts in GameFacts. The two agree only if the snapshot is fresh.
    p.AddParam(StatCurrencies::BoostersInCoins, CalcBoostersInCoins());
    p.AddParam(StatCurrencies::PreBoostersInCoins, CalcPreBoostersInCoins());
    Send(StatEventName::StartSession, p);
}

// Shared opening of the start, win and lose events. The attempt is reported as given, without the
// adjustment that payments and spendings apply.
void DevToDevStatistics::AddLevelHead(ParamsWrapper& p, const std::string& levelName, int32_t attempt) {
    p.AddParam("SessionNum", SessionNum());
    p.AddParam("LevelName", levelName);
    p.AddParam("Attempt", attempt);
}

// Describes the level from the live statistics, so these must already hold the new level's cards,
// boosters and seed when this is called. The streak factor is the exception and comes from the
// caller.
void DevToDevStatistics::TrackStartLevel(const std::string& levelName, int32_t attempt, float streakFactor,
                                         const PlayerState& snapshot) {
    const SolitaireStatistics& s = solitaire_;
    ParamsWrapper p;
    AddLevelHead(p, levelName, attempt);
    AddPrestartUses(p, s, "PreBooster");
    p.AddParam("CardsOnBoardAtStart", s.CardsOnBoardAtStart);
    p.AddParam("CardsInLibraryAtStart", s.CardsInLibraryAtStart);
    p.AddParam("StreaksFactor", streakFactor);
    p.AddParam("Lottery", s.SpawnLotteryTicket);
    AddLevelTail(p, s, snapshot);
    Send(StatEventName::StartLevel, p);
    // Opens the progression that CalcFinishLevelParams closes. Both ends have to use the same
    // level name to match.
    Service().ProgressionStart(levelName);
}

void DevToDevStatistics::TrackWinLevel(const std::string& levelName, int32_t attempt, float streakFactor,
                                       const PlayerState& snapshot) {
    const SolitaireStatistics& s = solitaire_;
    ParamsWrapper p;
    AddLevelHead(p, levelName, attempt);
    AddBoosterUses(p, s);
    AddPrestartUses(p, s, "PreBooster");
    p.AddParam("CardsOnBoardAtStart", s.CardsOnBoardAtStart);
    p.AddParam("CardsInLibraryAtStart", s.CardsInLibraryAtStart);
    p.AddParam("CardsLeftInLibrary", s.CardsLeftInLibrary);
    p.AddParam("StreaksCount", s.StreaksCount);
    p.AddParam("StreaksFactor", streakFactor);
    // Time since the recorded start of the level: a start at 1000 and a clock at 1090 give 90. The
    // start timestamp must therefore not be overwritten before the win is reported.
    p.AddParam("LevelTime", statistics_clock::Now() - Facts().GetTimestamp(TimestampId::StartLevelTime));
    AddLevelTail(p, s, snapshot);
    Send(StatEventName::WinLevel, p);
    // Follows the custom event and closes the level's progression, with the amounts spent and
    // earned in it.
    CalcFinishLevelParams(true, levelName);
}

// Takes the level's figures from its argument, which may be another object than the live
// statistics. That includes the streak factor, which the win event receives separately. Unlike a
// win, a loss reports the cards left on the board and no level time.
void DevToDevStatistics::TrackLoseLevel(const std::string& levelName, int32_t attempt,
                                        const SolitaireStatistics& solitaire, const PlayerState& snapshot) {
    const SolitaireStatistics& s = solitaire;
    ParamsWrapper p;
    AddLevelHead(p, levelName, attempt);
    AddBoosterUses(p, s);
    AddPrestartUses(p, s, "PreBooster");
    p.AddParam("CardsOnBoardAtStart", s.CardsOnBoardAtStart);
    p.AddParam("CardsInLibraryAtStart", s.CardsInLibraryAtStart);
    p.AddParam("CardsLeftOnBoard", s.CardsLeftOnBoard);
    p.AddParam("CardsLeftInLibrary", s.CardsLeftInLibrary);
    p.AddParam("StreaksCount", s.StreaksCount);
    p.AddParam("StreaksFactor", s.StreaksFactor);
    AddLevelTail(p, s, snapshot);
    Send(StatEventName::LoseLevel, p);
    CalcFinishLevelParams(false, levelName);
}

// The progression's end always describes the live level.
void DevToDevStatistics::CalcFinishLevelParams(bool win, const std::string& levelName) {
    // The level's duration and the spent and earned amounts are read at this moment, so the live
    // statistics must not be reset for the next level before the win or loss is tracked.
    Service().ProgressionEnd(levelName, win, solitaire_.Duration(), ToAmounts(solitaire_.Spent),
                             ToAmounts(solitaire_.Earned));
}

// Sends the player's balances along with the new level, read from GameFacts at the time of the
// call.
void DevToDevStatistics::TrackLevelUpMainRoad(int32_t levelNumber) {
    Service().LevelUp(levelNumber, GetUserCurrentBalances());
}

// Has no arguments for the level, so its name and attempt come from the live statistics too. All
// of them must still describe the level in which the hand ran out.
void DevToDevStatistics::TrackEmptyHand() {
    const SolitaireStatistics& s = solitaire_;
    ParamsWrapper p;
    p.AddParam("LevelName", s.NowPlayingLevel);
    p.AddParam("Attempt", s.NowLevelAttempt);
    p.AddParam("SessionNum", SessionNum());
    p.AddParam("BoosterUndoUsed", s.GetNumUsingBooster(BoosterId::Undo));
    p.AddParam("BoosterJokerUsed", s.GetNumUsingBooster(BoosterId::Joker));
    AddPrestartUses(p, s, "PrestartBooster");
    p.AddParam("CardsInLibraryAtStart", s.CardsInLibraryAtStart);
    p.AddParam("CardsOnBoardAtStart", s.CardsOnBoardAtStart);
    p.AddParam("CardsLeftOnBoard", s.CardsLeftOnBoard);
    p.AddParam("StreaksCount", s.StreaksCount);
    p.AddParam("StreaksFactor", s.StreaksFactor);
    p.AddParam("LuckFactor", s.LuckFactor);
    p.AddParam("Factor", s.GameFactor);
    p.AddParam("Seed", s.Seed);
    Send(StatEventName::EmptyHand, p);
}

void DevToDevStatistics::TrackGetReward(const std::string& currencyName, const std::string& source,
                                        int32_t currencyAmount, int32_t amountInCoins, bool isPaid,
                                        int32_t currentLevel,
                                        const engine::OrderedMap<std::string, std::string>* statDict) {
    if (!IsActive) return;
    // Only unpaid rewards are entered in the live level's statistics. Bought currency is still
    // reported to the service, marked as paid, and in the event below, but does not count as
    // earned by playing.
    if (!isPaid) solitaire_.Earn(currencyName, currencyAmount);
    Service().CurrencyAccrual(currencyAmount, currencyName, isPaid);
    ParamsWrapper p;
    p.AddParam("SessionNum", SessionNum());
    p.AddParam("RewardName", currencyName);
    p.AddParam("Amount", currencyAmount);
    p.AddParam("AmountInCoins", amountInCoins);
    p.AddParam("Source", source);
    p.AddParam("CurrentLevel", currentLevel);
    // The caller's extra parameters are optional, and null means none. They are added after the
    // fixed ones.
    if (statDict) {
        for (const auto& [key, value] : *statDict) p.AddParam(key, value);
    }
    Send(StatEventName::GetReward, p);
}

// The level number and card counts are reported as the caller gives them. From the snapshot only
// the attempt count is used, adjusted as for payments.
void DevToDevStatistics::TrackSpending(const std::string& itemName, int32_t count, int32_t costInGold,
                                       const std::string& levelName, int32_t levelNumber, int32_t cardsInLibrary,
                                       int32_t cardsOnBoard, const PlayerState& snapshot) {
    ParamsWrapper p;
    p.AddParam("SessionNum", SessionNum());
    p.AddParam("ItemName", itemName);
    p.AddParam("Count", count);
    p.AddParam("CostInGold", costInGold);
    p.AddParam("LevelName", levelName);
    p.AddParam("CurrentLevel", levelNumber);
    p.AddParam("LevelAttempt", CorrectAttemptsCount(snapshot.Attempts));
    p.AddParam("CardsInLibrary", cardsInLibrary);
    p.AddParam("CardsOnBoard", cardsOnBoard);
    Send(StatEventName::Spending, p);
}

namespace {
// Fills the parameters common to the adventure events. TrackChallenge builds the same nine keys in
// the same order under the same event name, so a key changed here has to be changed there as well.
void AdventureEvent(const Adventure& adventure, int64_t startNumber, const char* status, int32_t stage,
                    const PlayerState& snapshot, ParamsWrapper& p) {
    p.AddParam("Title", adventure.Id);
    p.AddParam("StartNumber", startNumber);
    p.AddParam("Status", status);
    p.AddParam("ProgressStage", stage);
    p.AddParam("LevelsTotal", adventure.GetLevelsTotal());
    p.AddParam("Duration", adventure.Duration);
    p.AddParam("SessionNum", SessionNum());
    p.AddParam("CurrentLevel", snapshot.CurrentMetaLevel);
    p.AddParam("Place", adventure.GetPlace());
}
} // namespace

// An adventure that has just started has no stage yet, so ProgressStage is sent as -1.
void DevToDevStatistics::TrackAdventureStart(const Adventure& adventure, int64_t startNumber,
                                             const PlayerState& snapshot) {
    ParamsWrapper p;
    AdventureEvent(adventure, startNumber, StatEventStatuses::Start, kNoStage, snapshot, p);
    Send(StatEventName::Events, p);
}

// A finish and a loss differ only in the status; both carry the stage reached.
void DevToDevStatistics::TrackAdventureFinish(const Adventure& adventure, int64_t startNumber, int32_t progressStage,
                                              bool isLost, const PlayerState& snapshot) {
    ParamsWrapper p;
    AdventureEvent(adventure, startNumber, isLost ? StatEventStatuses::Lose : StatEventStatuses::Finish, progressStage,
                   snapshot, p);
    Send(StatEventName::Events, p);
}

void DevToDevStatistics::TrackAdventureProgress(const Adventure& adventure, int32_t progressStage, int64_t startNumber,
                                                const PlayerState& snapshot) {
    ParamsWrapper p;
    AdventureEvent(adventure, startNumber, StatEventStatuses::Progress, progressStage, snapshot, p);
    Send(StatEventName::Events, p);
}

void DevToDevStatistics::TrackChallenge(StatEventChallenges subEvent, const Challenge& challenge,
                                        const PlayerState& snapshot) {
    const char* status = nullptr;
    // The status is settled before any parameter is built. An unlisted value throws here, so
    // nothing is sent for it and status is not null further down.
    switch (subEvent) {
        case StatEventChallenges::Start: status = StatEventStatuses::Start; break;
        case StatEventChallenges::Progress: status = StatEventStatuses::Progress; break;
        case StatEventChallenges::Win: status = StatEventStatuses::Finish; break;
        case StatEventChallenges::Lose: status = StatEventStatuses::Lose; break;
        // A challenge closed because it was switched off ends like a won one.
        case StatEventChallenges::Close: status = StatEventStatuses::Finish; break;
        default:
            throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'subEvent')");
    }
    ParamsWrapper p;
    p.AddParam("Title", challenge.Id);
    p.AddParam("StartNumber", challenge.StartNumber());
    p.AddParam("Status", status);
    // The start reports -1 like an adventure's start, without asking the challenge for its
    // progress. Later events, including a close, report the progress at that moment.
    p.AddParam("ProgressStage", subEvent == StatEventChallenges::Start ? kNoStage : challenge.GetEventProgress());
    p.AddParam("LevelsTotal", challenge.GetLevelsTotal());
    p.AddParam("Duration", challenge.Settings.Duration);
    p.AddParam("SessionNum", SessionNum());
    p.AddParam("CurrentLevel", snapshot.CurrentMetaLevel);
    // Place is sent as -1 to keep the same set of keys as the adventure events.
    p.AddParam("Place", kNoPlace);
    Send(StatEventName::Events, p);
}

void DevToDevStatistics::TrackGetAdventureCurrency(const std::string& currencyName, int32_t count, int64_t startNumber,
                                                   const PlayerState& snapshot) {
    ParamsWrapper p;
    p.AddParam("SessionNum", SessionNum());
    p.AddParam("Status", "Get");
    // Gaining currency has no target, so the text "0" fills the key. Spending uses the same event
    // name and the same keys, with a real target and the status "Spend".
    p.AddParam("Target", "0");
    p.AddParam("CurrencyName", currencyName);
    p.AddParam("Count", count);
    p.AddParam("TimeUntilFinish", GetTimeUntilFinish(&currencyName));
    p.AddParam("CurrentLevel", snapshot.CurrentMetaLevel);
    p.AddParam("StartNumber", startNumber);
    Send(StatEventName::EventsCurrencies, p);
}

void DevToDevStatistics::TrackSpendAdventureCurrency(const std::string& currencyName, int32_t count,
                                                     const std::string& target, int64_t startNumber,
                                                     const PlayerState& snapshot) {
    ParamsWrapper p;
    p.AddParam("SessionNum", SessionNum());
    p.AddParam("Status", "Spend");
    p.AddParam("CurrencyName", currencyName);
    p.AddParam("Count", count);
    p.AddParam("Target", target);
    p.AddParam("TimeUntilFinish", GetTimeUntilFinish(&currencyName));
    p.AddParam("CurrentLevel", snapshot.CurrentMetaLevel);
    p.AddParam("StartNumber", startNumber);
    Send(StatEventName::EventsCurrencies, p);
}

// The session and level numbers come from the caller here, not from GameFacts or a snapshot, so
// the caller has to supply current ones.
void DevToDevStatistics::TrackInterfacesEvent(const std::string& interfaceName, const std::string& eventName,
                                              int32_t sessionNum, int32_t currentLevel) {
    ParamsWrapper p;
    p.AddParam("Interface", interfaceName);
    p.AddParam("Status", eventName);
    p.AddParam("SessionNum", sessionNum);
    p.AddParam("CurrentLevel", currentLevel);
    Send(StatEventName::Interfaces, p);
}

void DevToDevStatistics::TrackDialogueFinish(int32_t id, float timeSpent, bool skipped, int32_t currentLevel) {
    ParamsWrapper p;
    p.AddParam("DialogueId", id);
    // The float goes through the widening overload, as the streak factors do.
    p.AddParam("TimeSpent", timeSpent);
    p.AddParam("Skipped", skipped);
    p.AddParam("CurrentLevel", currentLevel);
    Send(StatEventName::DialogueFinish, p);
}

void DevToDevStatistics::TrackSales(const std::string& title, const std::string& status, int32_t startNumber,
                                    int32_t sessionNum, int32_t currentLevel, int64_t timeUntilFinish) {
    ParamsWrapper p;
    p.AddParam("Title", title);
    p.AddParam("Status", status);
    p.AddParam("StartNumber", startNumber);
    p.AddParam("SessionNum", sessionNum);
    p.AddParam("CurrentLevel", currentLevel);
    // Passed on as the caller computed it; GetTimeUntilFinish knows only adventure currencies and
    // is not used for sales.
    p.AddParam("TimeUntilFinish", timeUntilFinish);
    Send(StatEventName::Sales, p);
}

// Values the boosters in stock at their current price: two Undo at 100, one Joker at 200 and no
// AdditionalCard give 400. A new booster counts only once it is added to this list, and
// GetUserCurrentBalances needs an entry of its own for it.
int32_t DevToDevStatistics::CalcBoostersInCoins() {
    int32_t coins = 0;
    for (BoosterId id : {BoosterId::Undo, BoosterId::Joker, BoosterId::AdditionalCard}) {
        coins += Facts().BoosterPrice(id) * Facts().BoosterCount(id);
    }
    return coins;
}

// The same valuation for the boosters chosen before a level, with their own prices and counts.
int32_t DevToDevStatistics::CalcPreBoostersInCoins() {
    int32_t coins = 0;
    for (PrestartBoosterId id : {PrestartBoosterId::Jokers, PrestartBoosterId::Fan, PrestartBoosterId::Plane}) {
        coins += Facts().PrestartBoosterPrice(id) * Facts().PrestartBoosterCount(id);
    }
    return coins;
}

// Coins come first, then the count of each booster, then the two totals in coins. The totals value
// the same boosters that are counted above them, so adding up the whole list would count them
// twice.
engine::analytics::Amounts DevToDevStatistics::GetUserCurrentBalances() {
    GameFacts& f = Facts();
    return {{StatCurrencies::Coins, f.Coins()},
            {StatCurrencies::BoosterUndo, f.BoosterCount(BoosterId::Undo)},
            {StatCurrencies::BoosterJoker, f.BoosterCount(BoosterId::Joker)},
            {StatCurrencies::BoosterAddCards, f.BoosterCount(BoosterId::AdditionalCard)},
            {StatCurrencies::PrestartBoosterJokers, f.PrestartBoosterCount(PrestartBoosterId::Jokers)},
            {StatCurrencies::PrestartBoosterPlane, f.PrestartBoosterCount(PrestartBoosterId::Plane)},
            {StatCurrencies::PrestartBoosterFan, f.PrestartBoosterCount(PrestartBoosterId::Fan)},
            {StatCurrencies::BoostersInCoins, CalcBoostersInCoins()},
            {StatCurrencies::PreBoostersInCoins, CalcPreBoostersInCoins()}};
}

// With 2 stored attempts the result is 3 on the map and 2 inside a level.
int32_t DevToDevStatistics::CorrectAttemptsCount(int32_t attempts) {
    // Outside a level the attempt in question is the next one.
    return Facts().CurrentLocation() != LocationId::Solitaire ? attempts + 1 : attempts;
}

// Maps a currency to the adventure it belongs to and returns the time left until that adventure
// ends: an end at 5000 and a clock at 4400 give 600. A null name, an unknown currency or an
// adventure that is not found gives -1. An end already past also gives a negative number, so a
// value below zero does not tell which case applied.
int64_t DevToDevStatistics::GetTimeUntilFinish(const std::string* currencyName) {
    if (!currencyName) return -1;
    const char* adventure = nullptr;
    if (*currencyName == StatAdventureCurrencies::ChestsKeys) adventure = "Chests";
    if (*currencyName == StatAdventureCurrencies::GoldCards) adventure = "TournamentGoldCards";
    if (*currencyName == StatAdventureCurrencies::BattlepassPoints) adventure = "Battlepass";
    if (!adventure) return -1;
    const Adventure* found = Facts().FindAdventure(adventure);
    return found ? found->EndTime() - statistics_clock::Now() : -1;
}

} // namespace peaks
