#pragma once

#include "engine/base/object.h"

namespace peaks {

class KivStatistics : public engine::Object {};

} // namespace peaks
