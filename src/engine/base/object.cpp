#include "engine/base/object.h"

namespace engine {

namespace detail {
void RetainCell(LifeCell* cell) {
    ++cell->handles;
}

void ReleaseCell(LifeCell* cell) {
    if (--cell->handles == 0) delete cell;
}
} // namespace detail

// The object holds one count on its own cell, so the cell lives as long as the object or any handle.
Object::Object() : cell_(new LifeCell{1, true}) {}

Object::~Object() {
    // A derived destructor has already run here, so only the base's own bookkeeping remains;
    // owners that want the hooks call Destroy() before deleting.
    destroy_called_ = true;
    cell_->alive = false;
    detail::ReleaseCell(cell_);
}

void Object::Destroy() {
    if (destroy_called_) return;
    destroy_called_ = true;
    BeforeDeath();
    cell_->alive = false;
    OnDestroy();
}

namespace {
// Freeing a buried object may bury others, also while the program exits: the list drains itself
// before it goes, so nothing is pushed into a vector that is being destroyed.
struct BuriedList {
    std::vector<std::unique_ptr<Object>> items;
    ~BuriedList() {
        while (!items.empty()) {
            std::vector<std::unique_ptr<Object>> batch;
            batch.swap(items);
            batch.clear();
        }
    }
};

std::vector<std::unique_ptr<Object>>& Buried() {
    static BuriedList buried;
    return buried.items;
}
} // namespace

void Graveyard::Bury(std::unique_ptr<Object> object) {
    if (!object) return;
    object->Destroy();
    Buried().push_back(std::move(object));
}

void Graveyard::Flush() {
    // Freeing may bury more (a parent freeing its children), so drain until empty.
    auto& buried = Buried();
    while (!buried.empty()) {
        std::vector<std::unique_ptr<Object>> batch;
        batch.swap(buried);
        batch.clear();
    }
}

size_t Graveyard::Size() {
    return Buried().size();
}

} // namespace engine
