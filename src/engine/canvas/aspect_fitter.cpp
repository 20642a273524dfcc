/*
 * Works out a size from the ratio, writes it through the rectangle's setters, then compares the
 * stored values with those read at the start to tell whether anything moved.
 */
#include "engine/canvas/aspect_fitter.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace engine {

bool AspectFitter::Fit(RectTransform& rect) const {
    // Written as negated comparisons so that a NaN ratio is refused too, along with zero, negative
    // and huge ones.
    if (mode_ == Mode::None || !(ratio_ > 0.0f) || !(ratio_ < 1e9f)) return false;
    glm::vec2 before_delta = rect.SizeDelta();
    glm::vec2 before_min = rect.AnchorMin();
    glm::vec2 before_max = rect.AnchorMax();
    glm::vec2 before_position = rect.AnchoredPosition();
    glm::vec2 size = rect.Size();
    switch (mode_) {
        case Mode::WidthControlsHeight: rect.SetSizeWithCurrentAnchors(1, size.x / ratio_); break;
        case Mode::HeightControlsWidth: rect.SetSizeWithCurrentAnchors(0, size.y * ratio_); break;
        case Mode::FitInParent:
        case Mode::EnvelopeParent: {
            const Node* node = rect.GetNode();
            const RectTransform* parent =
                node && node->Parent() ? node->Parent()->GetComponent<RectTransform>() : nullptr;
            if (!parent) return false;
            glm::vec2 outer = parent->Size();
            glm::vec2 wide{outer.x, outer.x / ratio_};
            glm::vec2 tall{outer.y * ratio_, outer.y};
            bool wide_fits = wide.y <= outer.y;
            // In a parent of 200 by 100 with ratio 1, wide is 200 by 200 and does not fit, so
            // FitInParent takes tall, 100 by 100, and EnvelopeParent takes wide.
            glm::vec2 chosen = (mode_ == Mode::FitInParent) == wide_fits ? wide : tall;
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetAnchoredPosition({0, 0});
            // The anchors span the parent, so the delta is the difference from its size.
            rect.SetSizeDelta(chosen - outer);
            break;
        }
        case Mode::None: break;
    }
    return rect.SizeDelta() != before_delta || rect.AnchorMin() != before_min || rect.AnchorMax() != before_max ||
           rect.AnchoredPosition() != before_position;
}

} // namespace engine
