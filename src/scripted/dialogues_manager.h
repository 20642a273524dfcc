#pragma once

#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the dialogues.
class DialoguesManager : public engine::Object {
public:
    void Init() {}
};

} // namespace peaks
