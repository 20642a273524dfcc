#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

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

// Lenient reading of a settings text: an unknown or empty name gives the member with value 0.
struct EnumHelper {
    template <class E>
    static E Parse(std::string_view name) {
        return FindEnumMember<E>(name).value_or(static_cast<E>(0));
    }
};

// Strict reading: an unknown name is an error, and the settings that hold it cannot be read.
struct EnumUtils {
    template <class E>
    static E ToEnum(std::string_view name) {
        if (auto member = FindEnumMember<E>(name)) return *member;
        throw UnknownEnumName("Requested value '" + std::string(name) + "' was not found.");
    }
};

} // namespace peaks
