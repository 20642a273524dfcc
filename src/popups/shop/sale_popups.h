#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace peaks {

class Sale;
class SaleSettings;
class SaleSafe;
class SaleTriple;

// UNBUILT: the sale popups. Until they can be shown, each opening is recorded (the template it
// would use and the sale) and the popup stays open until the test or the caller closes it with
// CloseLast, which runs its closing callback as the popup's hiding would.
class SalePopups {
public:
    struct Opened {
        std::string prefab;
        int32_t sale_id = 0;
        int32_t pack_id = 0; // the triple offer's current pack
        engine::Callback<void()> on_close;
    };
    static std::vector<Opened>& OpenedList();
    // Closes the last popup opened: forgets it, then runs its closing callback.
    static void CloseLast();
};

// The beginner pack ("SaleNovicePopup").
class SaleNovicePopup {
public:
    static void Open(const SaleSettings& settings, engine::Callback<void()> on_close);
};
// The one-day sale, the special offer and the lifebuoy use the template their settings name.
class SaleOneDayPopup {
public:
    static void Open(const SaleSettings& settings, engine::Callback<void()> on_close);
};
class SaleSpecialOfferPopup {
public:
    static void Open(const SaleSettings& settings, engine::Callback<void()> on_close);
};
// Calls SalesManager.TryFinishByTime when it has closed.
class SaleLifebuoyPopup {
public:
    static void Open(const SaleSettings& settings, engine::Callback<void()> on_close);
};
// The piggy bank while collecting ("SaleSafeEmptyPopup") and once full ("SaleSafeFullPopup").
class SaleSafePopup {
public:
    static void Open(SaleSafe& sale, engine::Callback<void()> on_close);
};
class SaleSafeFullPopup {
public:
    static void Open(SaleSafe& sale, engine::Callback<void()> on_close);
};
// The triple offer ("SaleTriplePopup") on its current pack.
class SaleTriplePopup {
public:
    static void Open(SaleTriple& sale, int32_t current_pack_id, engine::Callback<void()> on_close);
};

} // namespace peaks
