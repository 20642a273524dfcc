/*
 * Turns things that happen in the game into named events with gateway keys, queues them by
 * priority and sends them in batches. Most event methods start from Timed, which queues the event
 * and stamps its time, and then add parameters from their arguments, from GameFacts and from the
 * live level statistics. Init loads the stored queues and starts the repeating timer that calls
 * TrySend, which sends when EnabledToSend agrees and then saves the queues. Facts and level counts
 * are read at the moment of the call, so each method has to run while they still describe what is
 * being reported.
 */
#include "content/statistics/kiv_statistics.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "cardgame/logic/solitaire_game_data.h"
#include "cardgame/logic/task.h"
#include "content/server/response_models.h"
#include "content/server/service_config.h"
#include "content/statistics/android_system_info.h"
#include "content/statistics/game_facts.h"
#include "content/statistics/kiv_event.h"
#include "content/statistics/solitaire_statistics.h"
#include "content/statistics/statistics_clock.h"
#include "content/statistics/statistics_manager.h"
#include "content/statistics/statistics_server_connection.h"
#include "economy/levels_manager.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/services/device_info.h"
#include "engine/services/services.h"
#include "locations/location_id.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
GameFacts& Facts() {
    return GameFacts::Current();
}
// Asks for the current levels manager on every call, so the count belongs to whichever manager is
// current when the event is made.
int32_t LevelAttempts(int32_t levelNumber) {
    return StatisticsManager::GetCurrentLevelsManager().GetAttempts(levelNumber);
}
// Returns text, so the figure reaches the gateway as a JSON string and the two-decimal rule for
// numbers does not touch it.
std::string Figure(float value) {
    return engine::FormatShortest(value);
}
} // namespace

// Keeps a reference, so the level statistics must outlive this object.
KivStatistics::KivStatistics(const SolitaireStatistics& solitaire) : solitaire_(solitaire) {}

// The timer calls TrySend on this object, so it has to stop before the object is gone.
KivStatistics::~KivStatistics() {
    if (Timer) Timer->Kill();
}

// An empty uid or "0" leaves Inited false. Events are still loaded and queued and the timer still
// runs, but TrySend does nothing until Init is called with a real uid.
void KivStatistics::Init(const std::string& uid) {
    Uid = uid;
    Inited = !uid.empty() && uid != "0";
    Events.ReadFromFiles();
    Timer = KivTween::Reset(Timer, nullptr);
    Timer->DoEvery({this, &KivStatistics::TrySend}, static_cast<float>(SendingEverySecs));
}

// Without a configured address the connection is disabled instead of initialised.
void KivStatistics::InitServerConnection() {
    const std::string& url = ServiceConfig::Current().StatisticsUrl;
    if (url.empty()) {
        StatisticsServerConnection::Disable();
        return;
    }
    StatisticsServerConnection::Init({url});
}

// Does not save either while Inited is false; the public Save still does.
void KivStatistics::TrySend() {
    if (!Inited) return;
    try {
        if (EnabledToSend()) Send();
        // Saving comes after sending so that events already taken leave the queue files too. If
        // Send throws, this is skipped and the files keep their earlier content until a later
        // save.
        Events.Save();
    } catch (const std::exception& e) {
        engine::log::Error("statistics: sending failed: {}", e.what());
    }
}

// The connection must be available, initialised and online in every case; then either condition is
// enough. Ten waiting events pass at once, while three pass only when NextSendingTime is reached.
// That time starts at 0, so the first check does not wait for it.
bool KivStatistics::EnabledToSend() const {
    return StatisticsServerConnection::Available() && StatisticsServerConnection::Inited() &&
           StatisticsServerConnection::IsInternetReachable() &&
           (Events.Count() >= SendingEveryEventsCount || statistics_clock::Now() >= NextSendingTime);
}

void KivStatistics::Send() {
    // Set before the events are handed over, so a send that throws also waits out the interval,
    // unless ten events are waiting by then.
    NextSendingTime = statistics_clock::Now() + SendingEverySecs;
    // Nothing leaves the queues here: the sequence takes events one by one as the connection asks
    // for them.
    auto events = Events.Dequeue(SendingEventsMaxCount);
    StatisticsServerConnection::SendEventsInBatch(events, Uid);
}

// Numbers calls that fall on the same clock value so that their events can be put in order. Two
// calls at time 100 return 1 and 2, and the next at 101 returns 1 again. The booster and prestart
// booster events that use it share this one counter, so the numbers within a single event type can
// have gaps.
int32_t KivStatistics::GetOrderNum() {
    const int64_t now = statistics_clock::Now();
    if (now == OrderNumTime) {
        ++OrderNum;
    } else {
        OrderNum = 1;
        OrderNumTime = now;
    }
    return OrderNum;
}

