#pragma once

#include <cstdint>

namespace peaks {

// How hard a level is; the harder ones pay more coins at the win.
enum class LevelHard : int32_t { Normal = 0, Red = 1, Purple = 2 };

} // namespace peaks
