#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tween/animation/render.h"

namespace peaks {

// Every drawable element under a node (sprites, vector clips, texts, particles, in the node and
// all its descendants) gathered so that one call sets their alpha, tint, order or masking, or a
// shader value of all of them. The alpha effect fades whole view trees with one.
class RendersList {
public:
    static constexpr const char* kHighlightPowerProperty = "_HighlightPower";

    // Appends the renders of the tree, depth first, each node before its children and within a
    // node sprite, clip, text, particles. Inactive nodes count. The list is not emptied, and its
    // stored values are not applied to the new renders.
    void FillByGameObject(engine::Node* node, SeamSortingGroup* group = nullptr);
    void Clear() { renders_.clear(); }
    const std::vector<std::unique_ptr<Render>>& Renders() const { return renders_; }

    void SetAlpha(float value);
    float GetAlpha() const { return alpha_; }
    void SetTint(const engine::Color& value);
    const engine::Color& Tint() const { return tint_; }
    void SetOrderInLayer(int value);
    int OrderInLayer() const { return order_; }
    void SetMasked(bool value);
    bool Masked() const { return masked_; }

    Render* FindRender(const std::string& name) const;
    // Takes the first render of that name out of the list and hands it over.
    std::unique_ptr<Render> RemoveRender(const std::string& name);

    std::vector<engine::MaterialProperties> GetMaterialPropertyBlocks() const;
    // The value in the first render's overrides; throws on an empty list.
    float GetMaterialPropertyFloat(const std::string& name) const;
    void SetMaterialPropertyFloat(const std::string& name, float value);
    // Writes the blocks to the renders by position; more blocks than renders throws after
    // writing every render.
    void SetMaterialPropertyBlocks(const std::vector<engine::MaterialProperties>& blocks);
    void LateUpdate();

private:
    std::vector<std::unique_ptr<Render>> renders_;
    float alpha_ = 0;
    engine::Color tint_ = engine::Color::Clear();
    int order_ = 0;
    bool masked_ = false;
};

} // namespace peaks
