#pragma once

namespace engine {
class Node;
class RecyclingList;
} // namespace engine

namespace peaks {

// Turns a node of a popup's template into a vertical list of recycled cells: it clips what it
// shows, scrolls up and down over its child "Content" (made when the template has none) and stops
// at both ends. The parts are put on in code; null without a node.
engine::RecyclingList* MakeVerticalRecyclingList(engine::Node* area);

} // namespace peaks
