#pragma once

#include <cstdint>
#include <string_view>

#include "core/state/kept_state.h"
#include "economy/prestart_booster_id.h"

namespace peaks {

// UNBUILT: the prestart boosters; their states pass through the saved game unchanged.
class PrestartBoostersManager : public engine::Object {
public:
    void ReadSettings(std::string_view) {}
    engine::json::object GetStates() const { return states_; }
    void ReadStates(const engine::json::object* states) { states_ = states ? *states : engine::json::object{}; }
    // Passes the booster that changed.
    engine::Event<PrestartBoosterId> OnChangeListeners;

private:
    engine::json::object states_;
};

} // namespace peaks
