/*
 * Keeps the entries in a vector in insertion order, with a hash index from key to vector position
 * for lookups. Every change must leave both in step: for each position i, the index maps the key
 * of items_[i] to i. References, pointers and iterators into the map point into the vector, so
 * adding a new key or erasing one can invalidate them.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A map that is walked in insertion order, so anything walked or saved from it comes out the
// same on every run. Erasing keeps the order of the rest.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        // A repeated key keeps its first place but takes the last value: {a,1}, {b,2}, {a,3}
        // becomes a=3, b=2.
        for (auto& item : items) Set(item.first, item.second);
    }

    // Inserts at the end, or replaces the value in place; returns the stored value.
    V& Set(const K& key, V value) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            items_[found->second].second = std::move(value);
            return items_[found->second].second;
        }
        // The size before the append is the position the new entry will get, so the index is
        // filled first.
        index_.emplace(key, items_.size());
        items_.emplace_back(key, std::move(value));
        return items_.back().second;
    }
    V& operator[](const K& key) {
        auto found = index_.find(key);
        if (found != index_.end()) return items_[found->second].second;
        // A missing key is inserted with a value-initialised V, so use Find or Contains to look
        // without adding.
        return Set(key, V{});
    }
    V* Find(const K& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &items_[found->second].second;
    }
    const V* Find(const K& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &items_[found->second].second;
    }
    const V& At(const K& key) const {
        if (auto* value = Find(key)) return *value;
        throw std::out_of_range("key not found");
    }
    V& At(const K& key) {
        if (auto* value = Find(key)) return *value;
        throw std::out_of_range("key not found");
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }
    bool Erase(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        size_t at = found->second;
        index_.erase(found);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        // Entries behind the gap moved down by one: erasing a from a, b, c leaves b at 0 and c at
        // 1. The cost therefore grows with the number of entries after the erased one.
        for (size_t i = at; i < items_.size(); ++i) index_[items_[i].first] = i;
        return true;
    }
    void Clear() {
        items_.clear();
        index_.clear();
    }
    size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    // Mutable iteration exposes the key as well; change only the value, because the index would
    // still hold the old key.
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const std::vector<value_type>& Items() const { return items_; }

private:
    std::vector<value_type> items_;
    std::unordered_map<K, size_t, Hash> index_;
};

} // namespace engine
