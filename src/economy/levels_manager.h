#pragma once

#include <cstdint>
#include <string_view>

#include "core/dict_utils.h"
#include "core/state/kept_state.h"

namespace peaks {

// UNBUILT: the level progress of a road; the settings are read and not used yet. The stored
// dictionary passes through the saved game unchanged, "num_completed" read from it.
class LevelsManager : public KeptState {
public:
    struct LevelsSettings {
        void Init(std::string_view) {}
        int32_t NumTotal = 0;
    };
    LevelsSettings Settings;

    int32_t NumCompleted() const { return num_completed_; }
    void SetNumCompleted(int32_t count) {
        num_completed_ = count;
        states_["num_completed"] = count;
        OnChangeListeners.Invoke();
    }
    int32_t GetCurrLevelNumber() const { return num_completed_ + 1; }
    void ReadStates(const engine::json::object* states) {
        KeptState::ReadStates(states);
        num_completed_ = states ? DictUtils::ReadInt(*states, "num_completed", 0) : 0;
    }
    engine::json::object GetStates() const {
        auto states = states_;
        states["num_completed"] = num_completed_;
        return states;
    }

private:
    int32_t num_completed_ = 0;
};

} // namespace peaks
