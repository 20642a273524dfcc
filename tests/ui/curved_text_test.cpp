#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/template.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/text/text_setter.h"
#include "ui/ui_component_kinds.h"
#include "ui/widgets/curved_text.h"

namespace {

using engine::GlyphQuad;
using engine::TextLayout;
using peaks::TmpCurved;

constexpr float kNear = 1e-3f;

glm::vec2 Foot(const GlyphQuad& q) {
    return {(q.corners[0].x + q.corners[3].x) / 2, (q.corners[0].y + q.corners[3].y) / 2};
}
float Tilt(const GlyphQuad& q) { // degrees, counter-clockwise positive
    const glm::vec3 bottom = q.corners[3] - q.corners[0];
    return std::atan2(bottom.y, bottom.x) * 57.29578f;
}

// A straight layout whose first baseline lies on y = 0 and whose lines are centred on x = 0.
TextLayout Straight(const std::string& text) {
    engine::TextStyle style;
    style.size = 40;
    style.vertical_align = engine::TextVerticalAlign::Baseline;
    engine::TextSetter setter;
    TextLayout layout;
    setter.Set(text, style, {-1000, -500, 2000, 1000}, 1.0f, layout);
    return layout;
}

TEST(TmpCurved, PlacesCharactersOnTheArc) {
    TmpCurved curve;
    TextLayout info = Straight("a\nb");
    ASSERT_EQ(info.lines.size(), 2u);
    const float h = info.lines[0].baseline + info.lines[0].ascender;
    const float length = info.lines[0].width;
    struct Case {
        float t;
        int quad; // its line
        glm::vec2 place;
        float turn;
    };
    const float delta = 0.5f * length * 0.05f; // degrees at the right end
    const float rad = delta * 0.017453292f;
    const Case cases[] = {
        {0.5f, 0, {0, 0}, 0},                                                    // the top of the circle: unmoved
        {1.0f, 0, {1200 * std::sin(rad), -1200 + 1200 * std::cos(rad)}, -delta}, // right: lower, turned clockwise
        {0.0f, 0, {-1200 * std::sin(rad), -1200 + 1200 * std::cos(rad)}, delta},
        {0.5f, 1, {0, -h}, 0}, // the next line: a smaller circle, lower by the first line's top
    };
    for (const Case& c : cases) {
        const glm::mat4 m = curve.ComputeTransformationMatrix(c.t, info, c.quad);
        const glm::vec4 origin = m * glm::vec4(0, 0, 0, 1);
        const glm::vec4 right = m * glm::vec4(1, 0, 0, 0);
        EXPECT_NEAR(origin.x, c.place.x, 0.01f) << c.t << " " << c.quad;
        EXPECT_NEAR(origin.y, c.place.y, 0.01f) << c.t << " " << c.quad;
        EXPECT_NEAR(std::atan2(right.y, right.x) * 57.29578f, c.turn, 1e-3f) << c.t;
    }
}

TEST(TmpCurved, BendsOneLineDownAtBothEnds) {
    TmpCurved curve;
    const TextLayout info = Straight("WWWWW WWWWW");
    std::vector<GlyphQuad> quads = info.quads;
    curve.Bend(info, quads);
    ASSERT_EQ(quads.size(), 11u);
    // The middle character (the blank) is not drawn and not moved; the letters next to it barely move.
    EXPECT_FALSE(quads[5].visible);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(quads[5].corners[c], info.quads[5].corners[c]);
    EXPECT_NEAR(Foot(quads[4]).x, Foot(info.quads[4]).x, 1.0f);
    EXPECT_NEAR(Foot(quads[4]).y, Foot(info.quads[4]).y, 1.0f); // the first baseline is y = 0
    // The ends are lower and tilted away from the middle, symmetrically.
    EXPECT_LT(Foot(quads[0]).y, -1.0f);
    EXPECT_NEAR(Foot(quads[0]).y, Foot(quads[10]).y, 0.05f);
    EXPECT_GT(Tilt(quads[0]), 0.5f);
    EXPECT_LT(Tilt(quads[10]), -0.5f);
    EXPECT_NEAR(Tilt(quads[0]), -Tilt(quads[10]), 0.01f);
    // Shapes are kept: each quad is only moved and turned.
    const float width = glm::length(info.quads[0].corners[3] - info.quads[0].corners[0]);
    EXPECT_NEAR(glm::length(quads[0].corners[3] - quads[0].corners[0]), width, kNear);
}

TEST(TmpCurved, NoArcStacksALineAtItsMiddle) {
    TmpCurved curve;
    curve.SetArcKoeff(0);
    const TextLayout info = Straight("abc");
    std::vector<GlyphQuad> quads = info.quads;
    curve.Bend(info, quads);
    for (size_t i = 0; i < quads.size(); ++i) {
        EXPECT_NEAR(Foot(quads[i]).x, 0, kNear);
        EXPECT_NEAR(Foot(quads[i]).y, Foot(info.quads[i]).y, kNear); // the first baseline is y = 0
    }
}

TEST(TmpCurved, OneNarrowCharacterStaysFinite) {
    TmpCurved curve;
    TextLayout info = Straight("i");
    info.bounds_max.x = info.bounds_min.x; // no width at all
    std::vector<GlyphQuad> quads = info.quads;
    curve.Bend(info, quads);
    for (const glm::vec3& corner : quads[0].corners) EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
}

TEST(TmpCurved, ParametersHaveChangedOncePerChange) {
    TmpCurved curve;
    EXPECT_TRUE(curve.ParametersHaveChanged()); // nothing seen yet
    EXPECT_FALSE(curve.ParametersHaveChanged());
    curve.SetRadius(600);
    EXPECT_TRUE(curve.ParametersHaveChanged());
    EXPECT_FALSE(curve.ParametersHaveChanged());
    curve.SetAngularOffset(-80);
    EXPECT_TRUE(curve.ParametersHaveChanged());
}

// On a label in a running scene: bent on the first frame, again after a change, and not otherwise.
class TmpCurvedOnLabel : public ::testing::Test {
protected:
    void SetUp() override {
        node_ = scene_.Root()->CreateChild("Banner");
        auto* rect = node_->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({800, 200});
        rect->Layout();
        text_ = node_->AddComponent<engine::Text>();
        text_->SetText("Level complete");
        text_->Style().vertical_align = engine::TextVerticalAlign::Baseline;
        curve_ = node_->AddComponent<TmpCurved>();
    }
    float FirstFootY() { return Foot(text_->Layout().quads.front()).y; }

