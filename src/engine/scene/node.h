#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/object.h"

namespace engine {

class Component;
class Scene;

// Whether T heads a component family (see Component::Family); its subclasses do not.
template <class T>
concept IsFamilyRoot = requires {
    typename T::FamilyRoot;
}
&&std::is_same_v<typename T::FamilyRoot, T>;

// One object of the scene tree: a name, a place (full 3D transform), ordered children and
// components. Space is left-handed with y up and -z towards the viewer; Euler angles compose
// z, then x, then y, and read back in [0, 360). A node owns its children and its components.
// Destroy() takes the node out of the tree at once (everything below it dies with it) and the
// memory is freed when the frame ends, so a node may destroy itself from inside its own callback.
class Node : public Object {
public:
    explicit Node(std::string name = {});
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Hierarchy. Indices are sibling positions; -1 means "at the end".
    Node* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return children_[index].get(); }
    Node* AddChild(std::unique_ptr<Node> child, int index = -1);
    Node* CreateChild(std::string name);
    // Moves this node under another parent, keeping its world place or its local values.
    // A node without a parent is outside the scene and does not run.
    void SetParent(Node* parent, bool keep_world_place = true, int index = -1);
    // Takes the node out of its parent and hands over ownership.
    std::unique_ptr<Node> Detach();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Node* ancestor) const;
    // The scene whose tree holds this node, or null.
    Scene* GetScene() const;

    // Finding. A path is names joined by '/', relative to this node ("Panel/Button").
    Node* Find(std::string_view path) const;
    // The first node with this name below this one, depth-first, inactive ones included.
    Node* FindDeep(std::string_view name) const;
    // The path from the scene root, for messages and the drive tool.
    std::string Path() const;

    // Counts changes to the shape of every tree: a node added, removed, moved or reordered, and a
    // component added, removed, or starting or stopping to run (which follows from enabling it
    // or activating its node). While it stays the same, a walk of a tree meets the same running
    // components in the same order.
    static uint64_t TreeVersion();

    // Activity. A node runs only while it and all its ancestors are active.
    bool ActiveSelf() const { return active_self_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Place relative to the parent.
    const glm::vec3& LocalPosition() const { return position_; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return rotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 LocalEuler() const;
    void SetLocalEuler(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return scale_; }
    void SetLocalScale(const glm::vec3& scale);

    // Place in the world.
    const glm::mat4& WorldMatrix() const;
    glm::vec3 WorldPosition() const;
    void SetWorldPosition(const glm::vec3& position);
    glm::quat WorldRotation() const;
    void SetWorldRotation(const glm::quat& rotation);
    glm::vec3 WorldEuler() const;
    glm::vec3 LossyScale() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    // Increases whenever this node's world matrix may have changed; caches compare it.
    uint64_t TransformVersion() const;

    // The render and hit-test layer (0..31); cameras and pickers select by a mask of layers.
    int Layer() const { return layer_; }
    void SetLayer(int layer, bool include_children = false);

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // The component as a T, or null. The drawing code asks this of every ancestor, so the cheap
    // tests come first. A final class is told by its exact type: the game is one statically
    // linked program, so each type has exactly one type_info and comparing their addresses is
    // enough (type_info's == would compare the names as well when the types differ). A family
    // root (see Component::Family) is told by its bit; anything else takes a dynamic_cast.
    template <class T, class C>
    static T* As(C* component) {
        if constexpr (std::is_final_v<T>) {
            return component && &typeid(*component) == &typeid(T) ? static_cast<T*>(component) : nullptr;
        } else if constexpr (IsFamilyRoot<T>) {
            return component && (component->Families() & T::kFamily) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = As<T>(c.get()); t && t->Alive()) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const {
        T* found = nullptr;
        Walk(include_inactive, [&](const Node& n) {
            found = n.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
        std::vector<T*> found;
        Walk(include_inactive, [&](const Node& n) {
            for (const auto& c : n.components_) {
                if (auto* t = As<T>(c.get()); t && t->Alive()) found.push_back(t);
            }
            return true;
        });
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_) {
            if (auto* t = n->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t index) const { return components_[index].get(); }
    // Destroys the component now and frees it at the end of the frame.
    void RemoveComponent(Component* component);

    // Depth-first walk of this node and its descendants in sibling order; the visitor returns
    // false to stop. Inactive subtrees are skipped unless asked for.
    template <class F>
    bool Walk(bool include_inactive, F&& visit) const {
        if (!include_inactive && !active_self_) return true;
        if (!visit(*this)) return false;
        for (size_t i = 0; i < children_.size(); ++i) {
            if (!children_[i]->Walk(include_inactive, visit)) return false;
        }
        return true;
    }

protected:
    void OnDestroy() override;

private:
    friend class Component;
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    void MarkTransformDirty();
    static void NoteTreeChange();
    // Re-evaluates every component's running state below this node after an activity change.
    void RefreshActivity();

    std::string name_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on the scene's root only
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_self_ = true;
    int layer_ = 0;
    glm::vec3 position_{0.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 euler_hint_{0.0f}; // the angles last set, so reading back gives them exactly
    bool euler_valid_ = true;
    glm::vec3 scale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool world_dirty_ = true;
    uint64_t transform_version_ = 1;
};

} // namespace engine
