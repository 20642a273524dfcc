#include "ui/loot_effects_manager.h"

#include "economy/sale_kinds.h"

namespace peaks {

SaleSafeLootEffect::SaleSafeLootEffect(SaleSafe* sale) : LootEffect("SaleSafeEffect"), Sale(sale) {}
SaleSafeLootEffect::~SaleSafeLootEffect() = default;

} // namespace peaks
