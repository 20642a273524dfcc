#pragma once

namespace peaks {

// The game's version: "0.{major}.{minor}", with the store's version code beside it.
inline constexpr int kVersionMajor = 31;
inline constexpr int kVersionMinor = 5;
inline constexpr int kVersionCode = 3105;
const char* VersionText();

} // namespace peaks
