/*
 * Keeps a tree of nodes, each owned by its parent, and holds cached world matrices, running
 * components and a global change counter in step with it. A move only marks matrices dirty, and
 * they are worked out again when read. Changes of parent or activity end in RefreshActivity, which
 * lets the components call their hooks, so callers must expect the tree to have changed by the
 * time such a call returns. The top of a destroyed subtree is taken out of its parent and handed
 * to Graveyard.
 */
#include "engine/scene/node.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
constexpr float kAngleSnap = 1e-4f;

// Degrees in [0, 360), with values a hair from a quarter turn snapped onto it, so that 0, 90,
// 180 and 270 read back exactly.
float NormalizeDegrees(float degrees) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below. A value just under 360 snaps to
    // 360 and is returned as 0.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    for (float exact : {0.0f, 90.0f, 180.0f, 270.0f, 360.0f}) {
        if (std::fabs(a - exact) < kAngleSnap) a = exact;
    }
    return a >= 360.0f ? 0.0f : a;
}

glm::quat FromEuler(const glm::vec3& degrees) {
    glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    // Applied to a vector from right to left: the turn about z first, then x, then y. ToEuler
    // depends on this order.
    return qy * qx * qz;
}

// The inverse of FromEuler: R = Ry * Rx * Rz.
glm::vec3 ToEuler(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    float m12 = m[2][1];
    // Rounding can carry the element slightly past 1, where asin would give NaN.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same line and can't be told apart,
        // so z is set to 0 and y takes the whole turn: (90, 30, 10) reads back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)), NormalizeDegrees(glm::degrees(z))};
}

float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}
} // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

namespace {
uint64_t tree_version = 1;
} // namespace

uint64_t Node::TreeVersion() {
    return tree_version;
}

void Node::NoteTreeChange() {
    ++tree_version;
}

Node::~Node() {
    Destroy();
    // Children and components go before the members they may still read.
    children_.clear();
    components_.clear();
}

void Node::OnDestroy() {
    // Counting by index and reading the size each time keeps the loop valid if a hook adds to the
    // list while it runs.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->Destroy();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Destroy();
    // Only the top of a destroyed subtree leaves its parent; the rest go with it.
    if (parent_ && parent_->Alive()) {
        auto self = Detach();
        Graveyard::Bury(std::move(self));
    }
}

Node* Node::AddChild(std::unique_ptr<Node> child, int index) {
    if (!child) return nullptr;
    if (child->parent_) throw std::logic_error("AddChild: node already has a parent");
    Node* raw = child.get();
    raw->parent_ = this;
    // A negative index or one past the end appends; an index equal to the size does the same
    // through insert.
    if (index < 0 || static_cast<size_t>(index) > children_.size()) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    raw->MarkTransformDirty();
    NoteTreeChange();
    // A child added to a destroyed node is destroyed at once. It still belongs to this node, as
    // OnDestroy detaches only from a living parent, so the returned pointer is not null but the
    // node is dead.
    if (!Alive()) {
        raw->Destroy();
        return raw;
    }
    raw->RefreshActivity();
    return raw;
}

Node* Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

// Hands ownership to the caller, and dropping the result deletes the node. Local position,
// rotation and scale are kept, so the world place changes unless the parent added nothing.
std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    MarkTransformDirty();
    NoteTreeChange();
    // With the parent gone, GetScene no longer reaches the old scene, so running components in the
    // subtree stop here.
    if (Alive()) RefreshActivity();
    return self;
}

