// UNBUILT: stand-ins of the sale popups until they can be shown.
#include <utility>

#include "core/game.h"
#include "economy/sale_kinds.h"
#include "economy/sales_manager.h"
#include "popups/shop/sale_popups.h"

namespace peaks {

namespace {

// Records stay in the order of opening, so the newest is at the back, where CloseLast takes it. A
// pack_id of 0 is what the popups with no pack to name pass.
void Record(std::string prefab, int32_t sale_id, int32_t pack_id, engine::Callback<void()> on_close) {
    SalePopups::OpenedList().push_back({std::move(prefab), sale_id, pack_id, std::move(on_close)});
}

// The lifebuoy ends when its popup has closed.
void FinishIfLifebuoy(int32_t sale_id) {
    // The cast gives null both for a null pointer and for a sale of another kind, so neither
    // reaches TryFinishByTime.
    if (dynamic_cast<SaleLifebuoy*>(Game::Sales().Find(sale_id))) Game::Sales().TryFinishByTime(sale_id);
}

} // namespace

std::vector<SalePopups::Opened>& SalePopups::OpenedList() {
    // The static is built on the first call and shared by every opener, so Record and CloseLast
    // work on the same list.
    static std::vector<Opened> opened;
    return opened;
}

void SalePopups::CloseLast() {
    auto& opened = OpenedList();
    if (opened.empty()) return;
    // The record is moved out and popped before its callback runs. A callback that opens another
    // popup adds to this same list, which could invalidate a reference into it or make a later pop
    // take the new record.
    Opened last = std::move(opened.back());
    opened.pop_back();
    FinishIfLifebuoy(last.sale_id);
    last.on_close();
}

void SaleNovicePopup::Open(const SaleSettings& settings, engine::Callback<void()> on_close) {
    Record("SaleNovicePopup", settings.Id, 0, std::move(on_close));
}

void SaleOneDayPopup::Open(const SaleSettings& settings, engine::Callback<void()> on_close) {
    Record(settings.UI.Popup.PrefabName, settings.Id, 0, std::move(on_close));
}

void SaleSpecialOfferPopup::Open(const SaleSettings& settings, engine::Callback<void()> on_close) {
    Record(settings.UI.Popup.PrefabName, settings.Id, 0, std::move(on_close));
}

void SaleLifebuoyPopup::Open(const SaleSettings& settings, engine::Callback<void()> on_close) {
    Record(settings.UI.Popup.PrefabName, settings.Id, 0, std::move(on_close));
}

void SaleSafePopup::Open(SaleSafe& sale, engine::Callback<void()> on_close) {
    Record("SaleSafeEmptyPopup", sale.Id(), 0, std::move(on_close));
}

void SaleSafeFullPopup::Open(SaleSafe& sale, engine::Callback<void()> on_close) {
    Record("SaleSafeFullPopup", sale.Id(), 0, std::move(on_close));
}

void SaleTriplePopup::Open(SaleTriple& sale, int32_t current_pack_id, engine::Callback<void()> on_close) {
    Record("SaleTriplePopup", sale.Id(), current_pack_id, std::move(on_close));
}

} // namespace peaks
