/*
 * Draws the interface kit and measures a shipped message at several screen sizes. The first test
 * builds a sheet from small placing helpers, opens it as a popup over a painted backdrop, steps
 * frames until it is open and writes a picture, then does the same for the test purchase sheet. It
 * runs only with PEAKS_UI_SHOTS set, while the second test writes no picture and runs regardless,
 * holding the letters of the locked-area message against the screen's edges. Both register the
 * component kinds first and open a fresh ShotStage for each screen.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_runner.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "core/localization.h"
#include "engine/assets/template.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/text/text.h"
#include "support/shot_stage.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/elements/elements.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/popup.h"
#include "ui/popups/test_purchase_sheet.h"
#include "ui/ui_component_kinds.h"
#include "ui/ui_resources.h"

namespace {

// The interface kit on screen: a popup built from the kit's templates over a dimmed screen, at
// the three screen shapes we check every screen at. Writes PNGs into $PEAKS_UI_SHOTS; skipped
// when that is not set, since it draws on the software renderer and takes a few seconds.
class KitSheetPopup : public peaks::Popup {
protected:
    void OnBackClick() override { Hide(); }
    void OnBlackScreenClick() override {}
};

// Pins a node to one point of its parent. Both anchors are the same, so the size delta is the size
// itself and does not follow the parent's. A size whose x is 0, the default, keeps the size the
// node already has: BtnClose with anchor {1, 1} and {-34, -40} keeps its template's size, 34 in
// from the right and 40 down from the top.
engine::RectTransform* Place(engine::Node* node, glm::vec2 anchor, glm::vec2 position, glm::vec2 size = {0, 0}) {
    auto* rect = node->GetComponent<engine::RectTransform>();
    if (!rect) rect = node->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    if (size.x > 0) rect->SetSizeDelta(size);
    return rect;
}

// A missing template is recorded with its id by EXPECT, because ASSERT cannot be used in a
// function that returns a value.
engine::Node* Kit(const std::string& id, engine::Node* parent) {
    engine::Node* node = peaks::Res::Prefabs().Instantiate(id, parent);
    EXPECT_TRUE(node) << id;
    return node;
}

engine::Text* Label(engine::Node* parent, const std::string& text, glm::vec2 position, float size,
                    const char* color = "#3A2A1E", float width = 300) {
    engine::Node* node = parent->CreateChild("Label");
    // The box is 1.6 times the letter size high, so 36 gives 57.6 and leaves room above and below
    // the line.
    Place(node, {0.5f, 0.5f}, position, {width, size * 1.6f});
    auto* label = node->AddComponent<engine::Text>();
    label->SetColor(engine::Color::FromHex(color));
    label->Style().size = size;
    // Labels and icons take no touches, so they do not stand in the way of what lies beneath them.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

engine::Node* Icon(engine::Node* parent, const std::string& sprite, glm::vec2 position, float size) {
    // The sprite's name becomes the node's name, which is how BuildSheet finds icon_gold_card
    // again to hang its mark on.
    engine::Node* node = parent->CreateChild(sprite);
    Place(node, {0.5f, 0.5f}, position, {size, size});
    auto* image = node->AddComponent<engine::Image>();
    image->SetSprite(peaks::Res::Sprites().Find(sprite));
    // The square given by size is only a limit: a picture that is not square keeps its proportions
    // inside it.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return node;
}

// The node must have a descendant named "Text"; the check covers only whether that descendant
// carries a Text component.
void SetText(engine::Node* node, const std::string& text) {
    if (auto* label = node->FindDeep("Text")->GetComponent<engine::Text>()) label->SetText(text);
}

// The sheet's popup: frame, ribbon title, close button, currencies, boosters with badges, a
// bar and the pill buttons in their four states.
engine::Node* BuildSheet(engine::Node* parent) {
    engine::Node* root = parent->CreateChild("KitSheetPopup");
    Place(root, {0.5f, 0.5f}, {0, -20}, {1180, 800});
    engine::Node* frame = Kit("PopupFrame", root);
    if (auto* title = frame->Find("Bg/Head/Title")->GetComponent<engine::Text>()) title->SetText("Island Treasures");
    Place(Kit("BtnClose", root), {1, 1}, {-34, -40});
    engine::Node* body = root->CreateChild("Body");
    Place(body, {0.5f, 0.5f}, {0, -30}, {1000, 600});

    const char* currencies[][2] = {{"icon_coin", "1 250"}, {"icon_gem", "35"},   {"icon_life", "5"},
                                   {"icon_key", "3"},      {"icon_ticket", "2"}, {"icon_gold_card", "7"}};
    // Columns run from -400 to 400 in steps of 160, so six of them are centred on the body. The
    // boosters below use the same columns.
    for (int i = 0; i < 6; ++i) {
        const float x = -400.0f + 160.0f * static_cast<float>(i);
        Icon(body, currencies[i][0], {x, 200}, 104);
        Label(body, currencies[i][1], {x, 126}, 36, "#3A2A1E", 150);
    }
    // The attention mark, as a new item shows it.
    Place(Icon(body->Find("icon_gold_card"), "badge_mark", {0, 0}, 60), {1, 1}, {-4, -6});
    const char* boosters[] = {"booster_undo", "booster_joker", "booster_add_card",
                              "booster_fan",  "booster_plane", "booster_jokers"};
    for (int i = 0; i < 6; ++i) {
        const float x = -400.0f + 160.0f * static_cast<float>(i);
        engine::Node* icon = Icon(body, boosters[i], {x, 20}, 124);
        // The badge is a child of the icon, so the anchor {1, 1} means the icon's top right corner
        // and not the body's.
        engine::Node* badge = Kit("Badge", icon);
        Place(badge, {1, 1}, {-14, -14});
        SetText(badge, std::to_string(i + 1));
    }

    engine::Node* bar = Kit("FillBar", body);
    Place(bar, {0.5f, 0.5f}, {0, -95}, {620, 52});
    // The fill is sized by hand: 400 of 620 is about 0.65, which agrees with the 13 / 20 written
    // on the bar.
    if (auto* fill = bar->Find("Fill")->GetComponent<engine::RectTransform>()) fill->SetSizeDelta({400, 52});
    SetText(bar, "13 / 20");

    const char* pills[][2] = {{"BtnPillGreen", "Normal"},
                              {"BtnPillLagoon", "Active"},
                              {"BtnPillGold", "Pressed"},
                              {"BtnPillCoral", "Disabled"}};
    // Centres at -390, -130, 130 and 390 leave 10 between buttons 250 wide.
    for (int i = 0; i < 4; ++i) {
        engine::Node* button = Kit(pills[i][0], body);
        Place(button, {0.5f, 0.5f}, {-390.0f + 260.0f * static_cast<float>(i), -215}, {250, 104});
        auto* kiv = button->GetComponent<peaks::KivButton>();
        kiv->SetText(pills[i][1]);
        // The states are set by index and must stay in the order of the captions above: hover is
        // shown as Active, then Pressed, then Disabled, with the first button left as it is.
        if (i == 1) kiv->SetMouseOver(true);
        if (i == 2) kiv->SetMouseDown(true);
        if (i == 3) kiv->SetDisabled(true);
    }
    return root;
}

TEST(KitScreenshots, PopupOverADimmedScreenAtThreeShapes) {
    const char* out = std::getenv("PEAKS_UI_SHOTS");
    if (!out) GTEST_SKIP() << "set PEAKS_UI_SHOTS to a folder to write the kit's screenshots";
    engine::RegisterBuiltinComponentKinds();
    peaks::RegisterUiComponentKinds();

    // These are 16:9, 20:9 and 4:3 at one height, so only the width changes between the pictures.
    const glm::ivec2 shapes[] = {{1920, 1080}, {2400, 1080}, {1440, 1080}};
    for (const auto shape : shapes) {
        // The middle shape in Russian; the language decides which texts the catalogue names.
        const bool russian = shape.x == 2400;
        // Made anew in each pass, so nothing from one shape or language carries over to the next.
        test::ShotStage stage;
        ASSERT_TRUE(
            stage.Open(shape, russian ? peaks::Language::Ru : peaks::Language::En, "#0E5A7A",
                       {"PopupFrame", "BtnClose", "BtnPillGreen", "BtnPillLagoon", "BtnPillGold", "BtnPillCoral",
                        "FillBar", "Badge", "BlackScreen", "Image", "loading_icon", "icon_coin", "GrayscaleMaterial"}));
        engine::Application& app = stage.app;
        engine::Node* canvas_node = stage.canvas_node;

        // A quiet beach behind: sky, sea and sand, with the HUD's counters at the top.
        engine::Node* backdrop = canvas_node->CreateChild("Backdrop");
        auto* sky = backdrop->AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with a zero size delta make the sky fill its parent at any
        // shape.
        sky->SetAnchors({0, 0}, {1, 1});
        sky->SetSizeDelta({0, 0});
        backdrop->AddComponent<engine::Image>()->SetColor(engine::Color::FromHex("#7FD6E4"));
        // A band is a colour and the height of its top edge as a share of the parent. Both start
        // at the bottom edge, so they overlap: on a parent 1080 high they reach 594 and 324.
        const char* bands[][2] = {{"#1FB5C9", "0.55"}, {"#F6DFA4", "0.3"}};
        for (const auto& band : bands) {
            engine::Node* node = backdrop->CreateChild("Band");
            auto* rect = node->AddComponent<engine::RectTransform>();
            rect->SetAnchors({0, 0}, {1, std::stof(band[1])});
            rect->SetSizeDelta({0, 0});
            node->AddComponent<engine::Image>()->SetColor(engine::Color::FromHex(band[0]));
        }
        for (int i = 0; i < 3; ++i) {
            const char* icons[] = {"icon_life", "icon_coin", "icon_gem"};
            const char* counts[] = {"5", "1 250", "35"};
            engine::Node* counter = Kit("BtnPillGold", backdrop);
            Place(counter, {0, 1}, {200.0f + 300.0f * static_cast<float>(i), -70}, {250, 90});
            counter->GetComponent<peaks::KivButton>()->SetText(counts[i]);
            // Icon centres the picture on the pill first; the outer Place moves it to the left
            // edge and, given no size, keeps the 100.
            Place(Icon(counter, icons[i], {0, 0}, 100), {0, 0.5f}, {10, 0});
        }

        stage.AddPanels();
        // Registered before CreateToOpen, under the name of the popup's class, so that the popup's
        // nodes come from BuildSheet.
        peaks::ui_res::SetBuilder("KitSheetPopup", [](engine::Node* parent) { return BuildSheet(parent); });

        auto* popup = peaks::Popup::CreateToOpen<KitSheetPopup>();
        popup->LoadAndShow();
        // 40 frames at 60 a second are about 0.67 s, by which time the popup must be open.
        for (int i = 0; i < 40; ++i) app.Frame(1.0f / 60, false);
        // EXPECT lets the test go on, so the picture is written even when the stage is wrong and
        // can show what happened.
        EXPECT_EQ(popup->GetStage(), peaks::Popup::Stage::Open);
        stage.Shoot(std::string(out) + "/ui_kit_" + std::to_string(shape.x) + "x" + std::to_string(shape.y) + ".png");

        // Gone before the sheet opens, so that the second picture shows the sheet alone over the
        // backdrop.
        popup->Kill();

        // The sandbox store's sheet over the same screen.
        auto* sheet = peaks::TestPurchaseSheet::Open("coins_pack_1", "$1.99", [](bool) {});
        // Waits for the sheet for at most 60 frames, one second, then gives it 20 more to settle.
        // If it never opens, the loop still ends and the check below reports it.
        for (int i = 0; i < 60 && sheet->GetStage() != peaks::Popup::Stage::Open; ++i) app.Frame(1.0f / 60, false);
        for (int i = 0; i < 20; ++i) app.Frame(1.0f / 60, false);
        EXPECT_EQ(sheet->GetStage(), peaks::Popup::Stage::Open);
        stage.Shoot(std::string(out) + "/ui_purchase_sheet_" + (russian ? "ru_" : "en_") + std::to_string(shape.x) +
                    "x" + std::to_string(shape.y) + ".png");
        sheet->Kill();
    }
}

// The locked-area message, as its template and texts ship, is read whole wherever the map is
// touched: a touch at either edge of the narrowest and the widest screen, and of a larger one
// that shows the message larger, keeps every letter of it on the screen, in both languages.
TEST(KitScreenshots, TheLockedAreaMessageStaysWholeOnTheScreen) {
    engine::RegisterBuiltinComponentKinds();
    peaks::RegisterUiComponentKinds();
    for (const glm::ivec2 shape : {glm::ivec2(1440, 1080), glm::ivec2(2400, 1080), glm::ivec2(2560, 1440)}) {
        for (const peaks::Language language : {peaks::Language::En, peaks::Language::Ru}) {
            test::ShotStage stage;
            ASSERT_TRUE(stage.Open(shape, language, "#2E7D5B",
                                   {peaks::LockedAreaEffect::PrefabName, peaks::LockedAreaEffect::TextsFile}));
            stage.AddPanels();
            // The touches are exactly on the left and right edges at half height, where a message
            // centred on the touch would lose half its width.
            for (const float x : {0.0f, static_cast<float>(shape.x)}) {
                peaks::LockedAreaEffect::Play({x, static_cast<float>(shape.y) / 2});
                stage.Frames(3);
                engine::Node* node = peaks::LockedAreaEffect::Instance()->GameObject();
                ASSERT_TRUE(node);
                stage.canvas->Layout();
                auto* label = node->GetComponent<engine::Text>();
                ASSERT_TRUE(label);
                ASSERT_FALSE(label->GetText().empty());
                // The limits start reversed so that the first corner replaces both. With no
                // letters they would stay so and pass both checks, which is why the text is first
                // required not to be empty.
                float left = 1e9f;
                float right = -1e9f;
                for (const engine::GlyphQuad& quad : label->Layout().quads) {
                    for (const glm::vec3& corner : quad.corners) {
                        // Corners are taken from the label's own space to the world and then to
                        // screen pixels, so the scale at which the screen shows the message is
                        // included. Measuring the letters and not the node's rectangle also
                        // catches text that runs out of its box.
                        const float at = stage.camera->WorldToScreenPoint(node->TransformPoint(corner)).x;
                        left = std::min(left, at);
                        right = std::max(right, at);
                    }
                }
                EXPECT_GE(left, 0.0f) << shape.x << " touched at " << x << ": " << label->GetText();
                EXPECT_LE(right, static_cast<float>(shape.x))
                    << shape.x << " touched at " << x << ": " << label->GetText();
                // Cleared after each touch, so the next Play starts afresh and is placed by its
                // own touch.
                peaks::LockedAreaEffect::Reset();
            }
        }
    }
}

} // namespace
