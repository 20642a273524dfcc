#pragma once

#include <cstdio>
#include <exception>

namespace engine {

// Runs a program's body and turns an exception that escapes it into a message on standard error
// and a failing exit code, so no program of the game ends in std::terminate.
template <class Body>
int GuardedMain(const char* program, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: unknown error\n", program);
    }
    return 1;
}

} // namespace engine
