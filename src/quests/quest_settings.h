#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "locations/location_id.h"

namespace peaks {

class Access;
class Price;

// UNBUILT: one quest's settings as its neighbours read them. Until the quest settings are read
// there are none.
class QuestSettings {
public:
    int32_t Id = 0;
    // The key of its title; also the name of its map icon and of the view that places the icon.
    std::string Name;
    // The sprite of its picture.
    std::string Icon;
    // Where the camera looks while it is the active quest, where its icon stands and the zoom
    // its icon's tap asks for (0 or less: the map's base zoom).
    glm::vec2 CameraPosition{0};
    glm::vec2 IconPosition{0};
    float CameraZoom = 0;
    // The quest's opening condition; null when it has none.
    peaks::Access* Access = nullptr;
    // The first of its prices whose condition holds; null when none does.
    const peaks::Price* Price = nullptr;
    // UNBUILT: the price is chosen once the quest settings are read; until then, the one set.
    const peaks::Price* GetPrice() const { return Price; }
};

// One story map's quests, in file order.
class QuestsLocationSettings {
public:
    peaks::LocationId LocationId = peaks::LocationId::None;
    std::vector<QuestSettings> Quests;
};

// The quests' settings by id.
class QuestsManagerSettings {
public:
    // Null for an unknown id.
    const QuestSettings* Find(int32_t) const { return nullptr; }
    // UNBUILT: the map's quests; null until the quest settings are read.
    const QuestsLocationSettings* FindLocation(LocationId) const { return nullptr; }
};

} // namespace peaks
