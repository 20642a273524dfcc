#pragma once

#include <string>

#include "engine/base/event.h"
#include "ui/buttons/interactive_object.h"

namespace engine {
class Image;
class Text;
class Node;
} // namespace engine

namespace peaks {

class KivButtonEffect;
class KivButtonText;

enum class KivButtonState { Normal = 0, Active = 1, Pressed = 2, Disabled = 3 };

// The standard button: a picture child "Image" that shrinks and glows while pressed and turns
// grey when disabled, an optional caption "Text" whose font follows the state, and the click
// sound. The press animation and the caption are pooled companions taken when the button is
// made and returned when it is destroyed. The play, buy, toggle and HUD buttons derive from it.
class KivButton : public InteractiveObject {
public:
    static constexpr const char* ClickSound = "click_sound";

    float PushedScale = 0.85f;
    float PushedGlow = 0.1f;

    virtual void Clear();
    virtual void Init();
    virtual void SetText(const std::string& text);
    void SoftInit();
    bool Inited() const { return inited_; }

    void SetTextMaterial(const std::string& material_name);
    void SetMaterial(const std::string& material_name);
    void SetNativeSize();
    void SetTexture(const std::string& texture);
    std::string Texture() const;

    KivButtonState State() const { return state_; }
    KivButtonState ChooseState() const;
    engine::Image* GetImage() const { return image_.Peek(); }
    KivButtonText* GetText() const { return text_; }
    KivButtonEffect* GetEffect() const { return effect_; }

    void ResetClick() override;
    void Click() override;
    void UpdateView() override;

    engine::Event<engine::Node*> OnClickListenersWithName;

protected:
    void Awake() override;
    void OnDestroy() override;
    void SetState(KivButtonState state);

private:
    bool inited_ = false;
    KivButtonState state_ = KivButtonState::Normal;
    engine::Ref<engine::Image> image_;
    KivButtonText* text_ = nullptr;
    KivButtonEffect* effect_ = nullptr;
};

} // namespace peaks
