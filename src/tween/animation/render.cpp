/*
 * Gives sprites, vector clips, world texts and particles one set of drawing controls. Subclasses
 * pass layer and order, and colour where they support it, to their own component, while the base
 * class reads and writes shader values through Target. Masking lives in those same per-object
 * properties, so writing a whole property block also replaces the stencil values. Clips and texts
 * remember the mask flag and write it again in LateUpdate; sprites and particles write it once, in
 * SetMasked.
 */
#include "tween/animation/render.h"

#include "engine/animation/unbuilt.h"
#include "engine/animation/vector_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "tween/animation/unbuilt_tween.h"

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

// GetName returns a reference, so the case without a node needs a string that outlives the call.
const std::string kNoName;

} // namespace

RenderSprite::RenderSprite(engine::SpriteRenderer* sprite) : sprite_(sprite) {}
RenderSprite::~RenderSprite() = default;
RenderSwf::RenderSwf(engine::VectorClip* clip) : clip_(clip) {}
RenderSwf::~RenderSwf() = default;
RenderText::RenderText(engine::Renderable* text) : text_(text) {}
RenderText::~RenderText() = default;
RenderParticles::RenderParticles(engine::ParticleSystem* particles, SeamSortingGroup* group)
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
    // Reads the current block first, since writing one replaces the whole set and the other
    // values, the stencil ones included, would be lost. block_ is only scratch space, overwritten
    // at each call.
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
    // Keeps the colour and changes only its alpha, whereas SetTint replaces both: an alpha of 0.5
    // followed by an opaque tint gives an opaque sprite.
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
    SetStencil(*sprite_, 1, masked ? kCompareEqual : kCompareAlways);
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
void RenderSwf::LateUpdate() {
    // SetMasked just stores the flag, so a mask reaches the clip at the next LateUpdate and not at
    // once.
    if (masked_) SetStencil(*clip_, 1, kCompareEqual);
}

engine::Node* RenderText::GetNode() const {
    return text_->GetNode();
}
engine::Renderable* RenderText::Target() const {
    return text_.Get();
}
void RenderText::SetAlpha(float value) {
    engine::unbuilt::SetForeignColor(*text_, engine::unbuilt::ForeignColor(*text_).WithAlpha(value));
}
void RenderText::SetTint(const engine::Color& value) {
    engine::unbuilt::SetForeignColor(*text_, value);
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
    // Written again while masked, so if a property block set in between drops the mask, it is back
    // after the next LateUpdate.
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
    // With a group, the particle system's own layer is left alone. RendersList can hand one group
    // to several particle renders, so a change through one of them changes the group of the others
    // too.
    if (group_) {
        group_->SetLayer(layer);
    } else {
        particles_->SetSortingLayer(layer);
    }
}
void RenderParticles::SetOrderInLayer(int order) {
    if (group_) {
        group_->SetOrder(order);
    } else {
        particles_->SetSortingOrder(order);
    }
}
void RenderParticles::SetMasked(bool masked) {
    SetStencil(*particles_, 1, masked ? kCompareEqual : kCompareAlways);
}

} // namespace peaks
