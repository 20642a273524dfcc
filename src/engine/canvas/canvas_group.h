#pragma once

#include "engine/scene/component.h"

namespace engine {

class Node;

// Fades and switches a whole subtree of a canvas: its alpha multiplies every graphic below,
// and it can stop the subtree from catching pointer events.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocks_raycasts_; }
    void SetBlocksRaycasts(bool value) { blocks_raycasts_ = value; }
    // Whether the groups above stop the subtree from outer groups' alpha.
    bool IgnoreParentGroups() const { return ignore_parent_groups_; }
    void SetIgnoreParentGroups(bool value) { ignore_parent_groups_ = value; }

    // What the groups above a node (its own included) make of it, up to the first group that
    // ignores its parents.
    static float AlphaAt(const Node& node);
    static bool InteractableAt(const Node& node);
    static bool BlocksRaycastsAt(const Node& node);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocks_raycasts_ = true;
    bool ignore_parent_groups_ = false;
};

} // namespace engine
