/*
 * Declares an engine object type that adds no members of its own.
 */
#pragma once

#include "engine/base/object.h"

namespace peaks {

class AppsFlyerStatistics : public engine::Object {};

} // namespace peaks
