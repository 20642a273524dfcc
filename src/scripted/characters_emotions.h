#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "locations/location_id.h"

namespace peaks {

// UNBUILT: the emotion sets of the story's characters, shared by the tutorials and the dialogues.
// Until they are read, a map needs no pictures of them.
class CharactersEmotions {
public:
    static std::vector<std::string> GetIdsToLoad(LocationId) { return {}; }
    static void Read(std::string_view) {}
};

} // namespace peaks
