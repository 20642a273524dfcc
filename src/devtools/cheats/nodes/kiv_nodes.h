#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace peaks {

template <class T>
class KivNode;

// The links of one node: to its parents and to its children. Each list exists from its first
// entry until its last one goes, and never holds a link twice.
template <class T>
class KivNodeLink {
public:
    explicit KivNodeLink(KivNode<T>* node) : Node(node) {}

    KivNode<T>* Node;
    std::optional<std::vector<KivNodeLink*>> Parents;
    std::optional<std::vector<KivNodeLink*>> Childs;

    bool HasParents() const { return Parents && !Parents->empty(); }
    bool HasChilds() const { return Childs && !Childs->empty(); }

    void ConnectChild(KivNodeLink* link) {
        AddChild(link);
        link->AddParent(this);
    }
    void DisconnectChild(KivNodeLink* link) {
        RemoveChild(link);
        link->RemoveParent(this);
    }
    void AddParent(KivNodeLink* link) { Add(Parents, link); }
    void RemoveParent(KivNodeLink* link) { Remove(Parents, link); }
    void AddChild(KivNodeLink* link) { Add(Childs, link); }
    void RemoveChild(KivNodeLink* link) { Remove(Childs, link); }

    // In insertion order; empty when the list does not exist.
    std::vector<KivNodeLink*> GetParents() const { return Parents ? *Parents : std::vector<KivNodeLink*>{}; }
    std::vector<KivNodeLink*> GetChilds() const { return Childs ? *Childs : std::vector<KivNodeLink*>{}; }

    void Destroy() {
        Node = nullptr;
        Parents.reset();
        Childs.reset();
    }

private:
    static void Add(std::optional<std::vector<KivNodeLink*>>& list, KivNodeLink* link) {
        if (!list) list.emplace();
        if (std::find(list->begin(), list->end(), link) == list->end()) list->push_back(link);
    }
    static void Remove(std::optional<std::vector<KivNodeLink*>>& list, KivNodeLink* link) {
        if (!list) return;
        list->erase(std::remove(list->begin(), list->end(), link), list->end());
        if (list->empty()) list.reset();
    }
};

template <class T>
class KivNode {
public:
    explicit KivNode(T content) : Content(std::move(content)), Link(this) {}
    KivNode(const KivNode&) = delete;
    KivNode& operator=(const KivNode&) = delete;

    T Content;
    bool Enabled = false;
    KivNodeLink<T> Link;

    void Destroy() {
        Content = T{};
        Enabled = false;
        Link.Destroy();
    }
};

// A directed graph whose nodes are keyed by the content they stand for, with links from parents
// to children. The walks are lazy: a visitor returns false to stop them.
template <class T>
class KivNodes {
public:
    using Visit = std::function<bool(KivNode<T>*)>;

    virtual ~KivNodes() = default;

    // The node of the content, made and registered when missing.
    KivNode<T>* GetNode(const T& content) {
        if (!nodes_) nodes_.emplace();
        if (auto found = nodes_->index.find(content); found != nodes_->index.end()) return found->second;
        auto& node = nodes_->order.emplace_back(std::make_unique<KivNode<T>>(content));
        nodes_->index.emplace(content, node.get());
        return node.get();
    }
    bool HasNodes() const { return nodes_.has_value(); }
    // Every node, in the order they were made.
    std::vector<KivNode<T>*> Nodes() const {
        std::vector<KivNode<T>*> all;
        if (nodes_) {
            for (const auto& node : nodes_->order) all.push_back(node.get());
        }
        return all;
    }

    void Bind(const T& parent, const T& child) { GetNode(parent)->Link.ConnectChild(&GetNode(child)->Link); }
    void Unbind(const T& parent, const T& child) { GetNode(parent)->Link.DisconnectChild(&GetNode(child)->Link); }

    // The node of the content (made when missing), then its ancestors, depth first, each once.
    void GetNodeWithParents(const T& content, const Visit& visit) {
        std::vector<KivNode<T>*> checked;
        Walk(GetNode(content), checked, visit, true);
    }
    // The node, then its descendants, depth first, each once.
    void GetNodeWithChilds(const T& content, const Visit& visit) {
        std::vector<KivNode<T>*> checked;
        Walk(GetNode(content), checked, visit, false);
    }
    std::vector<KivNode<T>*> GetNodeWithParents(const T& content) { return Collect(content, true); }
    std::vector<KivNode<T>*> GetNodeWithChilds(const T& content) { return Collect(content, false); }

