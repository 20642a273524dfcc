#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

// A component that draws: sprites, canvas images, texts, particles, meshes. Each frame the
// cameras ask every running renderable on their layers to append its quads to their draw list.
// Masking: a renderable below a SpriteMask (on its own node or an ancestor) can show only inside
// the mask's shape, only outside it, or ignore it. The material values "_StencilComp" (3 equal,
// 6 not equal, 8 always) and "_StencilID" set the stencil test directly, as the scratch-off cover
// and masked texts do.
class Renderable : public Component {
public:
    using FamilyRoot = Renderable;
    static constexpr Family kFamily = kRenderableFamily;
    Renderable() : Component(kFamily) {}
    enum class MaskInteraction : uint8_t { None, VisibleInside, VisibleOutside };

    // The sorting layer by name ("Default", "Background", "UI" ... see SortingLayers) and the
    // order within it.
    const std::string& SortingLayer() const { return sorting_layer_; }
    void SetSortingLayer(std::string layer) { sorting_layer_ = std::move(layer); }
    int SortingOrder() const { return sorting_order_; }
    void SetSortingOrder(int order) { sorting_order_ = order; }
    // Per-object shader values over the material's (highlight, greyscale, dissolve ...).
    MaterialProperties& Properties() { return properties_; }
    const MaterialProperties& Properties() const { return properties_; }
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }
    MaskInteraction GetMaskInteraction() const { return mask_interaction_; }
    void SetMaskInteraction(MaskInteraction interaction) { mask_interaction_ = interaction; }

    virtual void Collect(DrawList& list, const Camera& camera) = 0;

protected:
    // For the families within renderables (graphics).
    explicit Renderable(uint8_t families) : Component(families | kFamily) {}
    // The sort key from the enclosing sorting groups and this renderable's own layer and order.
    SortKey MakeSortKey() const;
    // A draw state with this renderable's key, material (the default one of `fallback` when it
    // has none), properties and any enclosing mask.
    DrawState MakeState(TexturePtr texture, ShaderKind fallback = ShaderKind::Sprite) const;
    // The same with a key made elsewhere (a canvas sorts all its graphics at its own place).
    DrawState MakeState(const SortKey& key, TexturePtr texture, ShaderKind fallback) const;
    // How many running masks enclose this renderable (itself excluded).
    int MaskDepth() const;

private:
    std::string sorting_layer_ = "Default";
    int sorting_order_ = 0;
    MaterialProperties properties_;
    MaterialPtr material_;
    MaskInteraction mask_interaction_ = MaskInteraction::None;
};

// Sorting layers in drawing order; names map to their place. Set once at start-up. Values count
// from "Default", which is 0: layers before it are negative, layers after it positive.
class SortingLayers {
public:
    static void Set(std::vector<std::string> names);
    static int ValueOf(const std::string& name); // unknown names count as "Default"
    static const std::vector<std::string>& Names();
};

} // namespace engine
