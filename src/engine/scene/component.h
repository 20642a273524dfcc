#pragma once

#include "engine/base/object.h"

namespace engine {

class Node;

// A behaviour or a piece of content attached to a node: a sprite, a text, a collider, a
// particle system, a game view. Its hooks run synchronously: Awake once, when the component
// first finds its node active; OnEnable and OnDisable each time it starts or stops running
// (node activity and its own switch); OnDestroy (from Object) when it or its node is destroyed.
// Update runs once a frame, in tree order, while it runs.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    Node* GetNode() const { return node_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, alive and its node active in a running scene.
    bool Running() const { return running_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Update(float dt) {}

    void BeforeDeath() override;

private:
    friend class Node;
    friend class Scene;
    // Brings running_ in line with the node's activity and the switch, calling the hooks.
    void Refresh();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool running_ = false;
    bool awoken_ = false;
};

} // namespace engine
