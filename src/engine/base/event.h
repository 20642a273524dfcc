#pragma once

#include <vector>

#include "engine/base/callback.h"

namespace engine {

// A list of subscribers called in subscription order. Subscribing twice calls twice; removing
// takes away the latest matching subscription and ignores one that is absent. Invoking walks a
// snapshot, so handlers may add, remove or destroy anything, their own owner included; a handler
// whose owner died is skipped.
template <class... A>
class Event {
public:
    template <class T, class M>
    void Add(T* owner, M method) {
        handlers_.push_back(Callback<void(A...)>(owner, method));
    }
    void Add(void (*fn)(A...)) { handlers_.push_back(Callback<void(A...)>(fn)); }

    template <class T, class M>
    void Remove(T* owner, M method) {
        RemoveKey(MethodKey::Of(owner, method));
    }
    void Remove(void (*fn)(A...)) { RemoveKey(MethodKey::Of(nullptr, fn)); }

    // Removes every subscription of an owner.
    void RemoveAll(const void* owner) {
        std::erase_if(handlers_, [owner](const auto& h) { return h.Key().owner == owner; });
    }

    void Invoke(A... args) {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (const auto& handler : snapshot) handler(args...);
    }
    void operator()(A... args) { Invoke(args...); }

    void Clear() { handlers_.clear(); }
    size_t Count() const { return handlers_.size(); }
    bool Empty() const { return handlers_.empty(); }

private:
    void RemoveKey(const MethodKey& key) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->Key() == key) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }

    std::vector<Callback<void(A...)>> handlers_;
};

} // namespace engine
