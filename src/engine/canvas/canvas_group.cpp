/*
 * Answers what a node inherits by walking up its parents and folding the enabled groups into one
 * value: alphas multiply, switches combine with a logical and. Nothing is cached, so every query
 * walks the tree again.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/scene/node.h"

namespace engine {

namespace {
// Visits the running groups from the node upwards until one ignores its parents.
template <class F>
void ForEachGroup(const Node& node, F&& visit) {
    for (const Node* n = &node; n; n = n->Parent()) {
        auto* group = n->GetComponent<CanvasGroup>();
        // A disabled group is skipped whole, so its ignore flag does not end the walk.
        if (!group || !group->Enabled()) continue;
        visit(*group);
        if (group->IgnoreParentGroups()) return;
    }
}
} // namespace

float CanvasGroup::AlphaAt(const Node& node) {
    float alpha = 1.0f;
    ForEachGroup(node, [&alpha](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    bool interactable = true;
    ForEachGroup(node, [&interactable](const CanvasGroup& g) { interactable = interactable && g.Interactable(); });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    bool blocks = true;
    ForEachGroup(node, [&blocks](const CanvasGroup& g) { blocks = blocks && g.BlocksRaycasts(); });
    return blocks;
}

} // namespace engine
