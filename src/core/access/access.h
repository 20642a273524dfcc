#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace peaks {

struct AccessJson;

// An access condition: a small boolean tree that settings carry to say whether a sale option, a
// quest, a character, an act, an adventure, a currency or a reward row is available now. A
// feature builds its trees once when it reads its settings and asks IsEnabled whenever it must
// decide; each evaluation reads the managers afresh, so nothing is cached. The kinds are made by
// name through AccessFactory; the logic operators and the range bases live beside this class.
class Access {
public:
    Access() = default;
    virtual ~Access() = default;
    Access(const Access&) = delete;
    Access& operator=(const Access&) = delete;

    // Null for a missing record or one without a type; otherwise Create. A type that names no
    // kind, or a malformed parameter, raises.
    static std::unique_ptr<Access> TryCreate(const AccessJson* json);
    static std::unique_ptr<Access> Create(const AccessJson& json);

    virtual void Init(const AccessJson& data) { (void)data; }
    virtual bool IsEnabled() = 0;

    // The nodes of this tree that are a T (or derive from it), depth first, the node before its
    // children. Searches look at the shape only: a node under a Not or a false branch counts.
    template <class T>
    std::vector<T*> Find() {
        std::vector<T*> found;
        ForEach<T>([&found](T* node) {
            found.push_back(node);
            return true;
        });
        return found;
    }
    template <class T>
    T* FindFirst() {
        T* first = nullptr;
        ForEach<T>([&first](T* node) {
            first = node;
            return false;
        });
        return first;
    }
    // Walks the T nodes one at a time until the visitor answers false.
    template <class T>
    void ForEach(const std::function<bool(T*)>& visit) {
        Walk([&visit](Access* node) {
            auto* t = dynamic_cast<T*>(node);
            return t == nullptr || visit(t);
        });
    }

    // Pre-order over the tree; stops, answering false, as soon as the visitor does.
    virtual bool Walk(const std::function<bool(Access*)>& visit) { return visit(this); }
};

} // namespace peaks