void Node::SetParent(Node* parent, bool keep_world_place, int index) {
    if (!parent) {
        Scene* scene = GetScene();
        if (!scene) throw std::logic_error("SetParent: no scene to move the node to");
        parent = scene->Root();
    }
    // All checks come before the first change, so a throw leaves the tree as it was. The test
    // against this is separate because IsChildOf doesn't count a node as its own child.
    if (parent == this || parent->IsChildOf(this)) throw std::logic_error("SetParent: a node cannot go below itself");
    if (!parent_) throw std::logic_error("SetParent: a node without a parent is owned elsewhere; use AddChild");

    // Read before the move; afterwards the same calls would go through the new parent.
    glm::vec3 world_position = WorldPosition();
    glm::quat world_rotation = WorldRotation();
    glm::vec3 world_scale = LossyScale();

    // Move without running hooks twice: detach silently, attach, then refresh once.
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = parent;
    // The node has already left its old list, so within the same parent the index counts without
    // it: moving A to 1 in A, B, C gives B, A, C.
    if (index < 0 || static_cast<size_t>(index) > parent->children_.size()) {
        parent->children_.push_back(std::move(self));
    } else {
        parent->children_.insert(parent->children_.begin() + index, std::move(self));
    }

    if (keep_world_place) {
        // Expresses the old world place in the new parent's terms. Under an unturned parent at x =
        // 4 with scale 2, a node at world x = 10 with scale 6 gets local x = 3 and scale 3. A zero
        // parent scale gives 0, and the old size can't be kept on that axis.
        glm::vec3 parent_scale = parent->LossyScale();
        position_ = parent->InverseTransformPoint(world_position);
        rotation_ = glm::inverse(parent->WorldRotation()) * world_rotation;
        scale_ = {SafeDivide(world_scale.x, parent_scale.x), SafeDivide(world_scale.y, parent_scale.y),
                  SafeDivide(world_scale.z, parent_scale.z)};
        // The rotation no longer comes from the stored angles.
        euler_valid_ = false;
    }
    MarkTransformDirty();
    NoteTreeChange();
    RefreshActivity();
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto self = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // The target is the final position: moving index 0 to 2 in A, B, C, D gives B, C, A, D.
    // Matrices and activity don't depend on sibling order, so only the tree version changes.
    siblings.insert(siblings.begin() + to, std::move(self));
    NoteTreeChange();
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_) {
        if (n == ancestor) return true;
    }
    return false;
}

Scene* Node::GetScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Only the topmost node's scene_ is read; a subtree cut loose from its scene normally finds
    // null here.
    return n->scene_;
}

// Walks down one name per step, taking the first living child that matches and never going back to
// try a twin of the same name. Empty steps are skipped, so "a//b/" means "a/b", and an empty path
// returns this node.
Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == step && child->Alive()) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Node*>(at);
}

// Searches depth first, so a match deep under the first child is found before a direct second
// child of that name.
Node* Node::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (!child->Alive()) continue;
        if (child->name_ == name) return child.get();
        if (Node* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    if (!parent_) return name_;
    // The topmost node's name is left out unless it is the node asked about: b under a under the
    // top gives "a/b".
    std::string parent_path = parent_->parent_ ? parent_->Path() + "/" : std::string();
    return parent_path + name_;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->active_self_) return false;
    }
    return true;
}

void Node::SetActive(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // Hooks may change the tree, so gather first and then refresh what is still there.
    std::vector<Ref<Component>> components;
    Walk(true, [&](const Node& n) {
        for (const auto& c : n.components_) components.emplace_back(c.get());
        return true;
    });
    // Each Refresh works out the state afresh, so it takes in whatever the hooks before it
    // changed.
    for (auto& c : components) {
        if (c) c->Refresh();
    }
}

void Node::SetLocalPosition(const glm::vec3& position) {
    position_ = position;
    MarkTransformDirty();
}

void Node::SetLocalRotation(const glm::quat& rotation) {
    rotation_ = rotation;
    euler_valid_ = false;
    MarkTransformDirty();
}

glm::vec3 Node::LocalEuler() const {
    // The angles that were set are returned rather than worked out from the quaternion, which
    // would give another triple for the same turn: (100, 0, 0) would come back as (80, 180, 180).
    if (euler_valid_) {
        return {NormalizeDegrees(euler_hint_.x), NormalizeDegrees(euler_hint_.y), NormalizeDegrees(euler_hint_.z)};
    }
    return ToEuler(rotation_);
}

