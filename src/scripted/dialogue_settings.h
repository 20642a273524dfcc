#pragma once

#include <cstdint>

namespace peaks {

// UNBUILT: one dialogue's settings as its neighbours read them; only its number until the
// dialogues are in.
class DialogueSettings {
public:
    int32_t Id = 0;
};

} // namespace peaks
