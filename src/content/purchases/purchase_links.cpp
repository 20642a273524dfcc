/*
 * Keeps one Grants for the whole process, built with every function unset.
 */
#include "content/purchases/purchase_links.h"

namespace peaks::unbuilt::purchase_grants {

Grants& Current() {
    static Grants grants;
    return grants;
}

} // namespace peaks::unbuilt::purchase_grants
