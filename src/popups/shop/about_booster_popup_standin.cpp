// UNBUILT: stand-ins of the booster about popups until they can be shown.
#include "popups/shop/about_booster_popup.h"

#include <utility>

#include "core/game.h"
#include "economy/boosters_manager.h"
#include "economy/prestart_boosters_manager.h"

namespace peaks {
namespace {
// One slot per booster kind: Open fills it and Continue empties it.
engine::Callback<void()> booster_callback;
engine::Callback<void()> prestart_callback;
} // namespace

// Shows nothing: it records the id and parks the callback until Continue.
void AboutBoosterPopup::Open(BoosterId id, engine::Callback<void()> callback) {
    OpenedList().push_back(id);
    booster_callback = std::move(callback);
}

// The local static is built on first use and returned by reference, so callers share one list.
std::vector<BoosterId>& AboutBoosterPopup::OpenedList() {
    static std::vector<BoosterId> opened;
    return opened;
}

// Plays the closing of the latest popup: after opening ids 1 and 2, it takes 2 first. An empty
// list returns before the callback is touched.
void AboutBoosterPopup::Continue() {
    if (OpenedList().empty()) return;
    const BoosterId id = OpenedList().back();
    OpenedList().pop_back();
    if (const auto* settings = Game::Boosters().Settings.Find(id)) settings->SaveShowingAboutPopup();
    auto callback = std::move(booster_callback);
    // The slot is emptied before the call, so a callback that opens another popup keeps the one it
    // stores.
    booster_callback = nullptr;
    callback();
}

void AboutPrestartBoosterPopup::Open(PrestartBoosterId id, engine::Callback<void()> callback) {
    OpenedList().push_back(id);
    prestart_callback = std::move(callback);
}

std::vector<PrestartBoosterId>& AboutPrestartBoosterPopup::OpenedList() {
    static std::vector<PrestartBoosterId> opened;
    return opened;
}

// Keeps the same order as the booster kind: pop, save, empty the slot, call.
void AboutPrestartBoosterPopup::Continue() {
    if (OpenedList().empty()) return;
    const PrestartBoosterId id = OpenedList().back();
    OpenedList().pop_back();
    if (const auto* settings = Game::PrestartBoosters().Settings.Find(id)) settings->SaveShowingAboutPopup();
    auto callback = std::move(prestart_callback);
    prestart_callback = nullptr;
    callback();
}

} // namespace peaks
