#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace peaks {

template <class T>
class KindPool;

// The base of the tween kinds: what a track writes each frame (a position, an alpha, a setter
// call). A Tic owns its kind from its start to its stop and feeds it the eased progress; the
// stop hands the kind back to its own pool through Kill, so a kind lives exactly as long as its
// track and starting tracks allocates nothing once the pools are warm.
class Tween {
public:
    virtual ~Tween() = default;

    // For diagnostics only: the name of the track that drives it, or empty.
    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) { name_.assign(name.data(), name.size()); }

    // Drops the target and returns the kind to its pool. Only the owning track calls it.
    virtual void Kill() = 0;
    // Progress is normally 0..1 and already eased; overshooting curves pass values outside.
    virtual void Update(float progress) = 0;

private:
    template <class T>
    friend class KindPool;
    std::string name_;
    Tween* pool_next_ = nullptr;
};

// One free stack per kind, linked through the kinds themselves, so taking and returning never
// allocates. Kinds are never freed: a warm pool is what keeps a frame allocation-free. They are
// made a block at a time, so the kinds of tracks started together sit together in memory and
// the frame walk reads them in order.
template <class T>
class KindPool {
public:
    static constexpr int32_t kBlock = 64;

    static T* Take() {
        if (!head_) {
            T* block = new T[kBlock];
            created_ += kBlock;
            for (int32_t i = kBlock - 1; i >= 0; --i) Push(&block[i]);
        }
        T* kind = static_cast<T*>(head_);
        head_ = kind->pool_next_;
        kind->pool_next_ = nullptr;
        --cached_;
        return kind;
    }
    static void Push(T* kind) {
        kind->pool_next_ = head_;
        head_ = kind;
        ++cached_;
    }
    static int32_t Created() { return created_; }
    static int32_t Cached() { return cached_; }

private:
    inline static Tween* head_ = nullptr;
    inline static int32_t created_ = 0;
    inline static int32_t cached_ = 0;
};

} // namespace peaks
