#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

#include "locations/location_id.h"

namespace engine {
class Node;
}

namespace peaks {

class MapIcon;
class MapIconsViewDataCollection;
class ThemedLocation;

// UNBUILT: what the map icons ask of the quests and the dialogues before those are in. Each line
// names the real call it stands for.
namespace unbuilt::worldmap {

// QuestIconsCollection with QuestMapIcon: one icon per started, not completed quest of the map.
// Until quests can be started there is none.
class QuestIconsCollection {
public:
    void CreateOrFreeIcons(ThemedLocation&, engine::Node*, MapIconsViewDataCollection&) {}
    std::vector<MapIcon*> GetAll() const { return {}; }
};

// QuestsManagerSettings.FindLocation(id).Quests[0].IconPosition; none without quests settings.
std::optional<glm::vec2> FirstQuestIconPosition(LocationId id);
// QuestsManager.GetNumCompletedQuest(id).
int NumCompletedQuests(LocationId id);
// DialoguesManager.IsActive.
bool DialogueActive();

} // namespace unbuilt::worldmap
} // namespace peaks
