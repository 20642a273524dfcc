#pragma once

#include <string>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

// A component that draws: sprites, canvas images, texts, particles, meshes. Each frame the
// cameras ask every running renderable on their layers to append its quads to their draw list.
class Renderable : public Component {
public:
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

    virtual void Collect(DrawList& list, const Camera& camera) = 0;

protected:
    // The sort key from the enclosing sorting groups and this renderable's own layer and order.
    SortKey MakeSortKey() const;
    // A draw state with this renderable's key, material, properties and any enclosing mask.
    DrawState MakeState(TexturePtr texture) const;

private:
    std::string sorting_layer_ = "Default";
    int sorting_order_ = 0;
    MaterialProperties properties_;
    MaterialPtr material_;
};

// Sorting layers in drawing order; names map to their place. Set once at start-up.
class SortingLayers {
public:
    static void Set(std::vector<std::string> names);
    static int ValueOf(const std::string& name); // unknown names count as "Default"
};

} // namespace engine
