/*
 * Makes FacebookManager an engine::Object, adding nothing in the class body.
 */
#pragma once

#include "engine/base/object.h"

namespace peaks {

class FacebookManager : public engine::Object {};

} // namespace peaks
