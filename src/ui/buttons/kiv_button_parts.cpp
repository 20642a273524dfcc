/*
 * Supplies the two pooled companions of a button: one animates and tints the picture, the other
 * switches the caption's font material. Each goes through the same cycle of being taken from its
 * pool, bound by Init, used, and unbound by Kill, which also puts it back. A second Init or a
 * second Kill in a row throws. Targets are held as Refs and fetched through Peek at each use, so
 * an empty one turns the visual step into nothing.
 */
#include "ui/buttons/kiv_button_parts.h"

#include <stdexcept>

#include "core/game.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"
#include "ui/labels.h"
#include "ui/pool.h"
#include "ui/ui_materials.h"
#include "ui/ui_names.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {
// A function-local static builds the pool on first use and shares it between all buttons.
UiPool<KivButtonEffect>& EffectPool() {
    static UiPool<KivButtonEffect> pool;
    return pool;
}
UiPool<KivButtonText>& TextPool() {
    static UiPool<KivButtonText> pool;
    return pool;
}
} // namespace

KivButtonEffect::~KivButtonEffect() {
    if (tween_) tween_->Kill();
}

KivButtonEffect* KivButtonEffect::Create() {
    return EffectPool().Take();
}
size_t KivButtonEffect::PoolSize() {
    return EffectPool().Idle();
}

void KivButtonEffect::Init(engine::Image* image, float scale, float glow) {
    // tween_ doubles as the in-use mark: it is set from Init until Kill, and both test it.
    if (tween_) throw std::logic_error("KivButtonEffect already inited!");
    tween_ = KivTween::Create(KivTweenGroup::Default);
    image_ = image;
    transform_ = image ? image->GetNode() : nullptr;
    scale_in_ = scale;
    glow_in_ = glow;
    SetMaterial(MaterialNames::Grayscale);
    // An instance from the pool still carries its last button's scale, glow and greyness, so they
    // go back to 1, 0 and 0.
    SetScale(1.0f);
    glowing_ = 0.0f;
    UpdateMaterial();
    grayscale_ = 0.0f;
    UpdateMaterial();
}

// The tween dies first so that it stops driving the setters. The push comes last, because from
// then on the object may belong to another button.
void KivButtonEffect::Kill() {
    if (!tween_) throw std::logic_error("KivButtonEffect already killed!");
    tween_->Kill();
    tween_ = nullptr;
    transform_.Reset();
    image_.Reset();
    material_.reset();
    EffectPool().Push(this);
}

void KivButtonEffect::GoIn() {
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->FromTo({this, [this](float v) { SetScale(v); }}, scale_, scale_in_, DurationIn)->SetEase(EaseType::SineOut);
    tween_->FromTo({this, [this](float v) { SetGlowing(v); }}, glowing_, glow_in_, DurationIn)
        ->SetEase(EaseType::SineOut);
}

// Also starts from the current values, so a quick tap that reached only 0.9 grows from 0.9 back to
// 1.
void KivButtonEffect::GoOut() {
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->FromTo({this, [this](float v) { SetScale(v); }}, scale_, 1.0f, DurationOut)->SetEase(EaseType::SineOut);
    tween_->FromTo({this, [this](float v) { SetGlowing(v); }}, glowing_, 0.0f, DurationOut)->SetEase(EaseType::SineOut);
}

void KivButtonEffect::SetScale(float scale) {
    scale_ = scale;
    if (auto* node = transform_.Peek()) node->SetLocalScale({scale, scale, 1.0f});
}

void KivButtonEffect::SetGlowing(float value) {
    glowing_ = value;
    UpdateMaterial();
}

void KivButtonEffect::SetGrayscale(float value) {
    grayscale_ = value;
    UpdateMaterial();
}

// Writes glow and greyness to the picture together, so every change of either has to come through
// here.
void KivButtonEffect::UpdateMaterial() {
    auto* image = image_.Peek();
    if (!image) return;
    // A recoloured button (a hard level's red or purple Play) keeps its colour and glows in it
    // when pushed; greyed, it goes grey as any button does.
    if (material_ && material_->shader == engine::ShaderKind::Recolour && grayscale_ <= 0.0f) {
        image->SetMaterial(material_);
        auto& values = image->Properties();
        values.SetFloat(ShaderValueNames::HighlightPower, glowing_);
        values.SetFloat(ShaderValueNames::GrayscalePower, 0.0f);
        // The tint is copied from the material into the image's own values, with a fallback for a
        // material that sets none.
        values.SetVector("_Color", material_->properties.GetVector("_Color", {1, 1, 1, 0}));
        return;
    }
    SetGrayscaleValues(*image, glowing_, grayscale_);
}

// Swaps the material without writing glow or greyness; callers follow with UpdateMaterial, as Init
// and KivButton::SetMaterial do. An empty name removes the material.
void KivButtonEffect::SetMaterial(const std::string& material_name) {
    auto* image = image_.Peek();
    if (material_name.empty()) {
        material_.reset();
        if (image) image->SetMaterial(nullptr);
        return;
    }
    material_ = CopyMaterial(ui_res::FindMaterial(material_name), material_name.c_str());
    if (image) image->SetMaterial(material_);
}

// Returns null when there is no caption, and takes nothing from the pool in that case, so callers
// must test the result.
KivButtonText* KivButtonText::TryCreate(engine::Node* transform) {
    if (!transform) return nullptr;
    engine::Node* node = transform->FindDeep("Text");
    auto* label = node ? FindLabel(node) : nullptr;
    if (!label) return nullptr;
    KivButtonText* text = TextPool().Take();
    text->Init(label);
    return text;
}

size_t KivButtonText::PoolSize() {
    return TextPool().Idle();
}

void KivButtonText::Init(engine::Text* label) {
    if (has_label_) throw std::logic_error("KivButtonText already inited!");
    // Marks the object as in use, even if the label passed in is null.
    has_label_ = true;
    text_field_ = label;
    // Remembered so that leaving the disabled state can bring the label's own font back.
    material_normal_ = label ? label->GetMaterial() : nullptr;
    state_ = KivButtonState::Normal;
}

void KivButtonText::Kill() {
    if (!has_label_) throw std::logic_error("KivButtonText already killed!");
    has_label_ = false;
    text_field_.Reset();
    material_normal_.reset();
    TextPool().Push(this);
}

void KivButtonText::UpdateMaterial() {
    auto* label = text_field_.Peek();
    if (!label) return;
    label->SetMaterial(state_ == KivButtonState::Disabled ? ui_res::FindMaterial(FontMaterialNames::BtnDisabled)
                                                          : material_normal_);
}

// Changes the font for the enabled states only. Called on a disabled caption, it shows once the
// button is enabled again.
void KivButtonText::SetMaterial(const std::string& material_name) {
    material_normal_ = ui_res::FindMaterial(material_name);
    UpdateMaterial();
}

void KivButtonText::SetState(KivButtonState state) {
    state_ = state;
    UpdateMaterial();
}

void KivButtonText::SetText(const std::string& text) {
    SetLabel(text_field_.Peek(), text);
}

} // namespace peaks
