#include "tween/animation/render.h"

#include "engine/animation/vector_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace peaks {

namespace {

// The renderer's stencil comparisons.
constexpr float kCompareEqual = 3;
constexpr float kCompareNotEqual = 6;
constexpr float kCompareAlways = 8;

void SetStencil(engine::Renderable& r, float id, float compare) {
    r.Properties().SetFloat("_StencilID", id);
    r.Properties().SetFloat("_StencilComp", compare);
}

// Sprites and particles follow the masks above them however deeply those nest, so they go by
// the renderer's mask interaction rather than a fixed stencil value.
void SetMaskInteraction(engine::Renderable& r, bool masked) {
    r.SetMaskInteraction(masked ? engine::Renderable::MaskInteraction::VisibleInside
                                : engine::Renderable::MaskInteraction::None);
}

const std::string kNoName;

} // namespace

RenderSprite::RenderSprite(engine::SpriteRenderer* sprite) : sprite_(sprite) {}
RenderSprite::~RenderSprite() = default;
RenderSwf::RenderSwf(engine::VectorClip* clip) : clip_(clip) {}
RenderSwf::~RenderSwf() = default;
RenderText::RenderText(engine::WorldText* text) : text_(text) {}
RenderText::~RenderText() = default;
RenderParticles::RenderParticles(engine::ParticleSystem* particles, engine::SortingGroup* group)
    : particles_(particles), group_(group) {}
RenderParticles::~RenderParticles() = default;

const std::string& Render::GetName() const {
    engine::Node* node = GetNode();
    return node ? node->Name() : kNoName;
}

void Render::GetMaterialPropertyBlock(engine::MaterialProperties& out) const {
    out = Target()->Properties();
}

void Render::SetMaterialPropertyBlock(const engine::MaterialProperties& block) {
    Target()->Properties() = block;
}

void Render::SetMaterialFloatValue(const std::string& name, float value) {
    GetMaterialPropertyBlock(block_);
    block_.SetFloat(name, value);
    SetMaterialPropertyBlock(block_);
}

engine::Node* RenderSprite::GetNode() const {
    return sprite_->GetNode();
}
engine::Renderable* RenderSprite::Target() const {
    return sprite_.Get();
}
void RenderSprite::SetAlpha(float value) {
    sprite_->SetColor(sprite_->GetColor().WithAlpha(value));
}
void RenderSprite::SetTint(const engine::Color& value) {
    sprite_->SetColor(value);
}
void RenderSprite::SetLayer(const std::string& layer) {
    sprite_->SetSortingLayer(layer);
}
void RenderSprite::SetOrderInLayer(int order) {
    sprite_->SetSortingOrder(order);
}
void RenderSprite::SetMasked(bool masked) {
    SetMaskInteraction(*sprite_, masked);
}

engine::Node* RenderSwf::GetNode() const {
    return clip_->GetNode();
}
engine::Renderable* RenderSwf::Target() const {
    return clip_.Get();
}
void RenderSwf::SetAlpha(float value) {
    clip_->SetTint(clip_->Tint().WithAlpha(value));
}
void RenderSwf::SetTint(const engine::Color& value) {
    clip_->SetTint(value);
}
void RenderSwf::SetLayer(const std::string& layer) {
    clip_->SetSortingLayer(layer);
}
void RenderSwf::SetOrderInLayer(int order) {
    clip_->SetSortingOrder(order);
}
void RenderSwf::SetMasked(bool masked) {
    masked_ = masked;
    // The stencil values stay on the clip until replaced: without this an unmasked clip would
    // go on drawing only inside the mask.
    if (!masked && stencil_written_) {
        SetStencil(*clip_, 1, kCompareAlways);
        stencil_written_ = false;
    }
}
void RenderSwf::LateUpdate() {
    if (!masked_) return;
    SetStencil(*clip_, 1, kCompareEqual);
    stencil_written_ = true;
}

engine::Node* RenderText::GetNode() const {
    return text_->GetNode();
}
engine::Renderable* RenderText::Target() const {
    return text_.Get();
}
void RenderText::SetAlpha(float value) {
    text_->SetColor(text_->GetColor().WithAlpha(value));
}
void RenderText::SetTint(const engine::Color& value) {
    text_->SetColor(value);
}
void RenderText::SetLayer(const std::string& layer) {
    text_->SetSortingLayer(layer);
}
void RenderText::SetOrderInLayer(int order) {
    text_->SetSortingOrder(order);
}
void RenderText::SetMasked(bool masked) {
    masked_ = masked;
    ApplyStencil();
}
void RenderText::LateUpdate() {
    if (masked_) ApplyStencil();
}
void RenderText::ApplyStencil() {
    SetStencil(*text_, 0, masked_ ? kCompareNotEqual : kCompareAlways);
}

engine::Node* RenderParticles::GetNode() const {
    return particles_->GetNode();
}
engine::Renderable* RenderParticles::Target() const {
    return particles_.Get();
}
void RenderParticles::SetLayer(const std::string& layer) {
    if (auto* group = group_.Peek()) {
        group->SetSortingLayer(layer);
    } else {
        particles_->SetSortingLayer(layer);
    }
}
void RenderParticles::SetOrderInLayer(int order) {
    if (auto* group = group_.Peek()) {
        group->SetSortingOrder(order);
    } else {
        particles_->SetSortingOrder(order);
    }
}
void RenderParticles::SetMasked(bool masked) {
    SetMaskInteraction(*particles_, masked);
}

} // namespace peaks
