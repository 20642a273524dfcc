#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

// A value between two limits, set by pressing or dragging along the slider's rectangle. The
// fill rectangle stretches from the start to the value and the handle stands at the value.
class Slider : public Component, public PointerHandler {
public:
    enum class Direction : uint8_t { LeftToRight, BottomToTop };

    float Value() const { return value_; }
    // Clamped to the limits (and rounded with whole numbers); listeners hear of a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetLimits(float min, float max);
    bool WholeNumbers() const { return whole_numbers_; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction) { direction_ = direction; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // The value as a share of the way from the lower limit to the upper one.
    float NormalizedValue() const;

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    Event<float>& OnValueChanged() { return on_value_changed_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool HandlesDrag() const override { return true; }

private:
    bool CanTouch(const PointerEvent& event) const;
    void SetFromPointer(const PointerEvent& event);
    float Clean(float value) const;
    void Set(float value, bool notify);
    void ShowValue();

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_numbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    bool interactable_ = true;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    Event<float> on_value_changed_;
};

} // namespace engine
