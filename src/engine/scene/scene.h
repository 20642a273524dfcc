#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/object.h"

namespace engine {

class Component;
class Node;

// The running tree. Everything under Root() runs: components get their hooks and a per-frame
// Update in tree order. The game builds one scene at start-up; tests build their own.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node* Root() const { return root_.get(); }
    // The first node with this name anywhere in the tree, depth-first, inactive ones included.
    Node* FindAnywhere(std::string_view name) const;
    // Runs Update on every running component, in tree order. Components added during the walk
    // wait for the next frame; those destroyed during it are skipped.
    void Update(float dt);

    // The scene that the frame loop runs, or null. Set by the application; tests may set their own.
    static Scene* Current();
    static void SetCurrent(Scene* scene);

private:
    std::unique_ptr<Node> root_;
    std::vector<Ref<Component>> walk_;
    uint64_t walked_version_ = 0;
};

} // namespace engine
