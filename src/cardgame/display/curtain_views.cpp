/*
 * Shows a curtain card by setting parameters on its Animator, which does the actual movement.
 * Visibility and openness are separate flags, so appearing or disappearing leaves the drapes' open
 * state alone. CurtainUpdateEffect finds the card's view by id and flips the open flag.
 */
#include "cardgame/display/curtain_views.h"

#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/logic/card.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace peaks {

namespace {
constexpr const char* kIsVisible = "IsVisible";
constexpr const char* kIsOpen = "IsOpen";
constexpr const char* kReset = "Reset";
} // namespace

void CurtainCardView::Construct() {
    CardView::Construct();
    if (engine::Node* node = GetNode()->Find("Animator")) Animator = node->GetComponent<engine::Animator>();
}

void CurtainCardView::Clear() {
    CardView::Clear();
    if (Animator) {
        // Both flags go back to false along with the reset, so a reused view does not start out
        // visible or open.
        Animator->SetTrigger(kReset);
        Animator->SetBool(kIsVisible, false);
        Animator->SetBool(kIsOpen, false);
    }
}

void CurtainCardView::PlayAppearAnim() {
    if (!Animator) return;
    Animator->SetTrigger(kReset);
    Animator->SetBool(kIsVisible, true);
}

void CurtainCardView::PlayDisappearAnim() {
    if (Animator) Animator->SetBool(kIsVisible, false);
}

void CurtainCardView::SetOpen(bool is_open) {
    if (Animator) Animator->SetBool(kIsOpen, is_open);
}

void CurtainUpdateEffect::StartOpen(Card* curtain) {
    Set(curtain, true);
}

void CurtainUpdateEffect::StartClose(Card* curtain) {
    Set(curtain, false);
}

void CurtainUpdateEffect::Set(Card* curtain, bool is_open) {
    View = GetFieldView()->Views()->Get<CurtainCardView>(curtain->Id);
    PlaySound(Sound);
    View->SetOpen(is_open);
    // Must come last: completing kills the effect, which clears View and the field view that the
    // lookup and the sound need. It does not wait for the drapes to finish moving.
    Complete();
}

void CurtainUpdateEffect::Clear() {
    View = nullptr;
    Effect::Clear();
}

} // namespace peaks

#include "engine/assets/template.h"

namespace peaks {

void RegisterCurtainViewKinds() {
    // The check lets this run again without adding the kind twice. The field reader is empty
    // because Construct looks up the Animator itself.
    if (!engine::ComponentKinds::Has("CurtainCardView"))
        engine::ComponentKinds::Add<CurtainCardView>("CurtainCardView",
                                                     [](CurtainCardView&, engine::TemplateFields&) {});
}

} // namespace peaks
