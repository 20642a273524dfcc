/*
 * Runs a pooled view through its lives: Reborn gives it a fresh tween and an active node, Kill
 * clears it and retires it through Die, and OnDestroy drops a tween it still holds.
 */
#include "cardgame/display/view.h"

#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

void View::Awake() {
    Construct();
}

void View::OnDestroy() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void View::Reborn(int id, ViewType type, FieldView* field_view) {
    if (tween_) tween_->Kill();
    tween_ = KivTween::Create(KivTweenGroup::Default);
    type_ = type;
    id_ = id;
    field_view_ = field_view;
    GetNode()->SetActive(true);
    is_dead_ = false;
}

void View::Die() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    GetNode()->SetActive(false);
    is_dead_ = true;
    // Handing back comes last, when the view is already inactive and marked dead.
    if (field_view_ && field_view_->Views()) field_view_->Views()->Free(this);
}

void View::Kill() {
    if (is_dead_) return;
    Clear();
    Die();
}

} // namespace peaks