    engine::Scene scene_;
    engine::Node* node_ = nullptr;
    engine::Text* text_ = nullptr;
    TmpCurved* curve_ = nullptr;
};

TEST_F(TmpCurvedOnLabel, BendsOnlyAfterChanges) {
    scene_.Update(0.016f);
    const float bent = FirstFootY();
    EXPECT_LT(bent, -1.0f);
    const uint64_t version = text_->LayoutVersion();
    for (int frame = 0; frame < 3; ++frame) scene_.Update(0.016f);
    EXPECT_EQ(text_->LayoutVersion(), version); // unchanged: no mesh work
    EXPECT_FLOAT_EQ(FirstFootY(), bent);

    curve_->SetRadius(300); // the same angles on a smaller circle drop less
    scene_.Update(0.016f);
    EXPECT_GT(FirstFootY(), bent + 1.0f);

    text_->SetText("Level complete!");
    const float straight = Foot(text_->Layout().quads.front()).y; // laid out straight by someone else
    scene_.Update(0.016f);
    EXPECT_LT(FirstFootY(), straight - 1.0f);
}

TEST_F(TmpCurvedOnLabel, AnEmptyTextIsLeftAlone) {
    text_->SetText("");
    scene_.Update(0.016f);
    EXPECT_TRUE(text_->Layout().quads.empty());
    scene_.Update(0.016f);
}

TEST_F(TmpCurvedOnLabel, EnablingBendsAgain) {
    scene_.Update(0.016f);
    const float bent = FirstFootY();
    curve_->SetEnabled(false);
    text_->ForceLayout(); // straight again
    curve_->SetEnabled(true);
    scene_.Update(0.016f);
    EXPECT_FLOAT_EQ(FirstFootY(), bent);
}

// Templates put it on a label with its three values; the world label of a banner bends too.
TEST(TmpCurved, TemplatesBendTheirWorldLabels) {
    struct NoContent : engine::TemplateSource {
        std::shared_ptr<const engine::Template> FindTemplate(const std::string&) const override { return nullptr; }
        engine::SpritePtr FindSprite(const std::string&) const override { return nullptr; }
        std::shared_ptr<const engine::SpriteAtlas> FindAtlas(const std::string&) const override { return nullptr; }
    };
    engine::RegisterBuiltinComponentKinds();
    peaks::RegisterUiComponentKinds();
    std::string error;
    auto banner = engine::Template::Parse("Banner", R"({"Name":"Text","Components":[
        {"Kind":"WorldText","Text":"Level complete","Size":64,"Align":"Center","Box":[8,1]},
        {"Kind":"TmpCurved","Radius":27,"ArcKoeff":2.1,"AngularOffset":-90}]})",
                                          &error);
    ASSERT_TRUE(banner) << error;
    engine::Scene scene;
    engine::Node* node = scene.Root()->AddChild(banner->Instantiate(NoContent(), &error));
    ASSERT_TRUE(node) << error;
    auto* curve = node->GetComponent<TmpCurved>();
    ASSERT_TRUE(curve);
    EXPECT_FLOAT_EQ(curve->Radius(), 27);
    EXPECT_FLOAT_EQ(curve->ArcKoeff(), 2.1f);
    EXPECT_FLOAT_EQ(curve->AngularOffset(), -90);
    scene.Update(0.016f);
    const auto& quads = node->GetComponent<engine::WorldText>()->Layout().quads;
    ASSERT_GT(quads.size(), 2u);
    const GlyphQuad& middle = quads[quads.size() / 2];
    EXPECT_LT(Foot(quads.front()).y, Foot(middle).y - 0.05f);
    EXPECT_GT(Tilt(quads.front()), 3.0f); // turned away from the middle
}

} // namespace
