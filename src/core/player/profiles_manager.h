#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/player/profile.h"
#include "engine/base/object.h"

namespace peaks {

// Makes names and avatars: the default name of a new player, and names and faces for the
// tournament's simulated opponents. No name is handed out twice in one run.
class ProfilesManager : public engine::Object {
public:
    static constexpr const char* BotsNamesFile = "bots_names_texts";
    static constexpr int32_t AvatarsCount = 10;
    static constexpr const char* AvatarNameMask = "icon_avatar_";
    // The upper bound of the draw: unique names are numbered 1 to 440.
    static constexpr int32_t UniqueNamesCount = 441;
    static constexpr float UniqueNameProbability = 0.2f;
    static constexpr float UniqueToUniqueProbability = 0.1f;

    std::string GetCommonName();
    // Falls back to a common name once every unique name has been handed out this run.
    std::string GetUniqueBotName();
    std::string GetBotName(bool& is_unique);
    Profile GetRandomBotProfile();

    static std::string GetAvatar(int32_t index) { return AvatarNameMask + std::to_string(index); }
    std::string GetAvatar();
    static std::string GetDefaultAvatar() { return GetAvatar(0); }
    static int32_t GetAvatarsCount() { return AvatarsCount; }
    // The number of an avatar id; std::invalid_argument for any other text.
    static int32_t GetAvatarIndex(const std::string& avatar);
    // "icon_avatar_0" to "icon_avatar_10".
    static std::vector<std::string> GetAvatarsIds();

    const std::vector<std::string>& UsedNames() const { return used_names_; }

private:
    bool Used(const std::string& name) const;
    std::vector<std::string> used_names_;
};

} // namespace peaks
