#pragma once

#include "engine/render/color.h"
#include "engine/render/renderable.h"
#include "engine/scene/node.h"

// UNBUILT: the world text's body is not linked yet, so nothing of ours may look a WorldText up
// on a node or touch its colour. When it lands:
//   FindForeign<WorldText>(node) -> return node.GetComponent<WorldText>();
//   ForeignColor(text)           -> return text.GetColor();
//   SetForeignColor(text, color) -> text.SetColor(color);
namespace engine::unbuilt {

template <class T>
Renderable* FindForeign(const Node& node) {
    return nullptr;
}
inline Color ForeignColor(const Renderable& r) {
    return Color::White();
}
inline void SetForeignColor(Renderable& r, const Color& color) {}

} // namespace engine::unbuilt
