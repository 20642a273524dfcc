#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/base/object.h"

namespace engine {

// Identifies a bound method for removal: the owner's address and the method pointer's bytes.
struct MethodKey {
    const void* owner = nullptr;
    std::array<unsigned char, 16> bytes{};

    template <class M>
    static MethodKey Of(const void* owner, M method) {
        static_assert(sizeof(M) <= 16, "method pointer too large");
        MethodKey key;
        key.owner = owner;
        std::memcpy(key.bytes.data(), &method, sizeof(M));
        return key;
    }
    friend bool operator==(const MethodKey&, const MethodKey&) = default;
};

template <class Sig>
class Callback;

// A stored call that cannot outlive what it calls. A callback bound to an owner (a method, or a
// function tied to the owner) is skipped once the owner is destroyed; a free callback holds a
// plain function or a lambda that captures nothing. A capturing lambda must name its owner.
//
// Calls never allocate: plain functions, bound methods and small plain functors are stored
// inline, and other functions live in a shared block that a call holds on to, so a callback
// may be replaced or cleared from inside its own call.
template <class R, class... A>
class Callback<R(A...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    // Plain functions and lambdas without captures.
    template <class F, class = std::enable_if_t<std::is_convertible_v<F, R (*)(A...)>>>
    Callback(F fn) : plain_(static_cast<R (*)(A...)>(fn)) {
        key_ = MethodKey::Of(nullptr, plain_);
    }

    // A method of an owner.
    template <class T, class M, class = std::enable_if_t<std::is_member_function_pointer_v<M>>>
    Callback(T* owner, M method) : owner_(owner), bound_(true), target_(owner), invoke_(&InvokeMethod<T, M>) {
        static_assert(sizeof(M) <= sizeof(method_), "method pointer too large");
        std::memcpy(method_, &method, sizeof(M));
        key_ = MethodKey::Of(owner, method);
    }

    // Any function that may only run while the owner lives.
    template <class F, class = std::enable_if_t<!std::is_member_function_pointer_v<F>>>
    Callback(Object* owner, F fn) : owner_(owner), bound_(true) {
        Store(std::move(fn));
        key_.owner = owner;
    }

    // A function that touches nothing that can die (tests, statics); the caller vouches for it.
    template <class F>
    static Callback Free(F fn) {
        Callback callback;
        callback.Store(std::move(fn));
        return callback;
    }

    // True when set and, for a bound callback, the owner still lives.
    explicit operator bool() const { return (plain_ || invoke_ || fn_) && (!bound_ || owner_); }

    // Calls it when it can run; otherwise does nothing and returns a default value.
    R operator()(A... args) const {
        if (!*this) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        if (plain_) return plain_(std::forward<A>(args)...);
        if (invoke_) {
            // Copy what the call needs first: the call may overwrite this callback.
            unsigned char method[sizeof(method_)];
            std::memcpy(method, method_, sizeof(method_));
            return invoke_(target_, method, std::forward<A>(args)...);
        }
        auto fn = fn_; // keeps the function alive even if the call replaces this callback
        return (*fn)(std::forward<A>(args)...);
    }

    const MethodKey& Key() const { return key_; }
    bool IsBound() const { return bound_; }

private:
    using Invoker = R (*)(void*, const unsigned char*, A...);

    template <class T, class M>
    static R InvokeMethod(void* target, const unsigned char* bytes, A... args) {
        M method;
        std::memcpy(&method, bytes, sizeof(M));
        return (static_cast<T*>(target)->*method)(std::forward<A>(args)...);
    }

    // Small plain functors (a lambda capturing `this` or a pointer or two) live inline like a
    // method; anything else goes into the shared block.
    template <class F>
    static R InvokeInline(void*, const unsigned char* bytes, A... args) {
        alignas(F) unsigned char copy[sizeof(F)];
        std::memcpy(copy, bytes, sizeof(F));
        return (*std::launder(reinterpret_cast<F*>(copy)))(std::forward<A>(args)...);
    }

    template <class F>
    void Store(F fn) {
        if constexpr (std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F> &&
                      sizeof(F) <= sizeof(method_) && alignof(F) <= alignof(void*)) {
            std::memcpy(method_, static_cast<const void*>(&fn), sizeof(F));
            invoke_ = &InvokeInline<F>;
        } else {
            fn_ = std::make_shared<const std::function<R(A...)>>(std::move(fn));
        }
    }

    Ref<Object> owner_;
    bool bound_ = false;
    R (*plain_)(A...) = nullptr;
    void* target_ = nullptr;
    Invoker invoke_ = nullptr;
    alignas(void*) unsigned char method_[24] = {};
    std::shared_ptr<const std::function<R(A...)>> fn_;
    MethodKey key_;
};

} // namespace engine
