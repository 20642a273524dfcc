#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

// Makes a subtree sort as one unit: everything drawn below it takes the group's layer and order
// against the rest of the scene, and sorts by its own layer and order only among the group's
// members. A card keeps its face, rank, suit and shadows together this way while it moves
// through the depths of the field. Groups nest.
class SortingGroup final : public Component {
public:
    const std::string& SortingLayer() const { return sorting_layer_; }
    void SetSortingLayer(std::string layer) { sorting_layer_ = std::move(layer); }
    int SortingOrder() const { return sorting_order_; }
    void SetSortingOrder(int order) { sorting_order_ = order; }

private:
    std::string sorting_layer_ = "Default";
    int sorting_order_ = 0;
};

} // namespace engine
