/*
 * Returns the version as text, kept in step with the header's numbers by hand.
 */
#include "core/version.h"

namespace peaks {

const char* VersionText() {
    return "0.31.5";
}

} // namespace peaks
