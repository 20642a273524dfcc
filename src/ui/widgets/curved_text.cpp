#include "ui/widgets/curved_text.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace peaks {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
} // namespace

void TmpCurved::RegisterKind() {
    engine::ComponentKinds::Add<TmpCurved>(KindName, [](TmpCurved& curve, engine::TemplateFields& fields) {
        curve.radius_ = fields.Float("Radius", curve.radius_);
        curve.angular_offset_ = fields.Float("AngularOffset", curve.angular_offset_);
        curve.arc_koeff_ = fields.Float("ArcKoeff", curve.arc_koeff_);
    });
}

void TmpCurved::Awake() {
    tmp_ = GetNode()->GetComponent<engine::Text>();
    if (!tmp_) world_tmp_ = GetNode()->GetComponent<engine::WorldText>();
}

void TmpCurved::OnEnable() {
    force_update_ = true;
}

void TmpCurved::Update(float) {
    if (tmp_) {
        Curve(*tmp_);
    } else if (world_tmp_) {
        Curve(*world_tmp_);
    }
}

bool TmpCurved::ParametersHaveChanged() {
    const bool changed =
        radius_ != old_radius_ || arc_koeff_ != old_arc_koeff_ || angular_offset_ != old_angular_offset_;
    old_radius_ = radius_;
    old_arc_koeff_ = arc_koeff_;
    old_angular_offset_ = angular_offset_;
    return changed;
}

template <class Label>
void TmpCurved::Curve(Label& label) {
    // A layout the label made since the last bend (its text, style or box changed) counts as a
    // change of the text, whoever asked for it.
    // The values are compared every frame, so a first bend forced by enabling also counts as
    // having seen them and the next frame does no work.
    const bool text_changed = label.NeedsLayout() || label.LayoutVersion() != bent_version_;
    const bool parameters_changed = ParametersHaveChanged();
    if (!force_update_ && !text_changed && !parameters_changed) return;
    force_update_ = false;
    const engine::TextLayout& info = label.ForceLayout();
    bent_version_ = label.LayoutVersion();
    if (info.char_count == 0) return;
    std::vector<engine::GlyphQuad> quads = info.quads;
    Bend(info, quads);
    label.SetGlyphQuads(std::move(quads));
}

void TmpCurved::Bend(const engine::TextLayout& info, std::vector<engine::GlyphQuad>& quads) const {
    const float min_x = info.bounds_min.x;
    const float max_x = info.bounds_max.x;
    for (size_t i = 0; i < quads.size(); ++i) {
        engine::GlyphQuad& quad = quads[i];
        if (!quad.visible || size_t(quad.line) >= info.lines.size()) continue;
        const float mid = (quad.corners[0].x + quad.corners[2].x) * 0.5f;
        const float base = info.lines[size_t(quad.line)].baseline;
        for (glm::vec3& corner : quad.corners) {
            corner.x -= mid;
            corner.y -= base;
        }
        // A text of no width (one narrow mark) stands at the middle rather than at 0 / 0.
        const float t = max_x > min_x ? (mid - min_x) / (max_x - min_x) : 0.5f;
        const glm::mat4 m = ComputeTransformationMatrix(t, info, static_cast<int>(i));
        for (glm::vec3& corner : quad.corners) corner = glm::vec3(m * glm::vec4(corner, 1.0f));
    }
}

glm::mat4 TmpCurved::ComputeTransformationMatrix(float zero_to_one_pos, const engine::TextLayout& info,
                                                 int char_idx) const {
    const int line = info.quads.at(size_t(char_idx)).line;
    const float length = info.lines.at(size_t(line)).width;
    const float angle = angular_offset_ + (zero_to_one_pos - 0.5f) * length * arc_koeff_;
    const float theta = angle * kDegreesToRadians;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    const engine::TextLine& first = info.lines.front();
    const float h = first.baseline + first.ascender; // top of the first line
    const float r = radius_ - h * float(line);
    const float turn = std::atan2(s, c) * -kRadiansToDegrees - 90.0f;
    const glm::mat4 translation = glm::translate(glm::mat4(1.0f), glm::vec3(c * r, -radius_ - s * r, 0.0f));
    return glm::rotate(translation, turn * kDegreesToRadians, glm::vec3(0, 0, 1));
}

} // namespace peaks
