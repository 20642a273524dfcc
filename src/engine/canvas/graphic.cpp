/*
 * Gathers what a graphic's ancestors decide for it: groups give alpha and ray blocking, masks the
 * clip, and a canvas the sort key.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/raycast.h"
#include "engine/scene/node.h"

namespace engine {

RectTransform* Graphic::Rect() const {
    return GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
}

float Graphic::InheritedAlpha() const {
    return GetNode() ? color_.a * CanvasGroup::AlphaAt(*GetNode()) : color_.a;
}

bool Graphic::CatchesRay(const Camera::Ray& ray, float* distance) const {
    const Node* node = GetNode();
    RectTransform* rect = Rect();
    if (!raycast_target_ || !Running() || !node || !rect) return false;
    if (!CanvasGroup::BlocksRaycastsAt(*node)) return false;
    glm::vec2 local;
    if (!RayOnNodePlane(*node, ray, &local, distance)) return false;
    glm::vec4 r = rect->Rect();
    // The upper and right edges are outside, so a point on the edge shared by two adjoining
    // rectangles hits only one. The distance was passed on before this test and means a hit only
    // when the result is true.
    if (local.x < r.x || local.y < r.y || local.x >= r.x + r.z || local.y >= r.y + r.w) return false;
    return RectMask::PassesAt(*node, ray);
}

bool Graphic::MakeGraphicState(TexturePtr texture, DrawState* state, ShaderKind fallback) const {
    const Node* node = GetNode();
    if (!node) return false;
    glm::vec4 clip;
    // Asked before the state is written, so a false result leaves the caller's state untouched.
    if (!RectMask::ClipAt(*node, &clip)) return false;
    Canvas* canvas = Canvas::SortingCanvasOf(*node);
    *state = canvas ? MakeState(canvas->GraphicSortKey(), std::move(texture), fallback)
                    : MakeState(std::move(texture), fallback);
    // Must follow the assignment above, which replaces the whole state.
    state->clip = clip;
    return true;
}

} // namespace engine
