#pragma once

#include <string>
#include <vector>

namespace peaks {

// UNBUILT: what the map locations call in the sales before those are in.
// Each line names the real call it stands for; once that body is in, the line becomes the call
// and this file goes away.
namespace unbuilt::worldmap {

// The sales triggers, remembered for the tests.
struct Calls {
    std::vector<int> sales_triggers;
};
Calls& calls();

} // namespace unbuilt::worldmap
} // namespace peaks

namespace peaks::unbuilt::worldmap {

// Until the tutorials, quests and dialogues bring their files, the story maps ask only for the
// ones the catalogue already holds.
std::vector<std::string> Existing(std::vector<std::string> ids);

} // namespace peaks::unbuilt::worldmap
