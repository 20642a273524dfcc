#pragma once

#include <memory>

#include "engine/base/json.h"

namespace peaks {

class Reward;

// The gift of a new player: the reward of the game settings' "NewPlayer" record, or none when
// its item list is empty.
class NewPlayerSettings {
public:
    NewPlayerSettings();
    ~NewPlayerSettings();
    // The record {"Reward": {"Items": [...]}}.
    void Init(const engine::json::value& json);
    const peaks::Reward* Reward() const { return reward_.get(); }

private:
    std::unique_ptr<peaks::Reward> reward_;
};

} // namespace peaks
