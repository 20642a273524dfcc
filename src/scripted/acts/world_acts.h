#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

#include "engine/base/object.h"
#include "scripted/acts/act.h"

namespace peaks {

class ChapterPopup;
class KivTween;
class MouseLocker;
class ThemedLocation;

enum class ActMoveToStyle : int32_t { Auto = 0, Camera = 1, LoadScreen = 2, ChapterPopup = 3, Fast = 4 };

// Takes the map's camera to a place: a glide when it is near, or, when it is far, a jump hidden
// behind the chapter popup while the views there load.
class ActMoveTo : public Act {
public:
    using Act::Start;

    static constexpr float DistanceMax = 12.0f;
    static constexpr float DistanceMin = 0.05f;
    static constexpr float WaitPanelsDuration = 0.2f;
    static constexpr float WaitLoadDuration = 1.0f;
    static constexpr float WaitPlaceholderDuration = 0.3f;
    static constexpr float DefaultMovingDuration = 1.0f;

    ActMoveTo();
    ~ActMoveTo() override;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Stop() override;

    virtual void ReadJsonValue(const std::string& value);
    virtual void ShowPlaceholder();
    float MovingDuration() const { return TimeScale; }

    std::string ViewId;
    glm::vec2 Position{0};
    glm::vec2 CameraOffset{0};
    float CameraZoom = 0;
    ActMoveToStyle Style = ActMoveToStyle::Auto;
    engine::Ref<ThemedLocation> Location;
    glm::vec2 EndPosition{0};
    KivTween* Tween = nullptr;
    KivTween* Timer = nullptr;
    engine::Ref<peaks::ChapterPopup> ChapterPopup;
    int32_t ChapterId = 0;
    std::unique_ptr<MouseLocker> Mouse;

protected:
    void OnPlaceholderShown();

private:
    void Glide(float duration);
    void OnCameraMoved();
    void CheckLoaded();
    void ClosePlaceholder();
};

// A jump behind the chapter popup's text form; Value is the text id.
class ActMoveToWithText : public ActMoveTo {
public:
    void ReadJsonValue(const std::string& value) override;
    void ShowPlaceholder() override;

    std::string TextId;
};

class ActRedraw : public Act {
public:
    using Act::Start;
    void Start() override;
};

class ActRedrawFast : public Act {
public:
    using Act::Start;
    void Start() override;
};

// Redraws the map with the appear and disappear effects of what changed, and waits for them.
class ActRedrawWithEffects : public Act {
public:
    using Act::Start;
    void Start() override;
    void Stop() override;

private:
    engine::Ref<ThemedLocation> location_;
};

class ActMapInputLock : public Act {
public:
    using Act::Start;
    void Start() override;
};

class ActMapInputUnlock : public Act {
public:
    using Act::Start;
    void Start() override;
};

class ActSetCharacterHardDisenabled : public Act {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;

    std::string CharacterId;
    bool Value = true;
};

} // namespace peaks
