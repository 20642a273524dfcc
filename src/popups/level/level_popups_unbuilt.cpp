// UNBUILT: the level popups' entry points until their views are in; each opening is logged and
// the flow goes on as if the player had taken the plain way out.
#include "economy/prestart_booster_id.h"
#include "engine/base/log.h"
#include "locations/solitaire_location.h"
#include "popups/level/level_win_popup.h"

namespace peaks {

LevelWinPopup* LevelWinPopup::Open(std::shared_ptr<peaks::Reward>, Action callback, peaks::LevelsManager*) {
    if (callback) callback();
    return nullptr;
}

} // namespace peaks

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
