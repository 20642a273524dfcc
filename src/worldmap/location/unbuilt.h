#pragma once

#include <string>
#include <vector>

namespace peaks::unbuilt::worldmap {

// Until the tutorials, quests and dialogues bring their files, the story maps ask only for the
// ones the catalogue already holds.
std::vector<std::string> Existing(std::vector<std::string> ids);

} // namespace peaks::unbuilt::worldmap
