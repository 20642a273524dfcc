/*
 * Carries either a value or an error text through a chain of calls. One flag decides which of the
 * two counts, and the constructor and the factories set it. The combinators leave the object
 * unchanged, run only the function for the side that holds and hand an unhandled error text on.
 * Unwrap, Expect and their error twins end the chain and throw ResultError on the wrong side.
 */
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace peaks {

// Raised when a result is unwrapped the wrong way.
class ResultError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value or the reason there is none, copied like a value. Fields in order: whether there is
// content, the content (the type's empty value when there is none), the error text (empty on
// success).
template <class T>
class Result {
public:
    static constexpr const char* kWrappedNull = "Wrapped null into Result";

    // Not explicit, so a function returning Result can simply return a T.
    Result(T value) : has_content_(true), content_(std::move(value)) {}
    static Result Ok(T value) { return Result(std::move(value)); }
    // A named maker keeps an error apart from a value even when T is std::string.
    static Result Error(std::string error_msg) {
        Result result;
        result.error_message_ = std::move(error_msg);
        return result;
    }
    // Ok when the value is there: an engaged optional, or a pointer that is not null.
    static Result Wrap(std::optional<T> value, std::string error_msg = kWrappedNull) {
        return value ? Ok(std::move(*value)) : Error(std::move(error_msg));
    }
    static Result Wrap(T value, std::string error_msg = kWrappedNull) requires(std::is_pointer_v<T> ||
                                                                               requires(const T& v) { v == nullptr; }) {
        return value != nullptr ? Ok(std::move(value)) : Error(std::move(error_msg));
    }

    bool HasContent() const { return has_content_; }
    // Does not check the flag: on an error it gives the empty T, for example 0 for int, so ask
    // IsOk first where that could pass for a value.
    const T& Content() const { return content_; }
    const std::string& ErrorMessage() const { return error_message_; }

    bool IsOk() const { return has_content_; }
    bool IsError() const { return !has_content_; }
    bool Contains(const T& value) const { return has_content_ && content_ == value; }
    bool ContainsError(const std::string& error) const { return !has_content_ && error_message_ == error; }

    // The reference points into this object and ends with it; copy the value when unwrapping a
    // temporary.
    const T& Unwrap() const {
        if (!has_content_) throw ResultError("Cannot unwrap content from Result. Error: " + error_message_);
        return content_;
    }
    const std::string& UnwrapError() const {
        if (has_content_) throw ResultError("Cannot unwrap error from Result. Content: " + TextOf(content_));
        return error_message_;
    }
    const T& Expect(const std::string& msg) const {
        // Only msg is thrown; the stored error text is left out, unlike in Unwrap.
        if (!has_content_) throw ResultError(msg);
        return content_;
    }
    const std::string& ExpectError(const std::string& msg) const {
        if (has_content_) throw ResultError(msg);
        return error_message_;
    }
    T UnwrapOr(T default_value) const { return has_content_ ? content_ : std::move(default_value); }
    // f() or f(error text).
    template <class F>
    T UnwrapOrElse(F f) const {
        if (has_content_) return content_;
        // A function that can be called with the text gets it, even if it would also work with no
        // argument.
        if constexpr (std::is_invocable_v<F, const std::string&>) {
            return f(error_message_);
        } else {
            return f();
        }
    }

    template <class U>
    Result<U> And(const Result<U>& result) const {
        return has_content_ ? result : Result<U>::Error(error_message_);
    }
    // func must itself return a Result by value, since R::Error builds the failure; the text
    // passes on unchanged while the content type may differ.
    template <class F>
    auto AndThen(F func) const -> std::invoke_result_t<F, const T&> {
        using R = std::invoke_result_t<F, const T&>;
        return has_content_ ? func(content_) : R::Error(error_message_);
    }
    // Takes the other result whole when this one failed, so this error text is dropped.
    Result Or(const Result& other_result) const { return has_content_ ? *this : other_result; }
    // resultFunc() or resultFunc(error text).
    template <class F>
    Result OrElse(F result_func) const {
        if (has_content_) return *this;
        if constexpr (std::is_invocable_v<F, const std::string&>) {
            return result_func(error_message_);
        } else {
            return result_func();
        }
    }
    // The decay makes the new result own its content: a function returning const std::string&
    // gives Result<std::string>.
    template <class F>
    auto Map(F map_func) const -> Result<std::decay_t<std::invoke_result_t<F, const T&>>> {
        using U = std::decay_t<std::invoke_result_t<F, const T&>>;
        return has_content_ ? Result<U>::Ok(map_func(content_)) : Result<U>::Error(error_message_);
    }
    template <class U, class F>
    U MapOr(U default_value, F map_func) const {
        return has_content_ ? map_func(content_) : std::move(default_value);
    }
    // Unlike in UnwrapOrElse, the default function must take the error text.
    template <class D, class F>
    auto MapOrElse(D default_value_func, F map_func) const -> std::invoke_result_t<F, const T&> {
        return has_content_ ? map_func(content_) : default_value_func(error_message_);
    }

private:
    Result() = default;
    // Lets UnwrapError compile for a T that fmt cannot format, which shows as "(value)".
    template <class V>
    static std::string TextOf(const V& value) {
        if constexpr (fmt::is_formattable<V>::value) {
            return fmt::format("{}", value);
        } else {
            return "(value)";
        }
    }

    bool has_content_ = false;
    // An error still constructs a T, so Error needs T to have a default constructor.
    T content_{};
    std::string error_message_;
};

} // namespace peaks
