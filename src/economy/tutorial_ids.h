#pragma once

#include <cstdint>
#include <string>

#include "engine/base/json.h"

namespace peaks {

// Reads the tutorial that a booster's settings name: its TutorialId member name, or its number
// (as a number or as text). An absent one is 0, or an error naming the file and the field when
// the booster needs one.
int32_t ReadTutorialId(const engine::json::value& value, const std::string& resource, const std::string& path,
                       bool required);

} // namespace peaks
