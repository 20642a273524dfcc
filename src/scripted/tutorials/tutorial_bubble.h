#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "scripted/tutorials/tutorial_presenter.h"

namespace engine {
class Node;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace peaks {
class KivTween;
}

namespace peaks::tutorials {

class BubbleModel {
public:
    float X = 0.0f;
    float Y = 0.0f;
    std::string Text;
    BubbleDirection Direction = BubbleDirection::Left;
};

// The bubble's objects: a corner pointing at the speaker, a sliced body sized to the text and
// the text itself.
class BubbleView : public ITransparent {
public:
    static constexpr float LineSafeMargin = 0.05f;
    static constexpr float BubbleMinWidth = 2.0f;
    static constexpr float BubbleMaxWidth = 7.3f;
    // Long one-line texts are set in a box this many times as wide as high.
    static constexpr float BubbleRatio = 4.0f;
    static constexpr const char* CornerChild = "SpeechCorner";
    static constexpr const char* ViewChild = "View";

    void Init(engine::Node* parent, BubbleDirection direction);
    void RenderText(const std::string& text);
    void SetActive(bool state);
    bool IsActive() const;
    void Kill();
    void SetTransparency(float transparency) override;
    float GetTransparency() const override;

    engine::Node* GameObject() const { return object_.Peek(); }

    float CustomMaxWidth = 0.0f;
    engine::Ref<engine::SpriteRenderer> BubbleSprite;
    engine::Ref<engine::SpriteRenderer> CornerSprite;
    engine::Ref<engine::WorldText> TmpText;
    std::string TemplateName;
    BubbleDirection Direction = BubbleDirection::Left;

private:
    engine::Ref<engine::Node> object_;
    glm::vec3 body_start_{0.0f};
};

// One speaker's bubble: filled with a localised text and popped in and out.
class BubblePresenter : public engine::Object {
public:
    static constexpr float ShowDuration = 0.35f;
    static constexpr float HideDuration = 0.25f;
    using Done = engine::Callback<void()>;

    ~BubblePresenter() override;
    void Init(engine::Node* parent, BubbleDirection direction);
    void Set(const TutorialBubbleSettings& bubble_data);
    void SetPosition(glm::vec2 pos);
    void SetText();
    // A new request replaces a running one, whose completion is dropped.
    void SetActive(bool state, Done on_complete);
    void SetActiveFast(bool state);
    bool IsActive() const;
    BubbleDirection Direction() const { return BubbleModel ? BubbleModel->Direction : BubbleDirection::Left; }
    void Kill();

    TutorialBubbleSettings BubbleData;
    std::unique_ptr<tutorials::BubbleView> BubbleView;
    std::unique_ptr<tutorials::BubbleModel> BubbleModel;
    KivTween* Tween = nullptr;

private:
    void OnHidden();
    Done on_hidden_;
};

} // namespace peaks::tutorials
