#pragma once

#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the loot-effects queue.
class LootEffectsManager : public engine::Object {
public:
};

} // namespace peaks
