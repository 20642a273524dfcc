/*
 * Makes FirebaseStatistics an engine::Object, adding nothing in the class body.
 */
#pragma once

#include "engine/base/object.h"

namespace peaks {

class FirebaseStatistics : public engine::Object {};

} // namespace peaks
