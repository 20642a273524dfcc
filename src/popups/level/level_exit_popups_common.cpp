/*
 * Gives the level popups their shared view work: standing the mascot, filling captions, giving the
 * play and booster buttons their materials, and reading which boosters were chosen. The functions
 * keep no state of their own and work on the nodes and buttons handed to them. A popup finds its
 * booster buttons once its view exists, styles that list when it appears, and collects from the
 * same list when the player presses play. BindMascot tries the portrait placement first and falls
 * back to a shift for squarish screens; both move nodes through PlaceAt.
 */
#include "popups/level/level_exit_popups_common.h"

#include <algorithm>

#include "core/game.h"
#include "core/screen/mobile_adaptation_screen.h"
#include "economy/prestart_booster_id.h"
#include "economy/prestart_boosters_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/text/text.h"
#include "engine/text/text_style.h"
#include "popups/level/level_exit_popup.h"
#include "popups/level/raccoon_anim.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/panels/level/btn_prestart_booster.h"
#include "ui/ui_names.h"
#include "ui/ui_resources.h"

namespace peaks::level_popups {

namespace {
constexpr std::string_view kIcon = "[icon]";
// The mascot stands on its feet, this tall above them; the gap keeps it off the popup and the
// screen's edge.
constexpr float kMascotHeight = 440.0f;
constexpr float kPortraitMascotMargin = 40.0f;
// The x counts from the middle of the view and the y from the mascot's feet, so the bubble sits
// 330 up a figure 440 tall.
constexpr glm::vec2 kPortraitBubbleOffset{300.0f, 330.0f};
constexpr const char* kLifeSprite = FontIcon::Lives;
} // namespace

void UseFontIcons(engine::Text* text) {
    if (!text) return;
    text->Style().sprites = ui_res::FontIcons();
}

void PlaceAt(engine::Node* node, const glm::vec3& position) {
    if (!node) return;
    // A canvas node keeps its own z: the z passed in is dropped here and counts only for nodes
    // without a RectTransform.
    if (auto* rect = node->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({position.x, position.y});
        node->SetLocalPosition({position.x, position.y, node->LocalPosition().z});
    } else {
        node->SetLocalPosition(position);
    }
}

bool StandMascotBelow(engine::Node* view, engine::Node* mascot, glm::vec2 canvas) {
    // Equal sides do not count as portrait, so a square canvas answers false and BindMascot goes
    // on to its squarish-screen step.
    if (!(canvas.x < canvas.y)) return false;
    // A portrait screen has no room beside the popup but plenty below it: the mascot stands
    // there, centred, with its bubble by its head, clear of the popup's buttons and captions.
    auto* rect = view->GetComponent<engine::RectTransform>();
    const float bottom = rect ? -rect->SizeDelta().y / 2 : 0.0f;
    const float lowest = -canvas.y / 2 + kPortraitMascotMargin;
    // The mascot hangs one margin below the popup unless that would push its feet past the canvas
    // edge. A view 1000 high ends at -500, which asks for feet at -980. On a canvas 1920 high the
    // lowest place is -920, so -920 wins and the mascot overlaps the popup a little; on one 2400
    // high the limit is -1160 and -980 stands.
    const float feet = std::max(bottom - kPortraitMascotMargin - kMascotHeight, lowest);
    PlaceAt(mascot, {0.0f, feet, mascot->LocalPosition().z});
    if (engine::Node* bubble = view->Find("RaccoonBubble"))
        PlaceAt(bubble, {kPortraitBubbleOffset.x, feet + kPortraitBubbleOffset.y, bubble->LocalPosition().z});
    return true;
}

void BindMascot(RaccoonAnim& mascot, engine::Node* view) {
    engine::Node* node = view ? view->Find("RaccoonAnim") : nullptr;
    if (!node) return;
    mascot.SetGameObject(node);
    engine::Canvas* canvas = Game::Built() ? Game::Interfaces().Canvas() : nullptr;
    // Both placements must not add up: once the portrait one has been made, the squarish shift
    // below is skipped.
    if (canvas && StandMascotBelow(view, node, canvas->Size())) return;
    if (!MobileAdaptationScreen::IsSquareScreen()) return;
    // The bubble speaks from the mascot's head, so it goes down with it.
    for (engine::Node* lowered : {node, view->Find("RaccoonBubble")}) {
        if (!lowered) continue;
        auto* rect = lowered->GetComponent<engine::RectTransform>();
        // Reads the same position that PlaceAt will write. The shift is relative to where the node
        // stands now, so binding one view twice would move it twice.
        const glm::vec3 at =
            rect ? glm::vec3(rect->AnchoredPosition(), lowered->LocalPosition().z) : lowered->LocalPosition();
        PlaceAt(lowered, at + LevelExitPopup::OffsetSquareScreen);
    }
}

std::string LifeCaption(const std::string& text, bool life_at_stake) {
    std::string out = text;
    if (life_at_stake) {
        // The search resumes where the sprite was just inserted, so the sprite's text must not
        // contain "[icon]" itself, or the loop would never end.
        for (size_t at = out.find(kIcon); at != std::string::npos; at = out.find(kIcon, at))
            out.replace(at, kIcon.size(), kLifeSprite);
        return out;
    }
    // The space before the icon goes with it, so "Leave [icon]?" becomes "Leave?" and not "Leave
    // ?".
    const std::string spaced = " " + std::string(kIcon);
    for (size_t at = out.find(spaced); at != std::string::npos; at = out.find(spaced, at)) out.erase(at, spaced.size());
    // A caption that puts the icon first loses it too.
    for (size_t at = out.find(kIcon); at != std::string::npos; at = out.find(kIcon, at)) out.erase(at, kIcon.size());
    return out;
}

void StylePlayButton(KivButton* button, const std::string& caption, const std::string& material,
                     const std::string& text_material) {
    if (!button) return;
    button->SetText(caption);
    button->SetMaterial(material);
    button->SetTextMaterial(text_material);
}

std::vector<BtnPrestartBooster*> FindBoosterButtons(engine::Node* view) {
    if (!view) return {};
    return view->GetComponentsInChildren<BtnPrestartBooster>(true);
}

void StyleBoosterButtons(const std::vector<BtnPrestartBooster*>& buttons, const std::string& material,
                         const std::string& text_material) {
    for (BtnPrestartBooster* button : buttons) {
        engine::Node* circle = button && button->GetNode() ? button->GetNode()->Find("Circle") : nullptr;
        if (!circle) continue;
        if (auto* image = circle->GetComponent<engine::Image>()) image->SetMaterial(ui_res::FindMaterial(material));
        engine::Node* label = circle->Find("TmpCircle");
        if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
            text->SetMaterial(ui_res::FindMaterial(text_material));
    }
}

void CollectPrestartBoosters(const std::vector<BtnPrestartBooster*>& buttons, std::vector<PrestartBoosterId>& ids,
                             engine::OrderedMap<PrestartBoosterId, int64_t>& infins) {
    // Both outputs are emptied first, so nothing the caller had in them survives, even when there
    // are no buttons.
    ids.clear();
    infins.Clear();
    for (BtnPrestartBooster* button : buttons) {
        if (!button) continue;
        if (button->Selected) ids.push_back(button->Id());
        // This does not depend on Selected: a booster with unlimited time is recorded here even if
        // it is not in ids, and one button can land in both.
        if (button->Infin) infins[button->Id()] = Game::PrestartBoosters().CalcInfinLeftSecs(button->Id());
    }
}

} // namespace peaks::level_popups
