#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"

namespace peaks {

// A counted amount behind the coins, gems and lives, stored as {"count": n}, with a change event.
// UNBUILT: the hidden part (amounts granted while a reward flies) comes with the economy.
class CountManager : public engine::Object {
public:
    int32_t Count() const { return count_; }
    void Add(int32_t amount) { SetCount(count_ + amount); }
    void SetCount(int32_t count);
    engine::json::object GetStates() const;
    // Null clears to the defaults.
    void ReadStates(const engine::json::object* states);
    engine::Event<> OnChangeListeners;

private:
    int32_t count_ = 0;
};

} // namespace peaks
