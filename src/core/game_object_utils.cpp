/*
 * Searches a node's descendants by name through recursion; the root must not be null.
 */
#include "core/game_object_utils.h"

namespace peaks {

engine::Node* GameObjectUtils::Find(const engine::Node* root, std::string_view name) {
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        engine::Node* child = root->Child(i);
        if (child->Name() == name) return child;
        // With children A and X, an X inside A is returned before the sibling X.
        if (engine::Node* found = Find(child, name)) return found;
    }
    return nullptr;
}

} // namespace peaks
