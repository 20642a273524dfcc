#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace peaks {

// A free list of interface objects that are reused rather than freed: black screens, spinners,
// button companions, effects. It owns every object it ever made for the whole run; Take hands
// out an idle one (or a new one) and Push takes it back.
template <class T>
class UiPool {
public:
    T* Take() {
        if (!idle_.empty()) {
            T* item = idle_.back();
            idle_.pop_back();
            return item;
        }
        all_.push_back(std::make_unique<T>());
        return all_.back().get();
    }
    void Push(T* item) {
        if (std::find(idle_.begin(), idle_.end(), item) == idle_.end()) idle_.push_back(item);
    }
    size_t Idle() const { return idle_.size(); }
    size_t Made() const { return all_.size(); }

private:
    std::vector<std::unique_ptr<T>> all_;
    std::vector<T*> idle_;
};

} // namespace peaks
