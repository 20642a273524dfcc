/*
 * Keeps a value between two limits and shows it by moving anchors. The setters of the value, the
 * limits and whole numbers, and the pointer handlers, all end in Set, which cleans the value,
 * updates fill and handle, and raises the event if the value changed and the caller wants it.
 */
#include "engine/canvas/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace engine {

float Slider::Clean(float value) const {
    // NaN would pass through the clamp and, being unequal to itself, count as a change on each
    // Set.
    if (std::isnan(value)) value = min_;
    // std::clamp needs its lower bound first, so limits given in reverse are sorted.
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    return whole_numbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    float clean = Clean(value);
    bool changed = clean != value_;
    value_ = clean;
    ShowValue();
    if (changed && notify) on_value_changed_.Invoke(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetLimits(float min, float max) {
    min_ = min;
    max_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_numbers_ = whole;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    // Equal limits leave nothing to divide by.
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_.Reset(fill);
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_.Reset(handle);
    ShowValue();
}

void Slider::ShowValue() {
    int axis = direction_ == Direction::LeftToRight ? 0 : 1;
    float t = NormalizedValue();
    if (RectTransform* fill = fill_.Peek()) {
        glm::vec2 max = fill->AnchorMax();
        max[axis] = t;
        fill->SetAnchors(fill->AnchorMin(), max);
    }
    if (RectTransform* handle = handle_.Peek()) {
        glm::vec2 min = handle->AnchorMin();
        glm::vec2 max = handle->AnchorMax();
        // Both anchors meet at the value, so the handle moves without stretching.
        min[axis] = max[axis] = t;
        handle->SetAnchors(min, max);
    }
}

bool Slider::CanTouch(const PointerEvent& event) const {
    return event.pointer_id == 0 && interactable_ && Running() && CanvasGroup::InteractableAt(*GetNode());
}

void Slider::SetFromPointer(const PointerEvent& event) {
    auto* rect = GetNode()->GetComponent<RectTransform>();
    Canvas* canvas = Canvas::RootOf(*GetNode());
    glm::vec2 local;
    if (!rect || !canvas || !canvas->ScreenToNodeLocal(*GetNode(), event.position, &local)) return;
    int axis = direction_ == Direction::LeftToRight ? 0 : 1;
    glm::vec4 r = rect->Rect();
    float length = axis == 0 ? r.z : r.w;
    if (!(length > 0.0f)) return;
    // A rectangle from -100 with length 200, pressed at 50, gives 0.75, which limits of 0 and 10
    // turn into 7.5, or 8 with whole numbers.
    float t = std::clamp((local[axis] - r[axis]) / length, 0.0f, 1.0f);
    SetValue(min_ + (max_ - min_) * t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (CanTouch(event)) SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (CanTouch(event)) SetFromPointer(event);
}

} // namespace engine
