#pragma once

#include <string>

namespace engine::gl {

// Compiles a vertex and a fragment shader from source and links them into a program, which it
// returns. On failure it returns 0 and, when error is given, says which stage does not compile or
// that the two do not link, with the driver's log. Needs the current GL context.
unsigned LinkProgram(const char* vertex, const char* fragment, std::string* error);

} // namespace engine::gl