// Ids 1 to 3 are passed through as they are and anything else becomes 0, so an id of 5 is reported
// as 0.
int32_t KivStatistics::GetBoosterCodeForStatistics(BoosterId boosterId) {
    const int32_t code = static_cast<int32_t>(boosterId);
    return code >= 1 && code <= 3 ? code : 0;
}

// "event_time" is taken here, so callers must not set that key again: a repeated key throws.
KivEvent* KivStatistics::Timed(const std::string& name, int priority) {
    KivEvent* e = Events.Enqueue(name, priority);
    e->Set("event_time", statistics_clock::Now());
    return e;
}

void KivStatistics::AddSessionEvent(const std::string& name) {
    Timed(name, 3)->Set("session_num", Facts().SessionNum());
}

// Bypasses Timed because this event carries its time as "install_time". Priority 1 puts it ahead
// of the everyday events.
void KivStatistics::AddEventInstallGame() {
    KivEvent* e = Events.Enqueue("InstallGame", 1);
    e->Set("install_time", statistics_clock::Now());
    for (const char* key : {"refplace", "utm_campaign", "utm_content", "utm_medium", "utm_source", "utm_term"}) {
        e->Set(key, "");
    }
    e->Set("country", AndroidSystemInfo::GetLocale());
    e->Set("store_key", "");
}

// Goes to User.saveParams instead of the batch method and has no "event_time". The caller picks
// the priority.
void KivStatistics::AddEventSaveUserParams(int priority) {
    KivEvent* e = Events.Enqueue("", priority);
    e->SetMethod(KivEventsMethods::User_save);
    auto& device = engine::Services::Device();
    const auto screen = device.ScreenSize();
    e->Set("device", device.Model());
    e->Set("os", device.OperatingSystem());
    // Width comes first, so a screen of 1080 by 2400 is sent as "1080x2400".
    e->Set("display", fmt::format("{0}x{1}", screen.width, screen.height));
    e->Set("country", AndroidSystemInfo::GetLocale());
    e->Set("mem_total", Figure(AndroidSystemInfo::GetTotalMemory()));
    e->Set("mem_avail", Figure(AndroidSystemInfo::GetAvailableMemory()));
    e->Set("disk_total", Figure(AndroidSystemInfo::GetTotalDiskSpace()));
    e->Set("disk_avail", Figure(AndroidSystemInfo::GetAvailableDiskSpace()));
}

// The gateway sees one fixed event name, and the actual name travels as the "event_name"
// parameter. A new simple event therefore needs no new event type.
void KivStatistics::AddSimpleEvent(const std::string& name, int priority) {
    Timed("SimpleEvent", priority)->Set("event_name", name);
}

// The price is sent twice: as a number under "count" and as text with two decimals under
// "user_amount", so 5 gives "5.00" there. The currency is always reported as Dollar, whatever the
// price was shown in. The attempt count is looked up by levelNumber, while "user_level" carries
// the name.
void KivStatistics::AddEventSpendOks(const std::string& category, const std::string& subCategory, int32_t itemId,
                                     float inAppPrice, int32_t levelNumber, const std::string& levelName) {
    KivEvent* e = Timed("SpendOKs", 2);
    e->Set("type", category);
    e->Set("subtype", subCategory);
    e->Set("id", itemId);
    e->Set("count", inAppPrice);
    e->Set("user_level", levelName);
    e->Set("session_num", Facts().SessionNum());
    e->Set("attempt", LevelAttempts(levelNumber));
    e->Set("user_currency", static_cast<int32_t>(KivStatisticsCurrency::Dollar));
    e->Set("user_amount", engine::FormatFixed(inAppPrice, 2));
}

// The balance is the coin count at the time of the call, with no price subtracted. The attempt
// count comes from the caller and is not looked up.
void KivStatistics::AddEventSpendCoins(const std::string& source, const std::string& subtype, int32_t product_id,
                                       int32_t price, int32_t levelAttempts, const std::string& levelName) {
    KivEvent* e = Timed("SpendDiamonds", 2);
    e->Set("type", source);
    e->Set("subtype", subtype);
    e->Set("id", product_id);
    e->Set("count", price);
    e->Set("balance", Facts().Coins());
    e->Set("user_level", levelName);
    e->Set("session_num", Facts().SessionNum());
    e->Set("attempt", levelAttempts);
}

