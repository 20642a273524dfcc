/*
 * Gathers the drawable elements of a node tree into one flat list and applies common settings to
 * them all. FillByGameObject adds a node's renders before those of its children, and the block
 * methods index by that order. The setters store their value and pass it to the renders present at
 * that moment; a later fill does not apply the stored values to the renders it adds.
 */
#include "tween/animation/renders_list.h"

#include <stdexcept>

#include "engine/animation/unbuilt.h"
#include "engine/animation/vector_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "tween/animation/unbuilt_tween.h"

namespace peaks {

void RendersList::FillByGameObject(engine::Node* node, SeamSortingGroup* group) {
    if (!node) return;
    SeamSortingGroup* own = SeamSortingGroup::Find(*node);
    // The checks are independent: a node with both a sprite and a clip gets two renders, which
    // share its name, and a search by name finds the sprite first.
    if (auto* sprite = node->GetComponent<engine::SpriteRenderer>()) {
        renders_.push_back(std::make_unique<RenderSprite>(sprite));
    }
    if (auto* clip = node->GetComponent<engine::VectorClip>()) renders_.push_back(std::make_unique<RenderSwf>(clip));
    if (auto* text = engine::unbuilt::FindForeign<engine::WorldText>(*node)) {
        renders_.push_back(std::make_unique<RenderText>(text));
    }
    if (auto* particles = node->GetComponent<engine::ParticleSystem>()) {
        renders_.push_back(std::make_unique<RenderParticles>(particles, own ? own : group));
    }
    // The nearest group wins: a node's own group replaces the inherited one for its whole subtree.
    for (size_t i = 0; i < node->ChildCount(); ++i) FillByGameObject(node->Child(i), own ? own : group);
}

void RendersList::SetAlpha(float value) {
    alpha_ = value;
    for (auto& r : renders_) r->SetAlpha(value);
}

void RendersList::SetTint(const engine::Color& value) {
    tint_ = value;
    for (auto& r : renders_) r->SetTint(value);
}

void RendersList::SetOrderInLayer(int value) {
    order_ = value;
    for (auto& r : renders_) r->SetOrderInLayer(value);
}

void RendersList::SetMasked(bool value) {
    masked_ = value;
    for (auto& r : renders_) r->SetMasked(value);
}

Render* RendersList::FindRender(const std::string& name) const {
    for (const auto& r : renders_) {
        if (r->GetName() == name) return r.get();
    }
    return nullptr;
}

std::unique_ptr<Render> RendersList::RemoveRender(const std::string& name) {
    for (auto it = renders_.begin(); it != renders_.end(); ++it) {
        if ((*it)->GetName() == name) {
            // Taken out before erase, which would otherwise destroy the render. The caller now
            // owns it, the list's settings no longer reach it, and the renders after it move down
            // by one index.
            auto taken = std::move(*it);
            renders_.erase(it);
            return taken;
        }
    }
    return nullptr;
}

std::vector<engine::MaterialProperties> RendersList::GetMaterialPropertyBlocks() const {
    std::vector<engine::MaterialProperties> blocks(renders_.size());
    for (size_t i = 0; i < renders_.size(); ++i) renders_[i]->GetMaterialPropertyBlock(blocks[i]);
    return blocks;
}

float RendersList::GetMaterialPropertyFloat(const std::string& name) const {
    // The first render answers for the whole list, so an empty list has no answer to give.
    if (renders_.empty()) throw std::out_of_range("Sequence contains no elements");
    engine::MaterialProperties block;
    renders_.front()->GetMaterialPropertyBlock(block);
    return block.GetFloat(name);
}

void RendersList::SetMaterialPropertyFloat(const std::string& name, float value) {
    for (auto& r : renders_) {
        engine::MaterialProperties block;
        // A write replaces the whole block, so reading it first lets each render keep its own
        // other values.
        r->GetMaterialPropertyBlock(block);
        block.SetFloat(name, value);
        r->SetMaterialPropertyBlock(block);
    }
}

void RendersList::SetMaterialPropertyBlocks(const std::vector<engine::MaterialProperties>& blocks) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        // Too many blocks throw only once the renders run out: 3 blocks for 2 renders write both,
        // then throw. Fewer blocks leave the remaining renders as they are.
        if (i >= renders_.size()) throw std::out_of_range("Index was out of range");
        renders_[i]->SetMaterialPropertyBlock(blocks[i]);
    }
}

void RendersList::LateUpdate() {
    // Reads the count at each step: a render's refresh may not change the list, but the walk
    // must not run past it if one does.
    for (size_t i = 0; i < renders_.size(); ++i) renders_[i]->LateUpdate();
}

} // namespace peaks
