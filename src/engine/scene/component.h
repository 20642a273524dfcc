#pragma once

#include <cstdint>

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
    // The abstract kinds that hot lookups ask every component about (the frame's walks look for
    // renderables and layout groups on every node, the pointer's for graphics). A family root
    // passes its bit to the protected constructor and names itself `FamilyRoot`; Node::As then
    // tells its members by the bit, without a dynamic_cast. Other components have no family.
    enum Family : uint8_t { kNoFamily = 0, kRenderableFamily = 1, kLayoutGroupFamily = 2, kGraphicFamily = 4 };
    Component() = default;
    ~Component() override = default;
    uint8_t Families() const { return families_; }

    Node* GetNode() const { return node_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, alive and its node active in a running scene.
    bool Running() const { return running_; }

protected:
    explicit Component(uint8_t families) : families_(families) {}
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
    uint8_t families_ = kNoFamily;
};

} // namespace engine
