// UNBUILT: the level popups' entry points until their views are in; each opening is logged and
// the flow goes on as if the player had taken the plain way out.
#include "engine/base/log.h"
#include "popups/level/level_exit_popup.h"
#include "popups/level/level_lose_popup.h"
#include "popups/level/level_start_popup.h"
#include "popups/level/level_win_popup.h"

namespace peaks {

void LevelStartPopup::TryOpenCurrentLevel() {
    engine::log::Info("LevelStartPopup: not in the game yet");
}
void LevelStartPopup::TryOpen(int32_t level_number, int32_t, peaks::LevelsManager*) {
    engine::log::Info("LevelStartPopup: level {} is not offered yet", level_number);
}
LevelStartPopup* LevelStartPopup::Open(int32_t level_number, int32_t, peaks::LevelsManager*) {
    engine::log::Info("LevelStartPopup: level {} is not offered yet", level_number);
    return nullptr;
}
LevelStartPopup* LevelStartPopup::OpenGoldCards(int32_t level_number, int32_t, const std::vector<std::string>&,
                                                peaks::LevelsManager*) {
    engine::log::Info("LevelStartPopup: level {} is not offered yet", level_number);
    return nullptr;
}
PrestartBoostersHelpPopup* PrestartBoostersHelpPopup::Open() {
    return nullptr;
}
LevelExitPopup* LevelExitPopup::Open(int32_t, const std::vector<std::unique_ptr<Task>>&, Action, Action on_exit,
                                     peaks::LevelsManager*) {
    if (on_exit) on_exit();
    return nullptr;
}
LevelPreLosePopup* LevelPreLosePopup::Open(int32_t, const engine::OrderedMap<CurrencyType, int32_t>&, bool, Action,
                                           Action on_exit, peaks::LevelsManager*) {
    if (on_exit) on_exit();
    return nullptr;
}
LevelPreLosePopup* LevelPreLosePopup::OpenDefault(Action, Action on_exit) {
    if (on_exit) on_exit();
    return nullptr;
}
LevelLosePopup* LevelLosePopup::Open(const std::vector<std::unique_ptr<Task>>&, Action, Action on_lose,
                                     peaks::LevelsManager*) {
    if (on_lose) on_lose();
    return nullptr;
}
LevelWinPopup* LevelWinPopup::Open(std::shared_ptr<peaks::Reward>, Action callback, peaks::LevelsManager*) {
    if (callback) callback();
    return nullptr;
}

} // namespace peaks
