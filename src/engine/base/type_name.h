#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The class name of a type as its code writes it, without namespaces ("JokerCard"), rather than
// the compiler's mangled form. Falls back to the mangled name when it cannot be read.
std::string ShortTypeName(const std::type_info& type);
// The same from a mangled name as std::type_info::name() gives it.
std::string ShortTypeName(const char* mangled);

} // namespace engine
