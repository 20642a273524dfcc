/*
 * Holds the common life of an offer: start, expiry, finish and cooldown, plus the purchases made
 * and the saved state. All of it is derived from StartedTime, FinishedTime and the settings, so
 * there is no timer here; callers ask IsActive, CanBeFinished and CooldownPassed against the
 * manager's clock. The kinds override single steps, and the shared methods call those overrides.
 */
#include "economy/sale.h"

#include "core/access/access.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/sale_buying.h"
#include "economy/sales_manager.h"

namespace peaks {

Sale::Sale(SalesManager& manager, std::shared_ptr<const SaleSettings> settings)
    : Settings(std::move(settings)), manager_(manager) {
    // Reads the member, because the parameter has already been moved from. An absent condition is
    // passed on as null.
    Access = peaks::Access::TryCreate(Settings->Access ? &*Settings->Access : nullptr);
}

// Defined here because the header only forward-declares Access, and unique_ptr needs the full type
// to delete it.
Sale::~Sale() = default;

int64_t Sale::Now() const {
    return manager_.Now();
}

bool Sale::CooldownPassed() const {
    // The bound is inclusive: finished at 1000 with a cooldown of 600, the sale is ready at 1600.
    return Now() >= FinishedTime + Settings->Cooldown;
}

void Sale::Start(int64_t time) {
    if (Settings->IsQueued) manager_.CurrentSaleInQueue = Settings->Name;
    StartedTime = time;
    ++StartCount;
}

void Sale::Finish(int64_t time) {
    FinishedTime = time;
    Icon = nullptr;
}

int64_t Sale::GetEndTime() const {
    return StartedTime + Settings->Duration;
}

bool Sale::CanBeFinished() const {
    // The exact complement of the time test in IsActive: started at 1000 for 600 seconds, at 1600
    // the sale stops being active and can be finished.
    return Started() && !Finished() && Now() >= GetEndTime();
}

void Sale::UseSale(int32_t pack_id) {
    LastPackBought = true;
    ++UsingCount;
    // PopupShown() turns false again, so the popup counts as not yet shown after a purchase.
    PopupShowCount = 0;
    UsedPacks[pack_id] += 1;
}

void Sale::SetDefaultState() {
    StartedTime = 0;
    FinishedTime = 0;
    UsingCount = 0;
    StartCount = 0;
    PopupShowCount = 0;
    LastPackBought = false;
    UsedPacks.Clear();
}

void Sale::SetState(const engine::json::object& data) {
    StartedTime = DictUtils::ReadLong(data, "started_time", 0);
    FinishedTime = DictUtils::ReadLong(data, "finished_time", 0);
    UsingCount = DictUtils::ReadInt(data, "using_count", 0);
    StartCount = DictUtils::ReadInt(data, "start_count", 0);
    PopupShowCount = DictUtils::ReadInt(data, "popup_shown", 0);
    LastPackBought = DictUtils::ReadBool(data, "last_pack_bought", false);
    UsedPacks.Clear();
    if (const auto* packs = data.if_contains("used_packs"); packs && packs->is_object()) {
        for (const auto& [key, value] : packs->get_object()) {
            try {
                // A count not stored as a signed integer loads as 0, but its entry is kept.
                // std::stoi throws on text without a leading number and on overflow.
                UsedPacks.Set(std::stoi(std::string(key)),
                              value.is_int64() ? static_cast<int32_t>(value.get_int64()) : 0);
            } catch (const std::exception&) {
                // A pack key that is no number names no pack.
            }
        }
    }
}

engine::json::object Sale::GetStates() const {
    engine::json::object data;
    data["started_time"] = StartedTime;
    data["finished_time"] = FinishedTime;
    data["using_count"] = UsingCount;
    data["start_count"] = StartCount;
    data["popup_shown"] = PopupShowCount;
    engine::json::object packs;
    // JSON keys are text, so the ids are written as strings and SetState parses them back.
    for (const auto& [id, count] : UsedPacks) packs[std::to_string(id)] = count;
    data["used_packs"] = std::move(packs);
    data["last_pack_bought"] = LastPackBought;
    return data;
}

int64_t Sale::GetRemainingTime(int64_t now) const {
    return StartedTime + Settings->Duration - now;
}

bool Sale::IsActive() const {
    return Started() && !Finished() && GetRemainingTime(Now()) > 0;
}

void Sale::DoTriggerActions(SaleTriggerType, const std::vector<std::any>&) {}

void Sale::TryShowPopup(Action) {}

std::string Sale::GetIconTitleText() const {
    return Game::Texts().Get(Settings->UI.Icon.Title);
}

bool Sale::CanFinishAfterBuy() const {
    return UsingCount >= Settings->UseLimit || Settings->UseLimit < 0;
}

void Sale::Finish() {
    // Records the planned end, not the present: ended at 1600 but noticed at 2000, a cooldown of
    // 600 still passes at 2200.
    Finish(GetEndTime());
    LastPackBought = false;
}

void Sale::SetStates(const engine::json::object* data) {
    if (data) {
        SetState(*data);
    } else {
        SetDefaultState();
    }
}

const SalePackSettings* Sale::GetPack(int32_t option_id, int32_t pack_id) const {
    for (const auto& option : Settings->Options) {
        if (option.Id != option_id) continue;
        for (const auto& pack : option.Packs) {
            if (pack.Id == pack_id) return &pack;
        }
        // Pack ids count only within their option, so the search stops here.
        return nullptr;
    }
    return nullptr;
}

bool Sale::CanBuyPack(int32_t option_id, int32_t pack_id) const {
    // Does not ask IsActive: an expired sale that is not yet finished can still sell.
    if (!Started() || Finished()) return false;
    const auto* pack = GetPack(option_id, pack_id);
    return pack && sale_buying::CanSpend(*pack);
}

const SaleOptionSettings* Sale::GetActiveOption() const {
    for (const auto& option : Settings->Options) {
        if (option.IsEnabled()) return &option;
    }
    return Settings->Options.empty() ? nullptr : &Settings->Options.back();
}

void Sale::SetIcon(engine::Object* icon) {
    // The sidebar's icon reads the timer's place (UI.Icon.TimerPosition) from the settings itself.
    Icon = icon;
}

} // namespace peaks
