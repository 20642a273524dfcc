#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/object.h"

namespace peaks {

class AdventureIcon;

// UNBUILT: one adventure of the live events, as far as its neighbours read it. Until the adventures
// are in, none is configured; an adventure made by hand is active only while Active is set.
class Adventure : public engine::Object {
public:
    explicit Adventure(std::string id) : Id(std::move(id)) {}

    virtual bool IsActive() const { return Active; }
    // The adventure asks the game factors to stop raising the difficulty.
    virtual bool WantsToStopProgress() const { return false; }

    // UNBUILT: what the left sidebar reads of an adventure. Until the adventures are in, an
    // adventure shows its icon while active, wants no attention and does nothing when its icon
    // appears or is tapped.
    virtual bool CanShowIcon() const { return IsActive(); }
    virtual void OnIconAppear() {}
    virtual void OnSidebarClick() {}
    virtual bool GetAttentionStatus() const { return false; }

    std::string IconName;
    int64_t EndTime = 0;
    engine::Ref<peaks::AdventureIcon> AdventureIcon;

    const std::string Id;
    bool Active = false;
};

} // namespace peaks
