/*
 * Creates a panel from its prefab on the first Show and slides it between a shown and a hidden
 * position. Show leads through CreateGameObject and Appear to OnAppearComplete, which turns clicks
 * on; Hide turns them off and leads through Disappear to OnDisappearComplete, which deactivates
 * the node but keeps it for the next Show. One tween_ serves both directions, so a new slide
 * replaces the running one.
 */
#include "ui/panels/panel.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"
#include "ui/placement.h"
#include "ui/ui_resources.h"

namespace peaks {

glm::vec3 Panel::Place() const {
    auto* node = game_object_.Peek();
    return node ? PlaceOf(node) : glm::vec3(0.0f);
}

// Starts from wherever the panel stands, so hiding halfway through a slide-in moves on from there.
// tween_ must be set already; both callers reset it first.
void Panel::SlideTo(const glm::vec3& to, float duration, EaseType ease) {
    const glm::vec3 from = Place();
    tween_
        ->FromTo({this,
                  [this](glm::vec2 v) {
                      if (auto* node = game_object_.Peek()) SetPlace(node, {v.x, v.y, ShowedPosition.z});
                  }},
                 glm::vec2(from), glm::vec2(to), duration)
        ->SetEase(ease);
}

Panel::Panel(std::string prefab_name) : PrefabName(std::move(prefab_name)) {}

Panel::~Panel() {
    // The tween's callbacks hold this, so it must not outlive the panel.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

std::vector<std::string> Panel::GetIdsToLoad() const {
    std::vector<std::string> ids{PrefabName};
    if (!TextsFileName.empty()) ids.push_back(TextsFileName);
    return ids;
}

void Panel::Show(float duration) {
    showed_ = true;
    if (!game_object_) {
        CreateGameObject();
    } else {
        game_object_->SetActive(true);
    }
    // When the prefab gave no node there is nothing to slide; the next Show tries to create it
    // again.
    if (!game_object_) return;
    Appear(duration);
}

// The panel's own text table joins the game's texts once it is loaded with the panel, as a
// popup's does; a table read before ends at its first id.
void Panel::ReadTexts() const {
    ui_res::ReadTexts(TextsFileName, "Panel " + PrefabName);
}

void Panel::CreateGameObject() {
    ReadTexts();
    engine::Node* node = ui_res::Instantiate(PrefabName, parent_.Peek());
    if (!node) return;
    node->SetName(PrefabName);
    ui_res::ReplaceImages(node);
    game_object_ = node;
    transform_ = node->GetComponent<engine::RectTransform>();
    // Measured as laid out, not as the template left it.
    if (auto* canvas = engine::Canvas::RootOf(*node)) canvas->Layout();
    ShowedPosition = PlaceOf(node) + ShowedPositionOffset;
    // Built on ShowedPosition, so a subclass that shifts that has to calculate this again, as
    // SolitaireAdditionalCardPanel does.
    HiddenPosition = CalcHiddenPosition();
}

// Top and Right move by twice the anchored offset, Left and Bottom by once: panels are laid out
// with that in mind, so the rule stays as it is.
glm::vec3 Panel::CalcHiddenPosition() const {
    auto* rect = transform_.Peek();
    if (!rect) return ShowedPosition;
    const glm::vec2 a = rect->AnchoredPosition();
    const glm::vec2 s = rect->Size();
    const glm::vec2 d = glm::vec2(Game::Interfaces().SafeArea.Dx(), Game::Interfaces().SafeArea.Dy());
    // For example, with a height of 100 and no safe-area inset, Top at an anchored y of -20 moves
    // up by 100 + 40 = 140, and Bottom at 20 moves down by 100 + 20 = 120.
    switch (GetHidingAlign()) {
        case PanelHidingAlign::Top: return ShowedPosition + glm::vec3(0, s.y - 2 * a.y + d.y, 0);
        case PanelHidingAlign::Left: return ShowedPosition + glm::vec3(-s.x - a.x - d.x, 0, 0);
        case PanelHidingAlign::Right: return ShowedPosition + glm::vec3(s.x - 2 * a.x + d.x, 0, 0);
        case PanelHidingAlign::Bottom: return ShowedPosition + glm::vec3(0, -s.y - a.y - d.y, 0);
        case PanelHidingAlign::Auto: break;
    }
    return ShowedPosition;
}

PanelHidingAlign Panel::GetHidingAlign() const {
    if (HidingAlign != PanelHidingAlign::Auto) return HidingAlign;
    auto* rect = transform_.Peek();
    // A left anchor at 0 gives Left; a centred one at 0.5 goes Right, like one at 1. Auto itself
    // is never returned.
    return rect && rect->AnchorMin().x <= 0.01f ? PanelHidingAlign::Left : PanelHidingAlign::Right;
}

void Panel::Appear(float duration) {
    tween_ = KivTween::Reset(tween_, {this, &Panel::OnAppearComplete});
    // The slide-in starts from the hidden place even when a slide-out was cut short.
    SetPlace(game_object_.Get(), HiddenPosition);
    SlideTo(ShowedPosition, duration, PanelsSettings::AppearEase);
}

void Panel::OnAppearComplete() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (!mouse_listening_) SetMouseListening(true);
}

void Panel::Hide(float duration) {
    if (!showed_) return;
    showed_ = false;
    if (!game_object_) return;
    if (mouse_listening_) SetMouseListening(false);
    Disappear(duration);
}

void Panel::Disappear(float duration) {
    // A zero duration skips the tween but still ends in OnDisappearComplete, so overrides do their
    // clean-up either way.
    if (duration <= 0.0f) {
        OnDisappearComplete();
        return;
    }
    tween_ = KivTween::Reset(tween_, {this, &Panel::OnDisappearComplete});
    SlideTo(HiddenPosition, duration, PanelsSettings::DisappearEase);
}

void Panel::OnDisappearComplete() {
    // After Hide(0) a slide-in may still be running, and it would go on moving the panel.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (auto* node = game_object_.Peek()) {
        SetPlace(node, HiddenPosition);
        node->SetActive(false);
    }
}

void Panel::SetParent(engine::Node* parent) {
    if (parent_.Peek() == parent) return;
    // Kept even when there is no node yet: CreateGameObject puts the prefab under it.
    parent_ = parent;
    if (auto* node = game_object_.Peek()) node->SetParent(parent, false);
}

} // namespace peaks
