/*
 * Moves a content rectangle inside a viewport by writing its anchored position. Drag events place
 * the content at once, relative to where the press found it, while Update measures the drag's
 * speed and, after release, glides or springs back with it. Both ask EdgeOffset how far the
 * content would stand off its edge and move it through SetContentPosition, which holds a locked
 * axis still. Listeners are told from Update, by comparing with the position it saw last, so a
 * ScrollBy is announced by the next Update and not from within the call.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// Speeds below this many units a second count as stopped.
constexpr float kStopSpeed = 1.0f;
// How quickly the measured drag speed follows the finger.
constexpr float kVelocityFollow = 10.0f;
// Content this close to its edge after springing back is put on it.
constexpr float kSnap = 0.01f;
// How stiff the rubber is when the content is pulled past an edge.
constexpr float kRubber = 0.55f;

// Turns a pull past the edge into a smaller visible stretch, which nears the view's size however
// far the pull goes. With a view of 400, a pull of 100 gives (1 - 1 / 1.1375) * 400, about 48. The
// sign of the pull is kept, and a view without size gives no stretch.
float RubberDelta(float over, float view) {
    if (!(view > 0.0f)) return 0.0f;
    return (1.0f - 1.0f / (std::abs(over) * kRubber / view + 1.0f)) * view * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards a target (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& speed, float smooth_time, float dt) {
    // omega divides by this time, so an elasticity of zero or less becomes a very quick spring and
    // not a division by zero.
    smooth_time = std::max(0.0001f, smooth_time);
    float omega = 2.0f / smooth_time;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = 0.0f;
    }
    return result;
}
} // namespace

RectTransform* ScrollView::Content() const {
    return content_.Peek();
}

void ScrollView::SetContent(RectTransform* content) {
    content_.Reset(content);
    // The next Update then just records where the new content stands; otherwise the jump between
    // the two rectangles would be announced as a move, or measured as drag speed.
    has_previous_ = false;
}

RectTransform* ScrollView::Viewport() const {
    if (RectTransform* viewport = viewport_.Peek()) return viewport;
    return GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
}

void ScrollView::SetViewport(RectTransform* viewport) {
    viewport_.Reset(viewport);
}

glm::vec4 ScrollView::ViewBounds() const {
    RectTransform* viewport = Viewport();
    if (!viewport) return {0, 0, 0, 0};
    glm::vec4 r = viewport->Rect();
    return {r.x, r.y, r.x + r.z, r.y + r.w};
}

glm::vec4 ScrollView::ContentBounds() const {
    RectTransform* content = Content();
    if (!content) return {0, 0, 0, 0};
    glm::vec2 at(content->GetNode()->LocalPosition());
    glm::vec2 scale(content->GetNode()->LocalScale());
    glm::vec4 r = content->Rect();
    glm::vec2 lo = at + glm::vec2(r.x, r.y) * scale;
    glm::vec2 hi = at + glm::vec2(r.x + r.z, r.y + r.w) * scale;
    // A negative scale swaps the ends, so they are sorted again.
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
}

glm::vec2 ScrollView::EdgeOffset(glm::vec2 delta) const {
    glm::vec4 view = ViewBounds();
    glm::vec4 content = ContentBounds();
    RectTransform* rect = Content();
    glm::vec2 pivot = rect ? rect->Pivot() : glm::vec2(0.5f);
    glm::vec2 offset{0, 0};
    bool axes[2] = {horizontal_, vertical_};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        float lo = content[a] + delta[a];
        float hi = content[a + 2] + delta[a];
        float view_lo = view[a];
        float view_hi = view[a + 2];
        // Content smaller than the viewport rests where its pivot puts it.
        float excess = (view_hi - view_lo) - (hi - lo);
        // The range is widened to the viewport's size, shared out by the pivot. A view of 0..400
        // with content at 0..100 and pivot 1 gives -300..100, so the offset is 300 and the content
        // rests at 300..400.
        if (excess > 0.0f) {
            lo -= excess * pivot[a];
            hi += excess * (1.0f - pivot[a]);
        }
        if (lo > view_lo) {
            offset[a] = view_lo - lo;
        } else if (hi < view_hi) {
            offset[a] = view_hi - hi;
        }
    }
    return offset;
}

glm::vec2 ScrollView::ContentPosition() const {
    RectTransform* content = Content();
    return content ? content->AnchoredPosition() : glm::vec2(0, 0);
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    RectTransform* content = Content();
    if (!content) return;
    glm::vec2 now = content->AnchoredPosition();
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position == now) return;
    content->SetAnchoredPosition(position);
    content->Layout();
}

void ScrollView::ScrollBy(glm::vec2 delta) {
    SetContentPosition(ContentPosition() + delta);
}

glm::vec2 ScrollView::NormalizedPosition() const {
    glm::vec4 view = ViewBounds();
    glm::vec4 content = ContentBounds();
    glm::vec2 out{0, 0};
    for (int a = 0; a < 2; ++a) {
        float room = (content[a + 2] - content[a]) - (view[a + 2] - view[a]);
        // With the view at 0..400 and content at -150..850 there is 600 of room, and the result is
        // 150 / 600 = 0.25. It is not clamped, so content stretched past an edge gives a value
        // outside 0 to 1. Content that fits has no room to divide by and reports one end or the
        // other.
        out[a] = room > 0.0f ? (view[a] - content[a]) / room : (view[a] > content[a] ? 1.0f : 0.0f);
    }
    return out;
}

bool ScrollView::PointerLocal(glm::vec2 screen, glm::vec2* local) const {
    RectTransform* viewport = Viewport();
    if (!viewport || !GetNode()) return false;
    Canvas* canvas = Canvas::RootOf(*GetNode());
    return canvas && canvas->ScreenToNodeLocal(*viewport->GetNode(), screen, local);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Measured from the press, so the content stays under the finger from the start.
    if (event.button != 0 || !Running() || !PointerLocal(event.press_position, &drag_start_pointer_)) return;
    velocity_ = {0, 0};
    drag_start_content_ = ContentPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    glm::vec2 local;
    if (!dragging_ || !PointerLocal(event.position, &local)) return;
    // Counted from the start of the drag and not from the last event, so the rubber's shortening
    // is not applied again to an already shortened position.
    glm::vec2 position = drag_start_content_ + (local - drag_start_pointer_);
    glm::vec2 offset = EdgeOffset(position - ContentPosition());
    position += offset;
    if (movement_ == Movement::Elastic) {
        glm::vec4 view = ViewBounds();
        // The offset points back to the edge, so subtracting the rubber moves the content out
        // again, in the direction of the pull.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.z - view.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.w - view.y);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.button != 0) return;
    dragging_ = false;
}

void ScrollView::Update(float dt) {
    if (!Content() || !(dt > 0.0f)) return;
    glm::vec2 position = ContentPosition();
    glm::vec2 offset = EdgeOffset({0, 0});
    if (!dragging_ && (offset != glm::vec2(0, 0) || velocity_ != glm::vec2(0, 0))) {
        for (int a = 0; a < 2; ++a) {
            if (movement_ == Movement::Elastic && offset[a] != 0.0f && std::abs(offset[a]) < kSnap) {
                position[a] += offset[a];
                velocity_[a] = 0.0f;
            } else if (movement_ == Movement::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity_, dt);
                velocity_[a] = speed;
            } else if (inertia_) {
                // Taking the rate to the power of dt makes the slowdown independent of the frame
                // rate: 0.135 leaves 13.5% after a second, or about 96.7% after a frame of 1/60 s.
                velocity_[a] *= std::pow(deceleration_, dt);
                if (std::abs(velocity_[a]) < kStopSpeed) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        if (movement_ == Movement::Clamped) position += EdgeOffset(position - ContentPosition());
        SetContentPosition(position);
    }
    position = ContentPosition();
    if (dragging_ && inertia_ && has_previous_) {
        glm::vec2 measured = (position - previous_position_) / dt;
        // Smooths out jerky pointer steps: at 60 frames a second a sixth of the difference is
        // taken over per frame, and the cap at 1 keeps a long frame from overshooting the measured
        // speed.
        velocity_ += (measured - velocity_) * std::min(1.0f, dt * kVelocityFollow);
    }
    if (!has_previous_ || position != previous_position_) {
        bool moved = has_previous_;
        previous_position_ = position;
        has_previous_ = true;
        if (moved) on_value_changed_.Invoke(NormalizedPosition());
    }
}

} // namespace engine
