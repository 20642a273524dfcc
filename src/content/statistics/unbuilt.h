#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// UNBUILT: what statistics call of parts whose bodies are not in the build yet. Each function
// stands for one real call, named beside it; wiring one up means replacing its body in
// unbuilt.cpp by that call.
namespace peaks {
class ServerTime;
}

namespace peaks::stat_unbuilt {

// Game::ServerTime(), and its Now().
ServerTime& Clock();
int64_t Now();

} // namespace peaks::stat_unbuilt
