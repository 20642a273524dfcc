#include "engine/scene/scene.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
Scene* current_scene = nullptr;
}

Scene::Scene() : root_(std::make_unique<Node>("Root")) {
    root_->scene_ = this;
}

Scene::~Scene() {
    if (current_scene == this) current_scene = nullptr;
    root_->Destroy();
    root_.reset();
    Graveyard::Flush();
}

Node* Scene::FindAnywhere(std::string_view name) const {
    if (root_->Name() == name) return root_.get();
    return root_->FindDeep(name);
}

void Scene::Update(float dt) {
    // The running components in tree order hold while the tree keeps its shape (see
    // Node::TreeVersion), so the walk is made again only after a change.
    if (walked_version_ != Node::TreeVersion()) {
        walked_version_ = Node::TreeVersion();
        walk_.clear();
        root_->Walk(false, [this](const Node& node) {
            for (size_t i = 0; i < node.ComponentCount(); ++i) {
                Component* component = node.ComponentAt(i);
                if (component->Running()) walk_.emplace_back(component);
            }
            return true;
        });
    }
    for (auto& component : walk_) {
        if (component && component->Running()) component->Update(dt);
    }
}

Scene* Scene::Current() {
    return current_scene;
}
void Scene::SetCurrent(Scene* scene) {
    current_scene = scene;
}

} // namespace engine