// Subtracts the price from the current gem count: 50 gems and a price of 20 report a balance of
// 30. The count must therefore still include the price when this is called.
void KivStatistics::AddEventSpendGems(const std::string& source, int32_t price, int32_t levelNumber,
                                      const std::string& levelName) {
    KivEvent* e = Timed("SpendGems", 2);
    e->Set("type", source);
    e->Set("subtype", 0);
    e->Set("id", 0);
    e->Set("count", price);
    e->Set("balance", Facts().Gems() - price);
    e->Set("user_level", levelName);
    e->Set("session_num", Facts().SessionNum());
    e->Set("attempt", LevelAttempts(levelNumber));
}

void KivStatistics::AddEventStartSession() {
    KivEvent* e = Timed("StartSession", 3);
    e->Set("session_num", Facts().SessionNum());
    e->Set("diamonds", Facts().Coins());
    e->Set("lives", Facts().Lives());
    e->Set("friends", 0);
}

// The keys are the gateway's own names and do not match the booster ids: "booster_shovel" carries
// Undo, "pbooster_basket" carries Peek. Keep each pairing as it is, or the stored figures change
// their meaning.
void KivStatistics::AddEventSaveSessionParams() {
    KivEvent* e = Timed("SaveSessionParams", 3);
    e->Set("session_num", Facts().SessionNum());
    e->Set("diamonds", Facts().Coins());
    e->Set("lives", Facts().Lives());
    e->Set("booster_shovel", Facts().BoosterCount(BoosterId::Undo));
    e->Set("booster_exchange", Facts().BoosterCount(BoosterId::Joker));
    e->Set("booster_light_x", Facts().BoosterCount(BoosterId::AdditionalCard));
    e->Set("pbooster_2light", Facts().PrestartBoosterCount(PrestartBoosterId::Fan));
    e->Set("pbooster_basket", Facts().PrestartBoosterCount(PrestartBoosterId::Peek));
    e->Set("pbooster_sun", Facts().PrestartBoosterCount(PrestartBoosterId::Plane));
}

void KivStatistics::AddEventFocusReturn() {
    AddSessionEvent("FocusReturn");
}

// The numbered booster keys follow the order Undo, Joker, AdditionalCard. The counts are what the
// player holds at the call, and "pboosters" is the enum's integer value.
void KivStatistics::AddEventStartLevel(const std::string& levelName, int32_t levelAttempts,
                                       PrematchBoosterType prestartBoosters) {
    KivEvent* e = Timed("StartLevel", 3);
    e->Set("level_name", levelName);
    e->Set("level_attempt", levelAttempts);
    e->Set("session_num", Facts().SessionNum());
    e->Set("booster_1", Facts().BoosterCount(BoosterId::Undo));
    e->Set("booster_2", Facts().BoosterCount(BoosterId::Joker));
    e->Set("booster_3", Facts().BoosterCount(BoosterId::AdditionalCard));
    e->Set("diamonds", Facts().Coins());
    e->Set("pboosters", static_cast<int32_t>(prestartBoosters));
}

// Sets the parameters that a win and a loss have in common. Callers may add only keys not used
// here, since a repeated key throws. It must run before the level statistics are reset for another
// level.
void KivStatistics::SetLevelEnd(KivEvent* e, const SolitaireGameData& data) {
    // A level without loaded data is reported with an empty name.
    e->Set("level_name", data.SolitaireLevel ? data.SolitaireLevel->Name : std::string());
    e->Set("level_attempt", LevelAttempts(data.LevelNumber));
    e->Set("session_num", Facts().SessionNum());
    e->Set("level_use_shovel", solitaire_.GetNumUsingBooster(BoosterId::Undo));
    e->Set("level_use_exchange", solitaire_.GetNumUsingBooster(BoosterId::Joker));
    e->Set("level_use_x_lightning", solitaire_.GetNumUsingBooster(BoosterId::AdditionalCard));
    e->Set("diamonds_buy_moves", solitaire_.NumBuyingMoves);
}

void KivStatistics::AddEventWinLevel(const SolitaireGameData& data) {
    KivEvent* e = Timed("WinLevel", 3);
    SetLevelEnd(e, data);
    e->Set("level_steps", solitaire_.NumUsingSteps);
    e->Set("pboosters", static_cast<int32_t>(data.PrematchBoosters));
}

// Adds up all tasks into one pair of figures. Two tasks with totals 10 and 5, of which 4 and 5 are
// left, give a need of 15 and a progress of 6. Without a task list both stay 0.
void KivStatistics::AddEventLoseLevel(const SolitaireGameData& data, const std::vector<std::unique_ptr<Task>>* tasks) {
    KivEvent* e = Timed("LoseLevel", 3);
    SetLevelEnd(e, data);
    int32_t need = 0;
    int32_t progress = 0;
    if (tasks) {
        for (const auto& task : *tasks) {
            if (!task) continue;
            need += task->CountTotal;
            progress += task->CountTotal - task->CountLeft;
        }
    }
    e->Set("task_need", need);
    e->Set("task_progress", progress);
    e->Set("pboosters", static_cast<int32_t>(data.PrematchBoosters));
}

