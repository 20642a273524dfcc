/*
 * Builds the demo scene's look in code by adding components to nodes that the caller has made, and
 * offers the small per-frame and label updates that go with it. DressDemo sets up the camera
 * first, because the canvas is then tied to it, and adds the button and the texts after that.
 */
#include "demo/demo_content.h"

#include <fmt/format.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr glm::vec2 kButtonSize{360, 120};
constexpr glm::vec2 kButtonPosition{0, -300};
constexpr float kTitleSize = 64;
constexpr float kLabelSize = 44;

// Expects a node without these components, since it adds both a RectTransform and a Text. The
// labels share one box size and differ in position and letter size.
engine::Text* AddLabel(engine::Node& node, const char* text, glm::vec2 position, float size) {
    auto* rect = node.AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({1400, 120});
    auto* label = node.AddComponent<engine::Text>();
    label->Style().size = size;
    label->Style().outline_width = 0.1f;
    label->SetText(text);
    return label;
}

} // namespace

// Apart from world and sparkles, which are not touched, the node pointers are used unchecked and
// must be set. Meant to run once per set of nodes, as each run adds the components anew.
void DressDemo(DemoNodes& nodes) {
    auto* camera = nodes.camera->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetBackground(engine::Color::FromHex("#1C516B"));
    nodes.camera->SetLocalPosition({0, 0, -10});

    auto* canvas = nodes.canvas->AddComponent<engine::Canvas>();
    canvas->SetWorldCamera(camera);
    nodes.canvas->AddComponent<engine::RectTransform>();

    // UNBUILT: the logo comes from the demo bundle ("demo" in assets/demo) through the resources.
    auto* logo = nodes.logo->AddComponent<engine::SpriteRenderer>();
    (void)logo;
    // UNBUILT: particles on nodes.sparkles and a breathing tween on the logo, from the bundle.

    auto* rect = nodes.button->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(kButtonPosition);
    rect->SetSizeDelta(kButtonSize);
    nodes.button->AddComponent<engine::Image>()->SetColor(engine::Color::FromHex("#F2A541"));
    auto* label_rect = nodes.label->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the label over its parent's whole
    // area, so it follows the button's size.
    label_rect->SetAnchors({0, 0}, {1, 1});
    label_rect->SetSizeDelta({0, 0});
    AddLabel(*nodes.english, "Welcome to Peaks", {0, 360}, kTitleSize);
    AddLabel(*nodes.russian, "Добро пожаловать в Peaks", {0, 260}, kTitleSize);
    nodes.label->AddComponent<engine::Text>()->SetText("Tap me");
    nodes.label->GetComponent<engine::Text>()->Style().size = kLabelSize;
    // The label lies over the button's image; as a raycast target it would catch the clicks meant
    // for the button.
    nodes.label->GetComponent<engine::Text>()->SetRaycastTarget(false);
}

void UpdateDemoSystems() {
    KivTween::Update();
}

void SetDemoLabel(engine::Node& label, int taps) {
    std::string text = fmt::format("Tapped {}", taps);
    // A node without a Text is left as it is.
    if (auto* shown = label.GetComponent<engine::Text>()) shown->SetText(text);
}

} // namespace peaks
