#pragma once

#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace peaks {

// Reusable objects kept by key (a view kind, a template name), a stack per key. Callers take
// when Has says so and make a new object otherwise; a released object is pushed back. The pool
// only holds its objects: it never makes, destroys or tells them anything, and it checks neither
// duplicates nor whether an object belongs to its key.
template <class K, class V>
class ObjectsPool {
public:
    bool Has(const K& key) const {
        auto found = stacks_.find(key);
        return found != stacks_.end() && !found->second.empty();
    }

    // The object pushed last under the key. Test Has first: an unknown key raises
    // std::out_of_range and an emptied one std::logic_error.
    V Take(const K& key) {
        auto found = stacks_.find(key);
        if (found == stacks_.end()) throw std::out_of_range("The given key was not present in the pool.");
        if (found->second.empty()) throw std::logic_error("Stack empty.");
        V value = std::move(found->second.back());
        found->second.pop_back();
        return value;
    }

    void Push(const K& key, V value) { stacks_[key].push_back(std::move(value)); }

    // Forgets every object and key; the objects' owner disposes of them.
    void Clear() {
        for (auto& [key, stack] : stacks_) stack.clear();
        stacks_.clear();
    }

    size_t KeyCount() const { return stacks_.size(); }

private:
    std::unordered_map<K, std::vector<V>> stacks_;
};

} // namespace peaks