// Level name, attempt and move come from the live level statistics, so this belongs inside a
// running level.
void KivStatistics::AddEventUsingBooster(BoosterId type) {
    KivEvent* e = Timed("UsingBooster", 3);
    e->Set("level_name", solitaire_.NowPlayingLevel);
    e->Set("level_attempt", solitaire_.NowLevelAttempt);
    e->Set("session_num", Facts().SessionNum());
    e->Set("move", solitaire_.NumUsingSteps);
    e->Set("booster_id", GetBoosterCodeForStatistics(type));
    e->Set("order_num", GetOrderNum());
}

void KivStatistics::AddEventUsingPBooster(const std::string& levelName, int32_t levelAttempts,
                                          PrematchBoosterType boosters) {
    KivEvent* e = Timed("UsingPBooster", 3);
    e->Set("level_name", levelName);
    e->Set("level_attempt", levelAttempts);
    e->Set("pboosters", static_cast<int32_t>(boosters));
}

void KivStatistics::AddEventGetBoosters(const std::string& source, BoosterId boosterId, int32_t count,
                                        const std::string& levelName) {
    KivEvent* e = Timed("GetBoosters", 3);
    e->Set("session_num", Facts().SessionNum());
    e->Set("type", source);
    e->Set("booster_type", GetBoosterCodeForStatistics(boosterId));
    e->Set("booster_count", count);
    e->Set("level_name", levelName);
    e->Set("order_num", GetOrderNum());
}

// Unlike the in-level boosters, the id is sent exactly as given, without passing through
// GetBoosterCodeForStatistics.
void KivStatistics::AddEventGetPBoosters(const std::string& source, int32_t prestartBoosterId, int32_t count,
                                         const std::string& levelName) {
    KivEvent* e = Timed("GetPBoosters", 3);
    e->Set("session_num", Facts().SessionNum());
    e->Set("type", source);
    e->Set("booster_type", prestartBoosterId);
    e->Set("booster_count", count);
    e->Set("level_name", levelName);
    e->Set("order_num", GetOrderNum());
}

void KivStatistics::AddEventGetCoins(const std::string& source, int32_t count, const std::string& levelName) {
    // The gateway calls coins "diamonds" and gems "coins".
    KivEvent* e = Timed("GetDiamonds", 3);
    e->Set("session_num", Facts().SessionNum());
    e->Set("type", source);
    e->Set("diamonds_count", count);
    e->Set("level_name", levelName);
}

// The event name "GetCoins" stands for gems here; coins go out as "GetDiamonds".
void KivStatistics::AddEventGetGems(const std::string& source, int32_t count, const std::string& levelName) {
    KivEvent* e = Timed("GetCoins", 3);
    e->Set("session_num", Facts().SessionNum());
    e->Set("type", source);
    e->Set("coins", count);
    e->Set("level_name", levelName);
}

void KivStatistics::AddEventGetLives(const std::string& source, int32_t count, const std::string& levelName) {
    KivEvent* e = Timed("GetLives", 3);
    e->Set("session_num", Facts().SessionNum());
    e->Set("type", source);
    e->Set("lives_count", count);
    e->Set("level_name", levelName);
}

void KivStatistics::AddEventUpgradeLocation(int32_t upgrade, int32_t stage) {
    KivEvent* e = Timed("UpgradeLocation", 3);
    // Upgrades exist on the first map only.
    e->Set("location_id", LocationNameOrNumber(LocationId::Au18));
    e->Set("upgrade_id", upgrade);
    e->Set("upgrade_stage", stage);
}

// Numbers the keys from 0 because a repeated key throws: two campaigns give campaign_id_0,
// campaign_group_0, campaign_id_1 and campaign_group_1. Ids and the campaign count are sent as
// text.
void KivStatistics::AddEventGetABCampaigns(const std::vector<ABCampaignGroupResponse>& campaigns) {
    KivEvent* e = Timed("GetABCampaigns", 3);
    e->Set("session_num", Facts().SessionNum());
    e->Set("count_campaigns", std::to_string(campaigns.size()));
    for (size_t n = 0; n < campaigns.size(); ++n) {
        e->Set(fmt::format("campaign_id_{}", n), std::to_string(campaigns[n].CampaignId));
        e->Set(fmt::format("campaign_group_{}", n), std::to_string(campaigns[n].GroupId));
    }
}

} // namespace peaks