    void Destroy() {
        if (!nodes_) return;
        for (auto& node : nodes_->order) node->Destroy();
        nodes_.reset();
    }

private:
    struct Store {
        std::vector<std::unique_ptr<KivNode<T>>> order;
        std::unordered_map<T, KivNode<T>*> index;
    };

    // False once the visitor has asked to stop.
    static bool Walk(KivNode<T>* node, std::vector<KivNode<T>*>& checked, const Visit& visit, bool up) {
        if (std::find(checked.begin(), checked.end(), node) != checked.end()) return true;
        checked.push_back(node);
        if (!visit(node)) return false;
        for (KivNodeLink<T>* link : up ? node->Link.GetParents() : node->Link.GetChilds()) {
            if (link->Node && !Walk(link->Node, checked, visit, up)) return false;
        }
        return true;
    }

    std::vector<KivNode<T>*> Collect(const T& content, bool up) {
        std::vector<KivNode<T>*> found;
        auto keep = [&found](KivNode<T>* node) {
            found.push_back(node);
            return true;
        };
        up ? GetNodeWithParents(content, keep) : GetNodeWithChilds(content, keep);
        return found;
    }

    std::optional<Store> nodes_;
};

// A graph whose nodes carry an on/off flag, switched along the links and read back with every
// node after its parents.
template <class T>
class KivBondedNodes : public KivNodes<T> {
public:
    using typename KivNodes<T>::Visit;

    // The node and all its ancestors on.
    void Activate(const T& content) {
        this->GetNodeWithParents(content, [](KivNode<T>* node) {
            node->Enabled = true;
            return true;
        });
    }
    // The ancestors on, the node as it was.
    void ActivateParents(const T& content) {
        KivNode<T>* start = this->GetNode(content);
        this->GetNodeWithParents(content, [start](KivNode<T>* node) {
            if (node != start) node->Enabled = true;
            return true;
        });
    }
    // The descendants off, the node as it was.
    void DeactivateChildren(const T& content) {
        KivNode<T>* start = this->GetNode(content);
        this->GetNodeWithChilds(content, [start](KivNode<T>* node) {
            if (node != start) node->Enabled = false;
            return true;
        });
    }
    void DeactivateAllNodes() {
        for (KivNode<T>* node : this->Nodes()) node->Enabled = false;
    }

    // The enabled nodes, each after all of its parents. Passes walk the waiting list from its
    // end; a pass that yields nothing ends the walk, so an enabled node under a disabled parent,
    // or on a cycle, is left out.
    void GetActivatedNodes(const Visit& visit) {
        std::vector<KivNode<T>*> checking;
        std::vector<KivNode<T>*> checked;
        for (KivNode<T>* node : this->Nodes()) {
            if (node->Enabled && !node->Link.HasParents()) checking.push_back(node);
        }
        auto contains = [](const std::vector<KivNode<T>*>& list, KivNode<T>* node) {
            return std::find(list.begin(), list.end(), node) != list.end();
        };
        while (!checking.empty()) {
            bool yielded = false;
            for (int index = static_cast<int>(checking.size()) - 1; index >= 0; --index) {
                KivNode<T>* node = checking[static_cast<size_t>(index)];
                bool ready = true;
                for (KivNodeLink<T>* parent : node->Link.GetParents()) {
                    if (!contains(checked, parent->Node)) {
                        ready = false;
                        break;
                    }
                }
                if (!ready) continue;
                checking.erase(checking.begin() + index);
                checked.push_back(node);
                yielded = true;
                if (!visit(node)) return;
                for (KivNodeLink<T>* child : node->Link.GetChilds()) {
                    KivNode<T>* next = child->Node;
                    if (next && next->Enabled && !contains(checked, next) && !contains(checking, next)) {
                        checking.push_back(next);
                    }
                }
            }
            if (!yielded) return;
        }
    }
    std::vector<KivNode<T>*> GetActivatedNodes() {
        std::vector<KivNode<T>*> found;
        GetActivatedNodes([&found](KivNode<T>* node) {
            found.push_back(node);
            return true;
        });
        return found;
    }
    std::vector<T> GetActivated() {
        std::vector<T> found;
        for (KivNode<T>* node : GetActivatedNodes()) found.push_back(node->Content);
        return found;
    }
};

} // namespace peaks