void Node::SetLocalEuler(const glm::vec3& degrees) {
    rotation_ = FromEuler(degrees);
    euler_hint_ = degrees;
    euler_valid_ = true;
    MarkTransformDirty();
}

void Node::SetLocalScale(const glm::vec3& scale) {
    scale_ = scale;
    MarkTransformDirty();
}

const glm::mat4& Node::WorldMatrix() const {
    if (world_dirty_) {
        // Scale applies first, then rotation, then the move, all within the parent's space. Asking
        // the parent for its matrix cleans it too, which is what MarkTransformDirty relies on.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), position_) * glm::mat4_cast(rotation_) *
                          glm::scale(glm::mat4(1.0f), scale_);
        world_ = parent_ ? parent_->WorldMatrix() * local : local;
        world_dirty_ = false;
    }
    return world_;
}

glm::vec3 Node::WorldPosition() const {
    return glm::vec3(WorldMatrix()[3]);
}

void Node::SetWorldPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Node::WorldRotation() const {
    // Composed from the quaternions rather than taken from the matrix, so scale can't distort it.
    return parent_ ? parent_->WorldRotation() * rotation_ : rotation_;
}

void Node::SetWorldRotation(const glm::quat& rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->WorldRotation()) * rotation : rotation);
}

glm::vec3 Node::WorldEuler() const {
    return parent_ ? ToEuler(WorldRotation()) : LocalEuler();
}

glm::vec3 Node::LossyScale() const {
    // A plain product per axis that ignores rotations between the levels, so it is only
    // approximate below a turned node whose ancestors scale unevenly.
    return parent_ ? parent_->LossyScale() * scale_ : scale_;
}

glm::vec3 Node::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Node::InverseTransformPoint(const glm::vec3& world) const {
    // Built from the parts rather than by inverting the matrix, so zero scales give 0, not NaN.
    glm::vec3 local = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes WorldMatrix in reverse: the parent's part first, then the move, the rotation and the
    // scale. With position 4 and scale 2, a parent-space 10 becomes (10 - 4) / 2 = 3.
    local = glm::inverse(rotation_) * (local - position_);
    return {SafeDivide(local.x, scale_.x), SafeDivide(local.y, scale_.y), SafeDivide(local.z, scale_.z)};
}

glm::vec3 Node::TransformDirection(const glm::vec3& local) const {
    // Leaves scale out, so the length of the vector is kept.
    return WorldRotation() * local;
}

uint64_t Node::TransformVersion() const {
    return transform_version_;
}

void Node::SetLayer(int layer, bool include_children) {
    layer_ = layer;
    if (!include_children) return;
    for (auto& child : children_) child->SetLayer(layer, true);
}

void Node::MarkTransformDirty() {
    // Raised even if the node is already dirty, but descendants are told only when the flag flips.
    // Whoever watches the version for moves of an ancestor must read WorldMatrix in between to be
    // told of the next one.
    ++transform_version_;
    // Reading a world matrix clears the flag all the way up, so a node that is still dirty has
    // dirty descendants too and nothing below needs telling again.
    if (world_dirty_) return;
    world_dirty_ = true;
    for (auto& child : children_) child->MarkTransformDirty();
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before Refresh, which looks at the node to decide whether to run Awake and OnEnable.
    raw->node_ = this;
    components_.push_back(std::move(component));
    NoteTreeChange();
    if (!Alive()) {
        raw->Destroy();
        return;
    }
    raw->Refresh();
}

void Node::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    // Ownership moves out before the erase, so erasing drops only an empty pointer, and whatever
    // Bury sets off finds the list already without the component.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    NoteTreeChange();
    Graveyard::Bury(std::move(owned));
}

} // namespace engine
