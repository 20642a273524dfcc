/*
 * Hands out names and avatars and holds the list of names already given in this run. Both name
 * makers draw at random, test the draw against that list and add the winner to it before
 * returning, so the next call cannot repeat it. Profile's own members sit here too, since its
 * default name comes from the same manager.
 */
#include "core/player/profiles_manager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"

namespace peaks {
namespace {
constexpr const char* kCommonNamePrefix = "player-";
constexpr const char* kUniqueNamePrefix = "player_name_";
constexpr int32_t kRandomAttempts = 64;
} // namespace

// A value that is no string counts as missing. The loaded name is not entered in the used names,
// so the no-repeat rule covers handed-out names alone.
void Profile::SetState(const engine::json::object& state) {
    auto text = [&state](const char* key) {
        const auto* value = state.if_contains(key);
        return value && value->is_string() ? std::string(value->as_string()) : std::string();
    };
    Name = text("Name");
    Avatar = text("Avatar");
}

engine::json::object Profile::GetState() const {
    return {{"Name", Name}, {"Avatar", Avatar}};
}

void Profile::SetDefaultProfile() {
    Name = Game::Profiles().GetCommonName();
    Avatar = ProfilesManager::GetDefaultAvatar();
}

bool ProfilesManager::Used(const std::string& name) const {
    return std::find(used_names_.begin(), used_names_.end(), name) != used_names_.end();
}

std::string ProfilesManager::GetCommonName() {
    auto& random = engine::Services::Random();
    std::string name;
    do {
        name = kCommonNamePrefix + std::to_string(random.Range(0, std::numeric_limits<int32_t>::max()));
    } while (Used(name));
    used_names_.push_back(name);
    return name;
}

std::string ProfilesManager::GetUniqueBotName() {
    // The number becomes a text key, and the text found is what Used compares, so two numbers with
    // equal texts count as one name.
    auto name_of = [](int32_t number) { return Game::Texts().Get(kUniqueNamePrefix + std::to_string(number)); };
    auto& random = engine::Services::Random();
    // Random draws first; once they keep hitting taken names, the first free one in order.
    for (int32_t attempt = 0; attempt < kRandomAttempts; ++attempt) {
        std::string name = name_of(random.Range(1, UniqueNamesCount));
        if (!Used(name)) {
            used_names_.push_back(name);
            return name;
        }
    }
    for (int32_t number = 1; number < UniqueNamesCount; ++number) {
        std::string name = name_of(number);
        if (!Used(name)) {
            used_names_.push_back(name);
            return name;
        }
    }
    // Every numbered name is taken this run: an opponent gets a common name.
    return GetCommonName();
}

std::string ProfilesManager::GetBotName(bool& is_unique) {
    // About one draw in five asks for a unique name.
    is_unique = engine::Services::Random().Range(0.0f, 1.0f) < UniqueNameProbability;
    return is_unique ? GetUniqueBotName() : GetCommonName();
}

Profile ProfilesManager::GetRandomBotProfile() {
    Profile profile;
    bool unique = false;
    profile.Name = GetBotName(unique);
    // A face needs both draws: 0.2 for the unique name times 0.9 here, so about 18 in 100
    // opponents get one and the rest show avatar 0.
    const bool own_face = engine::Services::Random().Range(0.0f, 1.0f) > UniqueToUniqueProbability;
    profile.Avatar = own_face && unique ? GetAvatar() : GetDefaultAvatar();
    return profile;
}

std::string ProfilesManager::GetAvatar() {
    // The upper bound is exclusive, so this draws 1 to 10 and leaves 0 to the default avatar.
    return GetAvatar(engine::Services::Random().Range(1, AvatarsCount + 1));
}

int32_t ProfilesManager::GetAvatarIndex(const std::string& avatar) {
    std::string_view number(avatar);
    // The prefix is optional: "icon_avatar_7" and "7" both give 7.
    if (number.starts_with(AvatarNameMask)) number.remove_prefix(std::char_traits<char>::length(AvatarNameMask));
    int32_t index = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    // from_chars stops at the first character it cannot use, so "7a" would pass as 7 without the
    // end test; a number past 32 bits fails through the error code.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
        throw std::invalid_argument("Input string was not in a correct format: " + avatar);
    }
    return index;
}

std::vector<std::string> ProfilesManager::GetAvatarsIds() {
    std::vector<std::string> ids;
    for (int32_t i = 0; i <= AvatarsCount; ++i) ids.push_back(GetAvatar(i));
    return ids;
}

} // namespace peaks
