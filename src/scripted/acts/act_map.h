#pragma once

namespace peaks {

class ThemedLocation;
class MapWorld;

// The map location that scripts work on: the location manager's map, entered last. None before
// the game is built or a map was entered.
ThemedLocation* ActMap();
MapWorld* ActMapWorld();

} // namespace peaks
