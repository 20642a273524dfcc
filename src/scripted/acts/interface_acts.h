#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/object.h"
#include "locations/location_id.h"
#include "scripted/acts/act.h"

namespace peaks {

class MouseLocker;
class MultLocation;
class PanelsList;
class ThemedLocation;

class ActOpenPhotoPopup : public Act {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;

    int32_t Id = 0;
};

class ActOpenDiaryPopup : public Act {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;

    int32_t Id = 0;
};

// The chapter popup that shows a chapter's title and goes again by itself.
class ActOpenChapterCompletePopup : public Act {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;

    int32_t ChapterId = 0;
};

class ActOpenInfographicPopup : public Act {
public:
    using Act::Start;
    void Start() override;
};

// Puts up the chapter popup as a loading screen; it stays until a CloseLoadScreenPopup.
class ActOpenLoadScreenPopup : public Act {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;

    int32_t ChapterId = 0;
};

class ActCloseLoadScreenPopup : public Act {
public:
    using Act::Start;
    void Start() override;
};

class ActShowPanels : public Act {
public:
    using Act::Start;
    void Start() override;
};

class ActShowPanelsUnderPopups : public Act {
public:
    using Act::Start;
    void Start() override;
};

// Slides the map's panels out and waits until they are gone.
class ActHidePanels : public Act {
public:
    using Act::Start;
    void Start() override;
    void Stop() override;

    engine::Ref<PanelsList> Panels;

private:
    void OnPanelsHidden();
};

// Switches to another location; a skip before it ran lands there instead of on the map.
class ActGoto : public Act {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Cancel() override;

    peaks::LocationId LocationId = peaks::LocationId::None;
};

// Plays a cartoon and comes back to the map, through the dummy location when asked.
class ActShowMult : public Act {
public:
    using Act::Start;
    static constexpr int32_t IntroMultId = 1;

    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Stop() override;

    int32_t Id = IntroMultId;
    bool WithDummy = false;
    engine::Ref<MultLocation> Mult;
    engine::Ref<peaks::ThemedLocation> ThemedLocation;

    // Cartoon acts under way; the map reads it while it starts.
    inline static int CountActive = 0;
    static bool Active() { return CountActive > 0; }

private:
    void OnMultComplete();
    void OnLocationStart();
    void Unsubscribe();
};

class ActShowMapIcons : public Act {
public:
    using Act::Start;
    void Start() override;
};

class ActHideMapIcons : public Act {
public:
    using Act::Start;
    void Start() override;
};

// Locks the mouse through a locker shared by name among all mouse-lock acts.
class ActMouseLock : public Act {
public:
    using Act::Start;
    static constexpr const char* DefaultLockerName = "ActMouseLock";

    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    virtual void Execute();

    std::string MouseLockerName = DefaultLockerName;
    static std::map<std::string, std::unique_ptr<MouseLocker>>& MouseLockers();

protected:
    MouseLocker& Locker();
};

class ActMouseUnlock : public ActMouseLock {
public:
    void Execute() override;
};

class ActOpenSkipPanel : public Act {
public:
    using Act::Start;
    void Start() override;
};

class ActCloseSkipPanel : public Act {
public:
    using Act::Start;
    void Start() override;
};

class ActOpenAppRatingPopup : public Act {
public:
    using Act::Start;
    void Start() override;
};

} // namespace peaks
