/*
 * Judges by the local interface list alone: one running interface with an IPv4 or IPv6 address
 * that is not loopback is enough, and no server is contacted.
 */
#include "engine/services/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {

bool Reachability::SystemReports() const {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        // getifaddrs can list an interface without an address.
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        found = up && !(entry->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(list);
    return found;
}

} // namespace engine
