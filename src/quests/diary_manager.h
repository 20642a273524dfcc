#pragma once

#include <string_view>
#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the diary; its settings are read and not used yet.
class DiaryManager : public engine::Object {
public:
    void Read(std::string_view) {}
};

} // namespace peaks
