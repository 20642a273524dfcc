/*
 * Turns the settings record into an owned reward, giving Reward::TryCreate null when the record is
 * no object or lacks "Reward".
 */
#include "core/player/new_player_settings.h"

#include "economy/reward.h"

namespace peaks {

NewPlayerSettings::NewPlayerSettings() = default;
// Defined here, where Reward is a complete type, because the unique_ptr must be able to delete it.
NewPlayerSettings::~NewPlayerSettings() = default;

void NewPlayerSettings::Init(const engine::json::value& json) {
    const engine::json::value* reward = json.is_object() ? json.as_object().if_contains("Reward") : nullptr;
    reward_ = Reward::TryCreate(reward);
}

} // namespace peaks
