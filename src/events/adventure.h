#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/object.h"

namespace peaks {

class AdventureIcon;

// UNBUILT: one adventure of the live events, as far as its neighbours read it. Until the adventures
// are in, none is configured; an adventure made by hand is active only while Active is set, and
// its times and counts are whatever was set on it.
class Adventure : public engine::Object {
public:
    explicit Adventure(std::string id) : Id(std::move(id)) {}

    virtual bool IsActive() const { return Active; }
    // The player's place; 0 for adventures without ranking.
    virtual int32_t GetPlace() const { return 0; }
    virtual int32_t GetLevelsTotal() const { return -1; }
    // The adventure asks the game factors to stop raising the difficulty.
    virtual bool WantsToStopProgress() const { return false; }

    int64_t GetRemainingTime(int64_t now) const { return StartTime + Duration - now; }

    // UNBUILT: what the left sidebar reads of an adventure. Until the adventures are in, an
    // adventure shows its icon while active, wants no attention and does nothing when its icon
    // appears or is tapped.
    virtual bool CanShowIcon() const { return IsActive(); }
    virtual void OnIconAppear() {}
    virtual void OnSidebarClick() {}
    virtual bool GetAttentionStatus() const { return false; }

    std::string IconName;
    // When the run ends; its start plus its duration.
    int64_t EndTime = 0;
    engine::Ref<peaks::AdventureIcon> AdventureIcon;

    const std::string Id;
    bool Active = false;
    // Starts over the player's life.
    int64_t StartNumber = 0;
    // The last start; 0 when never started.
    int64_t StartTime = 0;
    // When the last run was stopped; 0 while it runs or never ran.
    int64_t FinishTime = 0;
    // Seconds a run lasts.
    int64_t Duration = 0;
};

} // namespace peaks
