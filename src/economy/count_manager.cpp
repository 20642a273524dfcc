#include "economy/count_manager.h"

#include "core/dict_utils.h"

namespace peaks {

void CountManager::SetCount(int32_t count) {
    if (count == count_) return;
    count_ = count;
    OnChangeListeners.Invoke();
}

engine::json::object CountManager::GetStates() const {
    return {{"count", count_}};
}

void CountManager::ReadStates(const engine::json::object* states) {
    count_ = states ? DictUtils::ReadInt(*states, "count", 0) : 0;
}

} // namespace peaks
