#pragma once

namespace peaks {

// The engine layer of the map's pictures and templates ("LocView"): the map camera sees it, the
// interface camera does not, and the map's hit tests can pick it alone.
constexpr int LocViewLayer() {
    return 8;
}

} // namespace peaks
