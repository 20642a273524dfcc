/*
 * Keeps an end time on the server clock and hides part of the remaining time from display. Add
 * moves the real end, while AddHidden and RemoveHidden change only what VisibleEnd gives. Changes
 * made through the setters raise the change event.
 */
#include "economy/infin_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/dict_utils.h"
#include "core/game.h"
#include "core/server_time.h"

namespace peaks {
namespace {
int64_t Now() {
    return Game::ServerTime().Now();
}
} // namespace

bool InfinManager::IsActiveVisible() const {
    return Now() < VisibleEnd();
}

int64_t InfinManager::CalcLeftVisible() const {
    return std::max<int64_t>(0, VisibleEnd() - Now());
}

void InfinManager::Add(int64_t secs) {
    // A lapsed window restarts from now: at time 1000, adding 60 to an end of 400 gives 1060, and
    // to an end of 1200 gives 1260.
    SetEndTime(std::max(Now(), EndTime) + secs);
}

void InfinManager::SetEndTime(int64_t value) {
    if (value == EndTime) return;
    EndTime = value;
    OnChangeListeners.Invoke();
}

void InfinManager::AddHidden(int64_t secs) {
    if (HiddenSecs > 0) throw std::logic_error("Infin secs already hidden!");
    HiddenStart = HiddenEnd = Now();
    SetHidden(HiddenSecs + secs);
}

void InfinManager::RemoveHidden(int64_t secs) {
    // Set before SetHidden raises the event, so listeners see the final visible end. With end 1060
    // and 60 seconds hidden at 1000, removal at 1003 gives 1060 - 0 + 3 = 1063, a full 60 left.
    HiddenEnd = Now();
    SetHidden(HiddenSecs - secs);
}

void InfinManager::SetHidden(int64_t secs) {
    if (secs < 0) throw std::invalid_argument(fmt::format("Cant SetHiddenSecs({})", secs));
    HiddenSecs = secs;
    OnChangeListeners.Invoke();
}

void InfinManager::SetTimerVisible(bool value) {
    ShowTimer = value;
    OnChangeListeners.Invoke();
}

void InfinManager::Clear() {
    EndTime = HiddenSecs = HiddenStart = HiddenEnd = 0;
    ShowTimer = true;
}

void InfinManager::ReadStates(const engine::json::object* data) {
    if (!data) {
        EndTime = 0;
        ShowTimer = true;
        return;
    }
    EndTime = DictUtils::ReadLong(*data, "end", 0);
    ShowTimer = DictUtils::ReadBool(*data, "show_timer", false);
}

engine::json::object InfinManager::GetStates() const {
    return {{"end", EndTime}, {"show_timer", ShowTimer}};
}

} // namespace peaks
