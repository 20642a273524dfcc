/*
 * Builds the standard button out of its node's children and turns pointer flags into looks.
 * InteractiveObject's setters call UpdateView, which picks one state from the flags and passes it
 * to SetState; that drives the pooled effect and the optional caption. Setup happens once, on
 * Awake or earlier through SoftInit if a setter is called first. Clear gives both pooled parts
 * back and makes the button ready for a new setup.
 */
#include "ui/buttons/kiv_button.h"

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "ui/buttons/kiv_button_parts.h"
#include "ui/ui_resources.h"

namespace peaks {

void KivButton::Awake() {
    ui_res::ReplaceImages(GetNode());
    SoftInit();
}

void KivButton::OnDestroy() {
    if (inited_) Clear();
    InteractiveObject::OnDestroy();
}

// The inited_ guard makes early use harmless: when SetText runs before Awake, setup happens there
// and Awake's own call does nothing more.
void KivButton::SoftInit() {
    if (!inited_) Init();
}

void KivButton::Init() {
    try {
        // Raised before the work, so a setup that threw is not tried again by the next setter;
        // effect_ is then still null, which is why its users test it.
        inited_ = true;
        state_ = KivButtonState::Normal;
        engine::Node* image_node = nullptr;
        for (size_t i = 0; i < GetNode()->ChildCount(); ++i) {
            // Only direct children are searched, and the first one with this name wins.
            if (GetNode()->Child(i)->Name() == "Image") {
                image_node = GetNode()->Child(i);
                break;
            }
        }
        image_ = image_node ? image_node->GetComponent<engine::Image>() : nullptr;
        if (!image_) throw std::runtime_error("no \"Image\" child with an image");
        text_ = KivButtonText::TryCreate(GetNode());
        effect_ = KivButtonEffect::Create();
        effect_->Init(image_.Get(), PushedScale, PushedGlow);
    } catch (const std::exception& e) {
        engine::log::Error("Error at btn {}: {}", GetNode()->Name(), e.what());
        throw;
    }
}

// Kill puts each part back in its pool, where another button may take it, so the pointers must be
// dropped at once.
void KivButton::Clear() {
    inited_ = false;
    image_.Reset();
    if (text_) text_->Kill();
    text_ = nullptr;
    if (effect_) effect_->Kill();
    effect_ = nullptr;
}

void KivButton::SetText(const std::string& text) {
    SoftInit();
    if (text_) text_->SetText(text);
}

void KivButton::SetTextMaterial(const std::string& material_name) {
    SoftInit();
    if (text_) text_->SetMaterial(material_name);
}

void KivButton::SetMaterial(const std::string& material_name) {
    SoftInit();
    if (effect_) {
        effect_->SetMaterial(material_name);
        effect_->UpdateMaterial();
    }
}

void KivButton::SetNativeSize() {
    SoftInit();
    if (auto* image = image_.Peek()) image->SetNativeSize();
}

void KivButton::SetTexture(const std::string& texture) {
    if (auto* image = image_.Peek()) image->SetSprite(ui_res::FindSprite(texture));
}

std::string KivButton::Texture() const {
    auto* image = image_.Peek();
    return image && image->GetSprite() ? image->GetSprite()->name : std::string();
}

// The order of the tests is the priority: a disabled button that is held down and hovered gives
// Disabled, not Pressed.
KivButtonState KivButton::ChooseState() const {
    if (Disabled() || FakeDisabled()) return KivButtonState::Disabled;
    if (MouseDown()) return KivButtonState::Pressed;
    if (MouseOver()) return KivButtonState::Active;
    return KivButtonState::Normal;
}

void KivButton::UpdateView() {
    // A button whose Init failed (its template lacks the picture) has nothing to redraw.
    if (!inited_ || !effect_) return;
    SetState(ChooseState());
}

// Compares old and new state to find the animation. Active to Pressed plays GoIn, Pressed to
// Disabled greys the picture and plays GoOut, and Normal to Active moves nothing.
void KivButton::SetState(KivButtonState state) {
    if (state == state_) return;
    effect_->SetGrayscale(state == KivButtonState::Disabled ? 1.0f : 0.0f);
    if (state == KivButtonState::Pressed) {
        effect_->GoIn();
    } else if (state_ == KivButtonState::Pressed) {
        effect_->GoOut();
    }
    state_ = state;
    if (text_) text_->SetState(state);
}

void KivButton::ResetClick() {
    // The base clears its flags directly, without a redraw, so the view has to be updated here.
    InteractiveObject::ResetClick();
    UpdateView();
}

void KivButton::Click() {
    Game::Sounds().Play(ClickSound);
    OnClickListenersWithName(GetNode());
    InteractiveObject::Click();
}

} // namespace peaks
