#pragma once

#include <string>

#include "engine/base/callback.h"

namespace peaks {

// A named handle on the mouse's global lock that counts at most once: locking it twice or
// unlocking it when it holds nothing does nothing, so a component that keeps one locker can
// never lock twice or release what it did not take. The name is for diagnosis.
class MouseLocker {
public:
    using Action = engine::Callback<void()>;

    explicit MouseLocker(std::string name = {}) : name_(std::move(name)) {}
    ~MouseLocker() = default;

    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Name() const { return name_; }
    bool Locked() const { return locked_; }

    void Lock();
    void Unlock();

    // The hooks to the mouse, installed by Mouse::Init.
    static void Init(Action action_lock, Action action_unlock);
    inline static Action ActionLock;
    inline static Action ActionUnlock;

private:
    std::string name_;
    bool locked_ = false;
};

} // namespace peaks
