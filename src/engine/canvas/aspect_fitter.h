#pragma once

#include "engine/scene/component.h"

namespace engine {

class RectTransform;

// Keeps a rectangle at a width-to-height ratio: one side follows the other, or the rectangle
// fits inside (or covers) its parent, centred on it. The canvas runs it as it lays the node out.
class AspectFitter final : public Component {
public:
    enum class Mode : uint8_t { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    float AspectRatio() const { return ratio_; }
    void SetAspectRatio(float ratio) { ratio_ = ratio; }

    // Adjusts the rectangle; true when it changed and must be laid out again.
    bool Fit(RectTransform& rect) const;

private:
    Mode mode_ = Mode::None;
    float ratio_ = 1.0f;
};

} // namespace engine
