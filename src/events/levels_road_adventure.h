#pragma once

#include <cstdint>
#include <memory>

#include "economy/levels_manager.h"
#include "events/adventure.h"

namespace peaks {

// UNBUILT: the levels-road adventure: a road of levels of its own, beside the main road. Until
// it is in, none is registered; its levels manager holds no settings.
class LevelsRoadAdventure : public Adventure {
public:
    static constexpr const char* kId = "LevelsRoad";

    LevelsRoadAdventure() : Adventure(kId), LevelsManager(std::make_unique<peaks::LevelsManager>()) {}

    int32_t NumLevelsCompleted() const { return LevelsManager->NumCompleted(); }

    // The road's own progress, separate from the main road's.
    const std::unique_ptr<peaks::LevelsManager> LevelsManager;
};

} // namespace peaks
