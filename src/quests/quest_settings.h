#pragma once

#include <cstdint>

namespace peaks {

class Access;
class Price;

// UNBUILT: one quest's settings as its neighbours read them. Until the quest settings are read
// there are none.
class QuestSettings {
public:
    int32_t Id = 0;
    // The quest's opening condition; null when it has none.
    peaks::Access* Access = nullptr;
    // The first of its prices whose condition holds; null when none does.
    const peaks::Price* Price = nullptr;
};

// The quests' settings by id.
class QuestsManagerSettings {
public:
    // Null for an unknown id.
    const QuestSettings* Find(int32_t) const { return nullptr; }
};

} // namespace peaks
