#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

class LevelsRoadAdventure;

// UNBUILT: the levels road's own map. Until it is in, the road adventure keeps one itself; it
// remembers its adventure and the chest marked to pulse, and its preload never completes, so the
// road cannot be entered.
class LevelsRoadLocation : public engine::Object {
public:
    void PreLoad(engine::Callback<void()> on_complete) { (void)on_complete; }
    void SetPulseEffect(const std::string& level_marker) { PulseMarker = level_marker; }

    engine::Ref<LevelsRoadAdventure> Adventure;
    std::string PulseMarker;
};

} // namespace peaks
