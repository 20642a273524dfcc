#pragma once

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
class WorldText;
struct GlyphQuad;
struct TextLayout;
} // namespace engine

namespace peaks {

// Bends the label on its node along an arc, for banners and titles on ribbons. The label lays
// its text out straight; after each new layout every drawn character is stood on a circle of
// Radius below the text, turned to follow it, and the quads are written back to the label. Each
// further line lies on a smaller circle. The work is done only on the first frame after being
// enabled, after the label set its text again, or after one of the three values changed.
class TmpCurved : public engine::Component {
public:
    static constexpr float kDefaultRadius = 1200.0f;
    static constexpr float kDefaultAngularOffset = -90.0f; // the middle of a line at the top of the circle
    static constexpr float kDefaultArcKoeff = 0.05f;       // degrees of arc per unit of line length
    static constexpr const char* KindName = "TmpCurved";

    // Lets templates put it on a label, with "Radius", "AngularOffset" and "ArcKoeff".
    static void RegisterKind();

    float Radius() const { return radius_; }
    float AngularOffset() const { return angular_offset_; }
    float ArcKoeff() const { return arc_koeff_; }
    void SetRadius(float radius) { radius_ = radius; }
    void SetAngularOffset(float degrees) { angular_offset_ = degrees; }
    void SetArcKoeff(float degrees_per_unit) { arc_koeff_ = degrees_per_unit; }

    // True when a value differs from the one seen by the previous call; remembers the current ones.
    bool ParametersHaveChanged();
    // The placement of the character of quad `char_idx`, whose foot centre has been moved to the
    // origin, at `zero_to_one_pos` along its line's extent in the text's bounds.
    glm::mat4 ComputeTransformationMatrix(float zero_to_one_pos, const engine::TextLayout& info, int char_idx) const;
    // Bends `quads`, the straight quads of `info`, in place.
    void Bend(const engine::TextLayout& info, std::vector<engine::GlyphQuad>& quads) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;

private:
    template <class Label>
    void Curve(Label& label);

    float radius_ = kDefaultRadius;
    float angular_offset_ = kDefaultAngularOffset;
    float arc_koeff_ = kDefaultArcKoeff;
    float old_radius_ = std::numeric_limits<float>::max();
    float old_angular_offset_ = std::numeric_limits<float>::max();
    float old_arc_koeff_ = std::numeric_limits<float>::max();
    engine::Ref<engine::Text> tmp_;
    engine::Ref<engine::WorldText> world_tmp_;
    bool force_update_ = false;
    uint64_t bent_version_ = 0; // the label's layout that the quads were bent from
};

} // namespace peaks
