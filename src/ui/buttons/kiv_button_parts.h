#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/render/material.h"
#include "ui/buttons/kiv_button.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivTween;

// The press and grayscale look of a button's picture: the picture shrinks and brightens while
// held and springs back when let go, and every button gets its own copy of the grayscale
// material so that one held or disabled button never changes another. Pooled.
class KivButtonEffect : public engine::Object {
public:
    static constexpr float DurationIn = 0.05f;
    static constexpr float DurationOut = 0.15f;

    static KivButtonEffect* Create();
    ~KivButtonEffect() override;
    void Init(engine::Image* image, float scale, float glow);
    void Kill();
    void GoIn();
    void GoOut();
    void SetScale(float scale);
    void SetGlowing(float value);
    void SetGrayscale(float value);
    void SetMaterial(const std::string& material_name);
    void UpdateMaterial();

    float Scale() const { return scale_; }
    float Glowing() const { return glowing_; }
    float Grayscale() const { return grayscale_; }
    const engine::MaterialPtr& Material() const { return material_; }
    static size_t PoolSize();

private:
    engine::Ref<engine::Node> transform_;
    engine::Ref<engine::Image> image_;
    engine::MaterialPtr material_;
    KivTween* tween_ = nullptr;
    float scale_ = 1.0f;
    float glowing_ = 0.0f;
    float scale_in_ = 1.0f;
    float glow_in_ = 0.0f;
    float grayscale_ = 0.0f;
};

// A button's caption: keeps the label's own font material for the enabled states and shows
// the disabled font while the button is disabled. Pooled.
class KivButtonText : public engine::Object {
public:
    static KivButtonText* TryCreate(engine::Node* transform);
    void Init(engine::Text* label);
    void Kill();
    void SetState(KivButtonState state);
    void SetText(const std::string& text);
    void SetMaterial(const std::string& material_name);
    void UpdateMaterial();

    engine::Text* TextField() const { return text_field_.Peek(); }
    KivButtonState State() const { return state_; }
    static size_t PoolSize();

private:
    KivButtonState state_ = KivButtonState::Normal;
    engine::Ref<engine::Text> text_field_;
    bool has_label_ = false;
    engine::MaterialPtr material_normal_;
};

} // namespace peaks
