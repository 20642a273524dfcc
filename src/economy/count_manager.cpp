/*
 * Holds an amount and its hidden part, firing the change event from the setters but not from Clear
 * or ReadStates.
 */
#include "economy/count_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/dict_utils.h"

namespace peaks {

// Setting the current value again is silent. With 5 owned, Spend(8) arrives here as -3 and throws,
// leaving 5.
void CountManager::SetCount(int32_t value) {
    if (value == count_) return;
    if (value < 0) throw std::invalid_argument(fmt::format("Cant SetCount({})", value));
    count_ = value;
    OnChangeListeners.Invoke();
}

void CountManager::SetHidden(int32_t count) {
    if (count < 0) throw std::invalid_argument(fmt::format("Cant SetHiddenCount({})", count));
    count_hidden_ = count;
    OnChangeListeners.Invoke();
}

void CountManager::RemoveHidden() {
    count_hidden_ = 0;
    OnChangeListeners.Invoke();
}

void CountManager::Clear() {
    count_ = 0;
}

void CountManager::ReadStates(const engine::json::object* data) {
    if (!data) {
        Clear();
        return;
    }
    count_ = DictUtils::ReadInt(*data, "count", 0);
}

engine::json::object CountManager::GetStates() const {
    return {{"count", count_}};
}

} // namespace peaks
