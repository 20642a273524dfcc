#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace peaks {

// Finding the parts of an object made from a template by name, as popups do when they open.
struct GameObjectUtils {
    // The first descendant with exactly this name, depth first in child order (a whole subtree
    // before the next sibling), inactive ones included; the object itself is not compared.
    static engine::Node* Find(const engine::Node* root, std::string_view name);
    // The component T of that descendant; null when there is no such descendant or it has none.
    template <class T>
    static T* Find(const engine::Node* root, std::string_view name) {
        engine::Node* found = Find(root, name);
        return found ? found->GetComponent<T>() : nullptr;
    }
};

} // namespace peaks
