#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/statistics/kiv_events_queue.h"
#include "engine/base/object.h"

namespace peaks {

class KivEvent;
class KivTween;
class SolitaireStatistics;
struct SolitaireGameData;
class Task;
enum class PrematchBoosterType : int32_t;
enum class BoosterId : int32_t;
class ABCampaignGroupResponse;

enum class KivStatisticsCurrency { None = 0, Dollar = 1, Euro = 2 };

// The client of our statistics gateway. Each event operation puts one named event into one of
// three persistent priority queues; every 30 seconds, and whenever the statistics manager asks
// after a report, it sends up to 30 waiting events in one batch once ten wait or 30 game-clock
// seconds have passed since the last send. The batches travel through the gateway connection's
// send buffers, which keep them until the gateway acknowledges them.
class KivStatistics : public engine::Object {
public:
    static constexpr size_t SendingEveryEventsCount = 10;
    static constexpr int64_t SendingEverySecs = 30;
    static constexpr size_t SendingEventsMaxCount = 30;

    // The live level statistics, read by the level events.
    explicit KivStatistics(const SolitaireStatistics& solitaire);
    ~KivStatistics() override;

    void Init(const std::string& uid);
    // Sets up the gateway connection from the configured address.
    static void InitServerConnection();
    void TrySend();
    bool EnabledToSend() const;
    void Send();
    void Save() { Events.Save(); }
    void ClearUser() { Events.ClearUser(); }
    int32_t GetOrderNum();
    static int32_t GetBoosterCodeForStatistics(BoosterId boosterId);

    void AddEventInstallGame();
    void AddEventSaveUserParams(int priority);
    void AddSimpleEvent(const std::string& name, int priority);
    void AddEventShowIntroPopup() { AddSimpleEvent("ShowIntro", 1); }
    void TrackIntroComplete() { AddSimpleEvent("CloseIntro", 1); }
    void TrackIntroSkip() { AddSimpleEvent("SkipIntro", 1); }
    void AddEventFirstVisitOrangery() { AddSimpleEvent("FirstVisitOrangery", 1); }
    void TrackOutOfSyncTime() { AddSimpleEvent("OutOfSyncTime", 3); }
    void TrackOutOfSyncSavings() { AddSimpleEvent("OutOfSyncSavings", 3); }
    void AddEventSpendOks(const std::string& category, const std::string& subCategory, int32_t itemId, float inAppPrice,
                          int32_t levelNumber, const std::string& levelName);
    void AddEventSpendCoins(const std::string& source, const std::string& subtype, int32_t product_id, int32_t price,
                            int32_t levelAttempts, const std::string& levelName);
    void AddEventSpendGems(const std::string& source, int32_t price, int32_t levelNumber, const std::string& levelName);
    void AddEventStartSession();
    void AddEventSaveSessionParams();
    void AddEventFocusReturn();
    void AddEventStartLevel(const std::string& levelName, int32_t levelAttempts, PrematchBoosterType prestartBoosters);
    void AddEventWinLevel(const SolitaireGameData& data);
    void AddEventLoseLevel(const SolitaireGameData& data, const std::vector<std::unique_ptr<Task>>* tasks);
    void AddEventUsingBooster(BoosterId type);
    void AddEventUsingPBooster(const std::string& levelName, int32_t levelAttempts, PrematchBoosterType boosters);
    void AddEventGetBoosters(const std::string& source, BoosterId boosterId, int32_t count,
                             const std::string& levelName);
    void AddEventGetPBoosters(const std::string& source, int32_t prestartBoosterId, int32_t count,
                              const std::string& levelName);
    void AddEventGetCoins(const std::string& source, int32_t count, const std::string& levelName);
    void AddEventGetGems(const std::string& source, int32_t count, const std::string& levelName);
    void AddEventGetLives(const std::string& source, int32_t count, const std::string& levelName);
    void AddEventUpgradeLocation(int32_t upgrade, int32_t stage);
    void AddEventGetABCampaigns(const std::vector<ABCampaignGroupResponse>& campaigns);
    void AddEventDailyBonusIconShow() { AddSessionEvent("DailyBonusIconShow"); }
    void AddEventDailyBonusIconClick() { AddSessionEvent("DailyBonusIconClick"); }
    void AddEventDailyBonusAccept() { AddSessionEvent("DailyBonusAccept"); }

    KivEventsQueues Events;
    bool Inited = false;
    std::string Uid;
    int32_t OrderNum = 0;
    int64_t OrderNumTime = 0;
    int64_t NextSendingTime = 0;

private:
    // An event with "event_time" already set.
    KivEvent* Timed(const std::string& name, int priority);
    void AddSessionEvent(const std::string& name);
    void SetLevelEnd(KivEvent* e, const SolitaireGameData& data);

    const SolitaireStatistics& solitaire_;
    KivTween* Timer = nullptr;
};

} // namespace peaks
