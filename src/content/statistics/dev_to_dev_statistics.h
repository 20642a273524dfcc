#pragma once

#include "engine/base/object.h"

namespace peaks {

class DevToDevStatistics : public engine::Object {};

} // namespace peaks
