#include "content/purchases/purchase_links.h"

#include "content/purchases/purchase.h"
#include "content/purchases/purchase_settings.h"

namespace peaks::purchase_links {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// UNBUILT: ShopManager.FindSettingsByPurchaseName with the slot's reward and success popup, the
// fortune wheel's units and SpinOnceWithUnit, SalesManager.TakePackForFree, and the season
// pass's ticket grant; until those managers exist nothing sells a lost purchase.
Grants& CurrentGrants() {
    static Grants grants;
    return grants;
}

// UNBUILT: MouseLocker("PurchasesManager").Lock() once the mouse is built.
void LockInput(const std::string& locker) {
    Calls().push_back("Lock " + locker);
}

// UNBUILT: MouseLocker("PurchasesManager").Unlock().
void UnlockInput(const std::string& locker) {
    Calls().push_back("Unlock " + locker);
}

// UNBUILT: Game::Statistics().TrackRealPayment(purchase, settings).
void TrackRealPayment(const Purchase& purchase, const PurchaseSettings& settings) {
    Calls().push_back("TrackRealPayment " + purchase.Name + " " + settings.Name);
}

// UNBUILT: Game::Statistics().TrackInterfacesEvent(name, StatEventInterfaces::Open).
void TrackInterfacesEvent(const std::string& interface_name) {
    Calls().push_back("TrackInterfacesEvent " + interface_name + " Open");
}

} // namespace peaks::purchase_links
