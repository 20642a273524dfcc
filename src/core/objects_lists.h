#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"

namespace peaks {

// Raised when a collection changes while it is being walked.
class CollectionModified : public std::logic_error {
public:
    CollectionModified() : std::logic_error("Collection was modified; enumeration operation may not execute.") {}
};

// Lists of objects by key, from which a random member can be taken out.
template <class K, class V>
class ObjectsLists {
public:
    virtual ~ObjectsLists() = default;

    bool Has(const K& key) const {
        const std::vector<V>* list = lists_.Find(key);
        return list && !list->empty();
    }

    // Draws a member uniformly with the game's random source and removes it. Test Has first: an
    // unknown key or an empty list raises std::out_of_range.
    V TakeRandom(const K& key) {
        std::vector<V>* list = lists_.Find(key);
        if (!list) throw std::out_of_range("The given key was not present in the lists.");
        const int32_t index = engine::Services::Random().Range(0, static_cast<int32_t>(list->size()));
        if (index < 0 || static_cast<size_t>(index) >= list->size()) throw std::out_of_range("Index was out of range.");
        V value = std::move((*list)[static_cast<size_t>(index)]);
        list->erase(list->begin() + index);
        ++version_;
        return value;
    }

    void Add(const K& key, V value) {
        lists_[key].push_back(std::move(value));
        ++version_;
    }

    virtual void Clear() {
        for (auto& [key, list] : lists_) list.clear();
        lists_.Clear();
        ++version_;
    }

    // Every member: the lists in the order their keys first came, each from first to last. It is
    // read as it is walked; changing the lists during the walk raises CollectionModified.
    class Walk {
    public:
        class iterator {
        public:
            iterator(const ObjectsLists* owner, size_t list, size_t item) : owner_(owner), list_(list), item_(item) {
                if (owner_) {
                    version_ = owner_->version_;
                    Settle();
                }
            }
            const V& operator*() const {
                Check();
                return owner_->lists_.Items()[list_].second[item_];
            }
            iterator& operator++() {
                Check();
                ++item_;
                Settle();
                return *this;
            }
            bool operator==(const iterator& other) const {
                return AtEnd() == other.AtEnd() && (AtEnd() || (list_ == other.list_ && item_ == other.item_));
            }

        private:
            bool AtEnd() const { return !owner_ || list_ >= owner_->lists_.Size(); }
            void Check() const {
                if (owner_ && owner_->version_ != version_) throw CollectionModified();
            }
            void Settle() {
                const auto& items = owner_->lists_.Items();
                while (list_ < items.size() && item_ >= items[list_].second.size()) {
                    ++list_;
                    item_ = 0;
                }
            }
            const ObjectsLists* owner_;
            size_t list_;
            size_t item_;
            uint64_t version_ = 0;
        };
        explicit Walk(const ObjectsLists* owner) : owner_(owner) {}
        iterator begin() const { return iterator(owner_, 0, 0); }
        iterator end() const { return iterator(nullptr, 0, 0); }

    private:
        const ObjectsLists* owner_;
    };
    Walk All() const { return Walk(this); }

private:
    engine::OrderedMap<K, std::vector<V>> lists_;
    uint64_t version_ = 0;
};

} // namespace peaks
