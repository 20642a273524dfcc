#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/base/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

// Lets the player drag a content rectangle about inside a viewport: the content follows the
// finger, glides on after release and slows down, and when pulled past an edge it stretches
// like rubber and springs back. The content is a child of the viewport, which usually carries
// a RectMask so that what is scrolled away neither shows nor takes taps. Buttons inside the
// content either let drags pass up to the view or forward them to it from their own handlers,
// so a drag that starts on a button still scrolls.
class ScrollView : public Component, public PointerHandler {
public:
    enum class Movement : uint8_t { Elastic, Clamped };

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    // The viewport; the view's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    Movement MovementType() const { return movement_; }
    void SetMovementType(Movement movement) { movement_ = movement; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // The share of speed kept after a second of gliding.
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate) { deceleration_ = rate; }
    // About how long the content takes to spring back from past an edge, in seconds.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }

    const glm::vec2& Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool Dragging() const { return dragging_; }
    // 0..1 along each axis: 0 shows the content's left or bottom end, 1 its right or top end.
    glm::vec2 NormalizedPosition() const;
    // Moves the content by a distance in viewport units.
    void ScrollBy(glm::vec2 delta);
    // The content's and the viewport's rectangles in viewport units: min x, min y, max x, max y.
    glm::vec4 ContentBounds() const;
    glm::vec4 ViewBounds() const;
    // Raised with the normalized position whenever the content moved.
    Event<glm::vec2>& OnValueChanged() { return on_value_changed_; }

    // Drags, from the event system or forwarded by a child.
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool HandlesDrag() const override { return true; }

protected:
    void Update(float dt) override;

private:
    bool PointerLocal(glm::vec2 screen, glm::vec2* local) const;
    // How far the content must move to stay within the viewport if it moved by delta.
    glm::vec2 EdgeOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    glm::vec2 ContentPosition() const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    Movement movement_ = Movement::Elastic;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float elasticity_ = 0.1f;

    bool dragging_ = false;
    glm::vec2 velocity_{0, 0};
    glm::vec2 drag_start_pointer_{0, 0};
    glm::vec2 drag_start_content_{0, 0};
    glm::vec2 previous_position_{0, 0};
    bool has_previous_ = false;
    Event<glm::vec2> on_value_changed_;
};

} // namespace engine
