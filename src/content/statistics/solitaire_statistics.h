#pragma once

#include "engine/base/object.h"

namespace peaks {

class SolitaireStatistics : public engine::Object {};

} // namespace peaks
