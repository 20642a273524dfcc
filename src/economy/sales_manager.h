#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/sale_settings.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Reward;
class Sale;
class ServerTime;

// The timed offers. Keeps one Sale per configured offer (from the settings asset
// "SalesListsContainer", the first list whose condition holds), starts them on the triggers that
// the map, the table and the shop send, opens their popups one by one when the player comes back
// to the map, sells their packs and restarts them after their cooldown. Sales exist from the
// second play session on. Stored under "sales"; the game-state watcher follows its change event.
class SalesManager : public engine::Object {
public:
    using BuyComplete = engine::Callback<void(bool, std::shared_ptr<Reward>)>;
    using Action = engine::Callback<void()>;

    static const std::vector<std::string>& SalesQueue();
    static constexpr const char* kSettingsAsset = "SalesListsContainer";

    SalesManager();
    ~SalesManager() override;

    bool Enabled() const;
    void Init();
    void ReadStates(const engine::json::object* data);
    engine::json::object GetStates() const;
    void StartUpdating(ServerTime& server_time);

    void StartByTrigger(SaleTriggerType type);
    // The values: the coins won as an int32_t for OnWinLevel, a Sale::Action that goes on to the
    // pre-lose popup for OnLevelExit. False when no sale listens to the trigger, so that a caller
    // whose way on runs through a sale can go on by itself.
    bool DoTriggersActions(SaleTriggerType type, const std::vector<std::any>& additional_data);
    bool TryShowPopup();
    bool CanShowPopup(int32_t id) const;
    bool CanShowPopup(const Sale& sale) const;
    void ShowPopup(int32_t id);
    void TryBuyPack(int32_t sale_id, int32_t option_id, int32_t pack_id, BuyComplete on_buy_complete);
    bool CanBuyPack(int32_t sale_id, int32_t option_id, int32_t pack_id) const;
    void TakePackForFree(Sale& sale, const SalePackSettings& pack, Action on_complete);
    void TryFinishByTime(int32_t id);

    Sale* Find(int32_t id) const;
    Sale* FindSale(int32_t id) const { return Find(id); }
    Sale* FindSaleByName(const std::string& name) const;
    std::vector<Sale*> GetAllSales() const;
    bool IsActive(int32_t id) const;
    int64_t GetRemainingTime(int32_t id) const;
    bool HasTimer(int32_t id) const;
    const SaleOptionSettings* GetActiveOption(int32_t id) const;
    void ClearSaleShowPopup(int32_t id);

    std::string NextInQueueToStart() const;
    int64_t TimeSinceStartLastQSale() const;

    // Developer tools.
    int32_t GetCoins() const;
    void SetCoins(int32_t value);
    void StartByCheat(Sale& sale);

    void Clear();
    void UpdateQueue(const std::string& name) { CurrentSaleInQueue = name; }
    int64_t Now() const;

    std::optional<std::string> CurrentSaleInQueue;
    std::vector<int32_t> ShownPopupsInSession;
    engine::OrderedMap<int32_t, std::unique_ptr<Sale>> Sales;
    engine::OrderedMap<std::string, engine::json::object> SalesStates;
    bool ForceShowPopup = false;
    bool AnyMarkedSaleActiveInThisSession = false;
    engine::Event<> OnChangeListeners;

private:
    void Start(Sale& sale);
    void Restart(Sale& sale);
    void TryFinish(Sale& sale);
    void OnClockChange();
    std::string StatisticsSource(const Sale& sale) const;

    ServerTime* server_time_ = nullptr;
};

} // namespace peaks
