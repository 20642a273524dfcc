#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "scripted/acts/act.h"
#include "scripted/acts/act_json.h"

namespace peaks {

class AlphaEffect;
class KivTween;
class LocView;
class LocViewAnimModify;
class LocViewEmojiSpeech;
class LocViewSpeech;
class ResLoader;
class ThemedLocation;

// Base of the acts on views of the current map named by View and Views.
class ActView : public Act {
public:
    using Act::Start;

    void Init(ActType type, const ActJson& json) override;
    LocView* FindView() const;
    // View, when given, then Views, in order.
    std::vector<std::string> AllIds() const;

    std::string ViewId;
    std::vector<std::string> ViewsIds;
};

class ActAddToRender : public ActView {
public:
    using Act::Start;
    void Start() override;
};

class ActRemoveFromRender : public ActView {
public:
    using Act::Start;
    void Start() override;
};

// Plays the one-shot animation of a modifiable view.
class ActPlayAnim : public ActView {
public:
    using Act::Start;
    void Start() override;
    void Stop() override;

    engine::Ref<LocViewAnimModify> View;

private:
    void OnClipEnd();
};

enum class ActViewAlphaEffectStyle : int32_t { Appear = 0, Disappear = 1 };

// Fades the views in or out together.
class ActViewAlphaEffect : public ActView {
public:
    using Act::Start;
    static constexpr float Duration = 0.75f;

    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Stop() override;

    ActViewAlphaEffectStyle Style = ActViewAlphaEffectStyle::Disappear;
    engine::Ref<AlphaEffect> Effect;

private:
    void OnFaded();
};

// Loads what the named views need before a scene shows them.
class ActLoad : public Act {
public:
    using Act::Start;

    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Stop() override;

    ActJson Data;
    ResLoader* Loader = nullptr;
    engine::Ref<ThemedLocation> Location;

private:
    void OnLoaded();
};

// Loads the views around a place of the map, given in screen pixels or as a view.
class ActLoadVisibleViews : public Act {
public:
    using Act::Start;

    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Stop() override;

    std::string ViewId;
    glm::vec2 Position{0};
    glm::vec2 CameraOffset{0};
    ResLoader* Loader = nullptr;
    engine::Ref<ThemedLocation> Location;
    glm::vec2 EndPosition{0};

private:
    void OnLoaded();
};

// Shows an emoji speech bubble over a character; it stays until a HideSpeechBubble.
class ActShowSpeechBubble : public Act {
public:
    using Act::Start;
    static constexpr float BaseScale = 1.0f;

    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Stop() override;
    virtual void OnShowComplete();

    std::string CharacterId;
    std::string TextId;
    std::string ViewId;
    glm::vec3 Position{0};
    engine::Ref<LocViewEmojiSpeech> SpeechView;
};

// Shows the bubble for Duration seconds, then hides it.
class ActShowSpeechBubbleWithDuration : public ActShowSpeechBubble {
public:
    ~ActShowSpeechBubbleWithDuration() override;
    void Init(ActType type, const ActJson& json) override;
    void Stop() override;
    void OnShowComplete() override;

    float Duration = 0;
    KivTween* WaitTween = nullptr;

private:
    void OnWaited();
};

class ActHideSpeechBubble : public Act {
public:
    using Act::Start;

    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Stop() override;

    std::string ViewId;
    engine::Ref<LocViewSpeech> SpeechView;
};

} // namespace peaks
