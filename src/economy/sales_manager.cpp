/*
 * Runs the life of the configured sales: picks one list of settings, builds a Sale per record, and
 * takes each through start, popup, purchase, finish and restart. ReadStates has to run before
 * Init, which looks up each sale's saved state in SalesStates by id. Triggers come in through
 * StartByTrigger and DoTriggersActions, while ShownPopupsInSession keeps TryShowPopup from opening
 * the same offer again and again. A purchase is recorded on the sale before TryFinish asks whether
 * the offer is over. Starts, popups and purchases are announced through OnChangeListeners.
 */
#include "economy/sales_manager.h"

#include <algorithm>

#include "content/purchases/purchases_manager.h"
#include "content/resources/res.h"
#include "content/resources/res_read_json.h"
#include "content/statistics/statistics_manager.h"
#include "core/access/access.h"
#include "core/access/access_sources.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "core/server_time.h"
#include "economy/sale.h"
#include "economy/sale_buying.h"
#include "economy/sale_kinds.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "locations/sidebar_manager.h"
#include "popups/level/reward_popup.h"

namespace peaks {

namespace {

bool Contains(const std::vector<SaleTriggerType>& triggers, SaleTriggerType type) {
    return std::find(triggers.begin(), triggers.end(), type) != triggers.end();
}

// The map's sidebars add the icons now due and lay them out again.
void UpdateMapSidebars() {
    if (const Location* map = Game::Locations().Map()) Game::Sidebars().Update(map->Id());
}

} // namespace

// The order is the rotation that NextInQueueToStart walks. CurrentSaleInQueue is matched against
// these strings, so renaming one sends a player waiting on it back to the first.
const std::vector<std::string>& SalesManager::SalesQueue() {
    static const std::vector<std::string> queue = {"Eureka", "Lovely", "TipTop", "Blueprint", "Maestro", "Honey"};
    return queue;
}

SalesManager::SalesManager() = default;

// The clock's event skips this manager once it is gone, and the clock may be gone first.
SalesManager::~SalesManager() = default;

int64_t SalesManager::Now() const {
    return server_time_ ? server_time_->Now() : Game::ServerTime().Now();
}

bool SalesManager::Enabled() const {
    // Only StartByTrigger asks this: in the first session Init still builds the sales, but no
    // trigger starts them.
    return Game::Player().SessionNum > 1;
}

void SalesManager::Init() {
    // Emptied before the lookups, so a missing asset or a container with no open list leaves no
    // sales rather than the old ones.
    Sales.Clear();
    auto container = Res::ScriptableObjects().Find<SalesListsContainer>(kSettingsAsset);
    if (!container) return;
    const SalesListAccess* chosen = nullptr;
    for (const auto& entry : container->List) {
        // The first entry whose condition holds wins and later ones aren't evaluated, so the order
        // in the asset sets the priority.
        if (entry.IsEnabled()) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen) return;
    auto list = Res::ScriptableObjects().Find<SalesList>(chosen->List);
    if (!list) return;
    for (auto& settings : list->List) {
        if (!settings) continue;
        auto sale = SalesFactory::Create(*this, settings);
        sale->SetStates(SalesStates.Find(std::to_string(sale->Id())));
        // Read before the move: function arguments have no fixed evaluation order, so calling
        // sale->Id() beside std::move(sale) could meet an emptied pointer.
        const int32_t id = sale->Id();
        Sales.Set(id, std::move(sale));
    }
    // Restored sales don't pass through Start, so a marked one that is already active sets the
    // flag here.
    for (const auto& [id, sale] : Sales) {
        if (sale->Marked() && sale->IsActive()) AnyMarkedSaleActiveInThisSession = true;
    }
}

void SalesManager::ReadStates(const engine::json::object* data) {
    if (!data) return;
    // Older saves nest the sales one level deeper.
    if (const auto* inner = data->if_contains("sales"); inner && inner->is_object()) data = &inner->get_object();
    for (const auto& [key, value] : *data) {
        // Only objects are taken as sales; this skips the string under "current_queued_sale",
        // which sits on the same level.
        if (value.is_object()) SalesStates.Set(std::string(key), value.get_object());
    }
    const auto* queued = data->if_contains("current_queued_sale");
    if (queued && queued->is_string()) {
        CurrentSaleInQueue = std::string(queued->get_string());
    } else {
        CurrentSaleInQueue.reset();
    }
}

engine::json::object SalesManager::GetStates() const {
    engine::json::object data;
    for (const auto& [id, sale] : Sales) data[std::to_string(id)] = sale->GetStates();
    if (CurrentSaleInQueue) {
        data["current_queued_sale"] = *CurrentSaleInQueue;
    } else {
        data["current_queued_sale"] = nullptr;
    }
    return data;
}

void SalesManager::StartUpdating(ServerTime& server_time) {
    if (server_time_) return;
    server_time_ = &server_time;
    server_time_->OnChangeListeners.Add(this, &SalesManager::OnClockChange);
}

void SalesManager::OnClockChange() {
    // A timed sale is finished on the tick only when it is active and finishable at once, which
    // its time rules never allow; expired sales end through the triggers, icons and popups.
    for (const auto& [id, sale] : Sales) {
        if (sale->IsActive() && sale->CanBeFinished() && sale->HasTimer()) TryFinishByTime(id);
    }
}

void SalesManager::StartByTrigger(SaleTriggerType type) {
    if (!Enabled()) return;
    for (const auto& [id, sale] : Sales) {
        // Sales whose time is up are finished first, so the same trigger can already consider them
        // for a restart.
        TryFinishByTime(id);
        if (!Contains(sale->Settings->StartTriggers, type)) continue;
        if (sale->Access && !sale->Access->IsEnabled()) continue;
        if (sale->StartedTime <= 0) {
            Start(*sale);
            // Lets a sale popup open even on the first arrival at the map, which TryShowPopup
            // otherwise refuses.
            if (type == SaleTriggerType::OnShopExit) ForceShowPopup = true;
            continue;
        }
        if (sale->Settings->Cooldown > 0 && sale->CooldownPassed() && sale->Finished()) {
            // A negative UseLimit means no cap. With UseLimit 2, a sale with UsingCount 1 restarts
            // and one with 2 does not; with 0 there is no restart at all.
            if (sale->Settings->UseLimit >= 0 && sale->UsingCount >= sale->Settings->UseLimit) continue;
            Restart(*sale);
        }
    }
}

void SalesManager::Start(Sale& sale) {
    if (sale.Marked()) AnyMarkedSaleActiveInThisSession = true;
    sale.Start(Now());
    Game::Statistics().TrackSale(sale, "Start");
    OnChangeListeners.Invoke();
}

void SalesManager::Restart(Sale& sale) {
    sale.Finish(0);
    sale.Start(Now());
    OnChangeListeners.Invoke();
}

void SalesManager::StartByCheat(Sale& sale) {
    if (sale.StartedTime <= 0) {
        Start(sale);
    } else {
        Restart(sale);
    }
}

bool SalesManager::DoTriggersActions(SaleTriggerType type, const std::vector<std::any>& additional_data) {
    // Listeners are gathered before the first one acts, so the loop over Sales is over by then.
    // The pointers own nothing: an action must not remove a sale that is still waiting its turn.
    std::vector<Sale*> listening;
    for (const auto& [id, sale] : Sales) {
        if (Contains(sale->Settings->ActionsTriggers, type)) listening.push_back(sale.get());
    }
    for (Sale* sale : listening) sale->DoTriggerActions(type, additional_data);
    return !listening.empty();
}

bool SalesManager::TryShowPopup() {
    auto& purchases = Game::Purchases();
    // Purchases must be ready before a sale popup opens. This call at most sets off Init and gives
    // up; a later one can succeed.
    if (!purchases.ReadyToExecute()) {
        if (!purchases.Initialized()) purchases.Init();
        return false;
    }
    auto& sources = AccessSources::Current();
    const int enter_counts = sources.LocationEnterCounts(sources.CurrentLocation());
    // No sale popup greets the first arrival at the map in a run.
    if (enter_counts == 1 && !ForceShowPopup) return false;
    for (const auto& [id, sale] : Sales) {
        if (!CanShowPopup(*sale)) continue;
        // Recorded before opening, so CanShowPopup already refuses this sale while its popup code
        // runs.
        ShownPopupsInSession.push_back(id);
        ++sale->PopupShowCount;
        sale->TryShowPopup(nullptr);
        Game::Statistics().TrackSale(*sale, "AutoOpen");
        OnChangeListeners.Invoke();
        return true;
    }
    return false;
}

bool SalesManager::CanShowPopup(int32_t id) const {
    const Sale* sale = Find(id);
    return sale && CanShowPopup(*sale);
}

bool SalesManager::CanShowPopup(const Sale& sale) const {
    const bool shown =
        std::find(ShownPopupsInSession.begin(), ShownPopupsInSession.end(), sale.Id()) != ShownPopupsInSession.end();
    return !shown && sale.IsActive() && sale.CanShowPopup();
}

// Opens a popup by id without asking CanShowPopup, so a sale already shown in this session opens
// again; only an unknown or finished one is refused. The id is still recorded, which keeps
// TryShowPopup from opening it by itself afterwards.
void SalesManager::ShowPopup(int32_t id) {
    Sale* sale = Find(id);
    if (!sale || sale->Finished()) return;
    if (std::find(ShownPopupsInSession.begin(), ShownPopupsInSession.end(), id) == ShownPopupsInSession.end()) {
        ShownPopupsInSession.push_back(id);
    }
    ++sale->PopupShowCount;
    sale->TryShowPopup(nullptr);
    Game::Statistics().TrackSale(*sale, "Open");
    OnChangeListeners.Invoke();
}

std::string SalesManager::StatisticsSource(const Sale& sale) const {
    return "Sale_" + (sale.Settings->Name.empty() ? std::to_string(sale.Id()) : sale.Settings->Name);
}

void SalesManager::TryBuyPack(int32_t sale_id, int32_t option_id, int32_t pack_id, BuyComplete on_buy_complete) {
    // A refused purchase ends here without calling on_buy_complete. Past this check the sale is
    // known to exist, so Find can't return null.
    if (!CanBuyPack(sale_id, option_id, pack_id)) return;
    Sale* sale = Find(sale_id);
    const SalePackSettings* pack = sale->GetPack(option_id, pack_id);
    engine::Ref<Sale> kept(sale);
    sale_buying::Buy(*pack, StatisticsSource(*sale),
                     engine::Callback<void(bool, std::shared_ptr<Reward>)>(
                         this, [this, kept, pack_id, on_buy_complete](bool success, std::shared_ptr<Reward> reward) {
                             if (success && kept) {
                                 Sale& bought = *kept.Get();
                                 Game::Statistics().TrackSale(bought, "Payment");
                                 // The use has to be recorded first, because TryFinish judges the
                                 // sale as it stands after this purchase: a SaleTriple finishes
                                 // only with its third pack.
                                 bought.UseSale(pack_id);
                                 TryFinish(bought);
                                 OnChangeListeners.Invoke();
                                 engine::log::Info("Sale {} finished", bought.Id());
                             }
                             on_buy_complete(success, std::move(reward));
                         }));
}

bool SalesManager::CanBuyPack(int32_t sale_id, int32_t option_id, int32_t pack_id) const {
    const Sale* sale = Find(sale_id);
    return sale && sale->CanBuyPack(option_id, pack_id);
}

void SalesManager::TakePackForFree(Sale& sale, const SalePackSettings& pack, Action on_complete) {
    // Takes the steps of a paid purchase without the "Payment" statistic. The popup opens last,
    // once the sale has settled, and receives on_complete.
    auto reward = sale_buying::TakeReward(pack, StatisticsSource(sale));
    sale.UseSale(pack.Id);
    OnChangeListeners.Invoke();
    TryFinish(sale);
    RewardPopup::Open(-1, std::move(reward), std::move(on_complete));
}

void SalesManager::TryFinish(Sale& sale) {
    if (!sale.CanFinishAfterBuy()) return;
    sale.Finish(Now());
    OnChangeListeners.Invoke();
}

void SalesManager::TryFinishByTime(int32_t id) {
    Sale* sale = Find(id);
    if (!sale || !sale->CanBeFinished()) return;
    sale->Finish();
}

Sale* SalesManager::Find(int32_t id) const {
    const auto* found = Sales.Find(id);
    return found ? found->get() : nullptr;
}

Sale* SalesManager::FindSaleByName(const std::string& name) const {
    for (const auto& [id, sale] : Sales) {
        if (sale->Settings->Name == name) return sale.get();
    }
    return nullptr;
}

std::vector<Sale*> SalesManager::GetAllSales() const {
    std::vector<Sale*> all;
    for (const auto& [id, sale] : Sales) all.push_back(sale.get());
    return all;
}

bool SalesManager::IsActive(int32_t id) const {
    const Sale* sale = Find(id);
    return sale && sale->IsActive();
}

int64_t SalesManager::GetRemainingTime(int32_t id) const {
    const Sale* sale = Find(id);
    return sale ? sale->GetRemainingTime(Now()) : 0;
}

bool SalesManager::HasTimer(int32_t id) const {
    const Sale* sale = Find(id);
    return sale && sale->HasTimer();
}

const SaleOptionSettings* SalesManager::GetActiveOption(int32_t id) const {
    const Sale* sale = Find(id);
    return sale ? sale->GetActiveOption() : nullptr;
}

void SalesManager::ClearSaleShowPopup(int32_t id) {
    // Makes the sale eligible for TryShowPopup again in this session; its PopupShowCount stays as
    // it is.
    std::erase(ShownPopupsInSession, id);
}

std::string SalesManager::NextInQueueToStart() const {
    for (const auto& [id, sale] : Sales) {
        // An active queued sale keeps its turn: its name is returned before the rotation is
        // consulted.
        if (sale->Settings->IsQueued && sale->IsActive()) return sale->Settings->Name;
    }
    const auto& queue = SalesQueue();
    if (!CurrentSaleInQueue || CurrentSaleInQueue->empty()) return queue.front();
    auto at = std::find(queue.begin(), queue.end(), *CurrentSaleInQueue);
    // The first test guards the second, since end() can't be advanced. After "Lovely" comes
    // "TipTop"; after "Honey", or a name not in the queue, comes "Eureka".
    if (at == queue.end() || ++at == queue.end()) return queue.front();
    return *at;
}

// Counts from the latest start among the sales whose Marked() holds; IsQueued plays no part.
// Starts at 100 and 250 with Now() at 300 give 50, and with no started sale the whole of Now()
// comes back.
int64_t SalesManager::TimeSinceStartLastQSale() const {
    int64_t latest = 0;
    for (const auto& [id, sale] : Sales) {
        if (sale->Marked()) latest = std::max(latest, sale->StartedTime);
    }
    return Now() - latest;
}

int32_t SalesManager::GetCoins() const {
    for (const auto& [id, sale] : Sales) {
        if (const auto* safe = dynamic_cast<const SaleSafe*>(sale.get())) return safe->CoinsCount;
    }
    return 0;
}

void SalesManager::SetCoins(int32_t value) {
    for (const auto& [id, sale] : Sales) {
        if (auto* safe = dynamic_cast<SaleSafe*>(sale.get())) {
            safe->CoinsCount = value;
            UpdateMapSidebars(); // the bank's icon redraws
        }
    }
}

void SalesManager::Clear() {
    // SalesStates is left in place, so a later Init can still restore sales from it.
    Sales.Clear();
}

} // namespace peaks
