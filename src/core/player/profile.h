#pragma once

#include <string>

#include "engine/base/json.h"

namespace peaks {

// A name and an avatar id, of the player or of a simulated opponent.
class Profile {
public:
    std::string Name;
    std::string Avatar;

    // Missing keys give empty texts.
    void SetState(const engine::json::object& state);
    engine::json::object GetState() const;
    // A fresh "player-" name and the default avatar.
    void SetDefaultProfile();
    void SetProfile(const Profile& other) {
        Name = other.Name;
        Avatar = other.Avatar;
    }
    void SetName(std::string name) { Name = std::move(name); }
    void SetAvatar(std::string avatar) { Avatar = std::move(avatar); }
};

} // namespace peaks
