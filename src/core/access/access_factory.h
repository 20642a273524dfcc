#pragma once

#include <memory>

#include "core/access/access_type.h"

namespace peaks {

class Access;

// Makes the node of each kind, uninitialised. Every member but None has exactly one class.
struct AccessFactory {
    // Throws std::invalid_argument "Unknown AccessType <name or number>" for None and for numbers
    // outside the enumeration.
    static std::unique_ptr<Access> Create(AccessType type);
};

} // namespace peaks
