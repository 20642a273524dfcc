/*
 * Keeps the chapter popup up until two things have happened, in either order: TimeShow has run out
 * and Disappear was called. Whichever comes second closes the popup, and the second completion
 * follows once it is hidden.
 */
#include "locations/effects/location_switch_effect_complete_chapters.h"

#include "popups/story/chapter_popup.h"
#include "tween/kiv_tween.h"

namespace peaks {

void LocationSwitchEffectCompleteChapters::Clear() {
    LocationSwitchEffect::Clear();
    popup_ = nullptr;
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    IsGetDisappear = false;
    IsAfterDisappear = false;
    shown_long_enough_ = false;
}

void LocationSwitchEffectCompleteChapters::Appear() {
    tween_ = KivTween::Reset(tween_, nullptr);
    popup_ = ChapterPopup::Open("", ChapterId, {this, &LocationSwitchEffectCompleteChapters::OnPopupAppeared});
}

void LocationSwitchEffectCompleteChapters::OnPopupAppeared() {
    // The time counts from the popup's appearance. If Disappear comes after 0.5 seconds, the popup
    // closes at 2; if it comes after 3, it closes at once.
    tween_->DoAfter({this, &LocationSwitchEffectCompleteChapters::OnShownLongEnough}, TimeShow);
    Complete();
}

void LocationSwitchEffectCompleteChapters::OnShownLongEnough() {
    shown_long_enough_ = true;
    if (IsGetDisappear) Close();
}

void LocationSwitchEffectCompleteChapters::Disappear() {
    IsGetDisappear = true;
    if (shown_long_enough_) Close();
}

void LocationSwitchEffectCompleteChapters::Close() {
    // Keeps a repeated call from raising the completion twice.
    if (IsAfterDisappear) return;
    IsAfterDisappear = true;
    if (!popup_) {
        Complete();
        return;
    }
    popup_->Close({this, &LocationSwitchEffectCompleteChapters::OnPopupHidden});
}

void LocationSwitchEffectCompleteChapters::OnPopupHidden() {
    Complete();
}

} // namespace peaks
