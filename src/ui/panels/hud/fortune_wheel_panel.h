#pragma once

#include <glm/vec3.hpp>

#include "engine/base/event.h"
#include "ui/panels/panel.h"

namespace peaks {

// UNBUILT: the fortune wheel's button on the map, shown only while its challenge runs. Until the
// wheel is in, the challenge never runs, so the panel is never enabled; it only tells the loot
// of a won level where to fly.
class FortuneWheelPanel : public Panel {
public:
    static constexpr const char* PrefabName = "FortuneWheelPanel";

    FortuneWheelPanel() : Panel(PrefabName) { SetHidingAlign(PanelHidingAlign::Left); }

    // Whether its challenge is active now.
    bool IsEnabled() const;
    void Init() {}
    void StartListening() {}
    void StopListening() {}
    void UpdateView() {}
    glm::vec3 GetPosition() const;

    engine::Event<> OnChangeListeners;
};

} // namespace peaks
