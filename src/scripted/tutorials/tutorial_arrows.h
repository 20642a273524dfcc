#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

#include "engine/base/object.h"
#include "scripted/tutorials/tutorial_presenter.h"

namespace engine {
class Node;
class SpriteRenderer;
class VectorClip;
} // namespace engine

namespace peaks {
class KivTween;
struct TutorialArrowSettings;
} // namespace peaks

namespace peaks::tutorials {

class AreaPresenter;

class ArrowModel {
public:
    AreaPresenter* Area = nullptr;
    ArrowDirection Direction = ArrowDirection::Down;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
};

// An arrow that points at its area's object and bobs along its direction. The template's arrow
// points down; the view turns it.
class Arrow : public engine::Object, public ITransparent {
public:
    // Half the bob, in world units; a tenth of that for interface objects under a perspective
    // interface camera.
    static constexpr float BobRatio = 0.1f;
    static constexpr float BobRatioPerspectiveCanvas = 0.01f;
    static constexpr float BobDuration = 0.5f;

    ~Arrow() override;
    void SetTransparency(float) override {}
    float GetTransparency() const override { return DefaultTransparency; }
    virtual void Kill();
    virtual void Init(engine::Node* parent);

    void SetParent(engine::Node* parent);
    // Throws std::invalid_argument for a direction other than up, down, left or right.
    void SetPositionAndDirection(float x, float y, ArrowDirection dir);
    void SetLocalScale(const glm::vec3& scale);
    void StartAnim(float ratio);
    void StopAnim();

    engine::Node* GameObject() const { return object_.Peek(); }

    engine::SpriteRenderer* Renderer = nullptr;
    std::string TemplateName;
    float DefaultTransparency = 1.0f;
    ArrowDirection Direction = ArrowDirection::Down;
    KivTween* Tween = nullptr;
    glm::vec3 Position{0.0f};

protected:
    engine::Ref<engine::Node> object_;

private:
    void SetPositionAnim(float value);
};

class ArrowView : public Arrow {
public:
    static constexpr const char* Template = "Arrow";
    void Init(engine::Node* parent) override;
    void SetTransparency(float transparency) override;

    engine::Ref<engine::SpriteRenderer> Clip;
};

class DoubleArrowView : public Arrow {
public:
    static constexpr const char* Template = "DoubleArrows";
    static constexpr const char* ClipName = "tutorial_double_arrow";
    void Init(engine::Node* parent) override;
    void Kill() override;
    void SetTransparency(float transparency) override;

    engine::Ref<engine::VectorClip> FirstArrowClip;
    engine::Ref<engine::VectorClip> SecondArrowClip;
};

class ArrowPresenter {
public:
    ~ArrowPresenter();
    void Init(ArrowType arrow_type, engine::Node* parent);
    void Set(const TutorialArrowSettings& arrow, AreaPresenter* area);
    void Scale(float x, float y);
    void Kill();
    // Places the arrow at its area's object again, when the object moved since it was placed;
    // an arrow that no longer stands on its object (the overlay is hiding) stays.
    void Follow();

    std::unique_ptr<Arrow> View;
    std::unique_ptr<tutorials::ArrowModel> ArrowModel;

private:
    void Reposition(bool restart_bob = true);
    glm::mat4 placed_at_{0.0f};
};

} // namespace peaks::tutorials
