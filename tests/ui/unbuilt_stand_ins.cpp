// UNBUILT: the bodies of the canvas classes that labels use come with the canvas. Until they
// land, these minimal ones let the label tests link. Each group is weak, so the real bodies win
// wherever they are linked, and vanishes once its source exists.
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace engine {

#if !__has_include("engine/canvas/graphic.cpp")
__attribute__((weak)) RectTransform* Graphic::Rect() const {
    return GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
}
__attribute__((weak)) float Graphic::InheritedAlpha() const {
    return color_.a;
}
#endif

#if !__has_include("engine/canvas/rect_transform.cpp")
__attribute__((weak)) void RectTransform::SetSizeDelta(glm::vec2 size) {
    size_delta_ = size;
}
__attribute__((weak)) void RectTransform::Layout() {
    size_ = size_delta_; // a root rectangle: its size is its size delta
}
__attribute__((weak)) glm::vec4 RectTransform::Rect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}
#endif

} // namespace engine
