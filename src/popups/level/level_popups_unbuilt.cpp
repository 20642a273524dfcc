// UNBUILT: what the level popups call of the card table before the table's own code lands.
#include "economy/prestart_booster_id.h"
#include "engine/base/log.h"
#include "locations/solitaire_location.h"

// UNBUILT: the card table's data setters, until the table's own land; weak, so that those take
// their place as soon as they are linked in.
namespace peaks {
__attribute__((weak)) SolitaireLocationData& SolitaireLocationData::Clear() {
    LevelNumber = 0;
    LevelName.clear();
    PrestartBoosterIds.clear();
    PrestartBoostersInfin.Clear();
    return *this;
}
__attribute__((weak)) SolitaireLocationData& SolitaireLocationData::SetLevelsManager(peaks::LevelsManager* manager) {
    LevelsManager = manager;
    return *this;
}
__attribute__((weak)) SolitaireLocationData& SolitaireLocationData::SetLevel(int32_t level_number) {
    LevelNumber = level_number;
    return *this;
}
__attribute__((weak)) SolitaireLocationData& SolitaireLocationData::SetAdventureCurrency(const CurrencySettings*) {
    return *this;
}
__attribute__((weak)) SolitaireLocationData& SolitaireLocationData::SetFortuneTicketsActive(bool value) {
    IsFortuneWheelActive = value;
    return *this;
}
__attribute__((weak)) SolitaireLocationData& SolitaireLocationData::SetPrestartBoosters(
    const std::vector<PrestartBoosterId>& ids, const engine::OrderedMap<PrestartBoosterId, int64_t>& infins) {
    PrestartBoosterIds = ids;
    PrestartBoostersInfin = infins;
    return *this;
}
} // namespace peaks

namespace peaks {
// UNBUILT: the table's replay boosters, until the table's own lands.
__attribute__((weak)) void SolitaireLocation::ActivatePrestartBooster(
    const std::vector<PrestartBoosterId>& ids, const engine::OrderedMap<PrestartBoosterId, int64_t>& infins) {
    Data.SetPrestartBoosters(ids, infins);
}
} // namespace peaks
