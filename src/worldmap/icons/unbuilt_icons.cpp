/*
 * Answers with fixed neutral values: no icon position, zero completed quests, no active dialogue.
 */
#include "worldmap/icons/unbuilt_icons.h"

namespace peaks::unbuilt::worldmap {

std::optional<glm::vec2> FirstQuestIconPosition(LocationId) {
    return std::nullopt;
}

int NumCompletedQuests(LocationId) {
    return 0;
}

bool DialogueActive() {
    return false;
}

} // namespace peaks::unbuilt::worldmap
