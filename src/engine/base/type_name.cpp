/*
 * Reduces a mangled type name to its last component with the C++ ABI's demangler.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    return ShortTypeName(type.name());
}

std::string ShortTypeName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler mallocs its result, so it is freed once name holds a copy.
    std::free(demangled);
    if (auto at = name.rfind("::"); at != std::string::npos) name = name.substr(at + 2);
    return name;
}

} // namespace engine
