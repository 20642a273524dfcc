#pragma once

#include "engine/base/object.h"

namespace peaks {

class PlayerState : public engine::Object {};

} // namespace peaks
