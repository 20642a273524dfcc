#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/object.h"
#include "ui/panels/hud/sidebar_panel.h"

namespace peaks {

class Adventure;
class PulseEffect;

// UNBUILT: an adventure's icon on the left sidebar. Until the adventures' own icons are in, it is
// a plain timed icon with the adventure's picture and its time left.
class AdventureIcon : public SidebarIconWithTimer {
public:
    using SidebarIconWithTimer::SidebarIconWithTimer;
    ~AdventureIcon() override;

    // Where the adventure's loot flies.
    glm::vec3 GetWorldPosition() const;
    void PlayPulse();

    engine::Ref<peaks::Adventure> Adventure;

private:
    std::unique_ptr<PulseEffect> pulse_;
};

// UNBUILT: makes the icon kind of each adventure; until their kinds are in, every adventure gets
// the plain adventure icon.
class AdventureIconsFactory {
public:
    static AdventureIcon* Create(const std::string& adventure_id, const std::string& id, int64_t duration,
                                 SidebarIcon::Action on_appear, SidebarIcon::Action on_timer_complete);
};

} // namespace peaks
