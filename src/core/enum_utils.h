#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace peaks {

// Raised by the strict reading of an enumeration member that does not exist.
class UnknownEnumName : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The member of a described enumeration whose name is exactly the text.
template <class E>
std::optional<E> FindEnumMember(std::string_view name) {
    std::optional<E> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        if (!found && name == member.name) found = member.value;
    });
    return found;
}

// A member name, or a value written as decimal digits with an optional minus: older settings
// store some kinds by number. A number needs no member of that value.
template <class E>
std::optional<E> ReadEnumText(std::string_view text) {
    if (auto member = FindEnumMember<E>(text)) return member;
    std::underlying_type_t<E> number{};
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return static_cast<E>(number);
}

// Lenient reading of a settings text: an unknown or empty name gives the member with value 0.
struct EnumHelper {
    template <class E>
    static E Parse(std::string_view name) {
        return ReadEnumText<E>(name).value_or(static_cast<E>(0));
    }
};

// Strict reading: an unknown name is an error, and the settings that hold it cannot be read.
struct EnumUtils {
    template <class E>
    static E ToEnum(std::string_view name) {
        if (auto member = ReadEnumText<E>(name)) return *member;
        throw UnknownEnumName("Requested value '" + std::string(name) + "' was not found.");
    }
};

} // namespace peaks
