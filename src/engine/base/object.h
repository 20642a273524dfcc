#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {

// The lifetime cell that an object shares with the handles pointing at it. It outlives the object
// while any handle remains, so a handle can always ask whether its target is still there.
struct LifeCell {
    uint32_t handles = 0; // the object's own count plus one per handle
    bool alive = true;
};

// Raised when a handle is used after its target died. Frame steps log it; tests fail on it.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("use of a destroyed object") {}
};

// Base of everything that other objects may refer to beyond a single call: nodes, components,
// popups, loaders, managers. Destroy() marks the object dead at once, so every Ref to it tests
// false from then on, and its owner frees it later (the scene at the end of the frame). Deleting
// it directly is also allowed and marks it dead too.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool Alive() const { return cell_->alive; }
    // Marks the object dead and lets it react (OnDestroy). Calling it again does nothing.
    void Destroy();

    LifeCell* Cell() const { return cell_; }

protected:
    // Called once, at Destroy() or just before deletion, after the object has been marked dead.
    virtual void OnDestroy() {}
    // For engine bases only: runs just before the object is marked dead (a component stops
    // running here, so its OnDisable still sees a live object).
    virtual void BeforeDeath() {}

private:
    LifeCell* cell_;
    bool destroy_called_ = false;
};

namespace detail {
void RetainCell(LifeCell* cell);
void ReleaseCell(LifeCell* cell);
} // namespace detail

// A weak handle to an Object. Tests false once the target is destroyed and throws DeadReference
// when dereferenced then. Cheap to copy; holds no ownership.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Peek());
    }
    Ref(const Ref& other) { Reset(other.ptr_, other.cell_); }
    Ref(Ref&& other) noexcept : ptr_(other.ptr_), cell_(other.cell_) {
        other.ptr_ = nullptr;
        other.cell_ = nullptr;
    }
    Ref& operator=(const Ref& other) {
        if (this != &other) Reset(other.ptr_, other.cell_);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Drop();
            ptr_ = other.ptr_;
            cell_ = other.cell_;
            other.ptr_ = nullptr;
            other.cell_ = nullptr;
        }
        return *this;
    }
    ~Ref() { Drop(); }

    explicit operator bool() const { return cell_ && cell_->alive; }
    bool Valid() const { return static_cast<bool>(*this); }

    T* Get() const {
        if (!*this) throw DeadReference();
        return ptr_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // The target when alive, null otherwise; never throws.
    T* Peek() const { return *this ? ptr_ : nullptr; }
    // The address held, alive or not: for identity only (comparisons, map keys).
    const void* Identity() const { return ptr_; }

    void Reset() { Drop(); }
    void Reset(T* target) { Reset(target, target ? static_cast<const Object*>(target)->Cell() : nullptr); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.ptr_ == b.ptr_; }
    friend bool operator==(const Ref& a, const T* b) { return a.Peek() == b; }

private:
    void Reset(T* target, LifeCell* cell) {
        if (cell) detail::RetainCell(cell);
        Drop();
        ptr_ = target;
        cell_ = cell;
    }
    void Drop() {
        if (cell_) detail::ReleaseCell(cell_);
        ptr_ = nullptr;
        cell_ = nullptr;
    }

    T* ptr_ = nullptr;
    LifeCell* cell_ = nullptr;
};

template <class T>
Ref<T> RefTo(T* target) {
    return Ref<T>(target);
}

// Objects whose death was declared during the frame wait here and are freed when the frame ends,
// so code that destroyed something from inside its own callback can still return through it.
class Graveyard {
public:
    static void Bury(std::unique_ptr<Object> object);
    // Frees everything buried so far, including what is buried while freeing. Called once a frame.
    static void Flush();
    static size_t Size();
};

} // namespace engine
