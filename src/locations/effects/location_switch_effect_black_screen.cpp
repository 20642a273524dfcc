/*
 * Runs both halves of a switch on one black screen, created in Appear and given up in OnHidden, or
 * in Clear if the switch is cut short.
 */
#include "locations/effects/location_switch_effect_black_screen.h"

#include "ui/popups/black_screen.h"

namespace peaks {

namespace {
constexpr float kFullBlack = 1.0f;
} // namespace

void LocationSwitchEffectBlackScreen::Clear() {
    LocationSwitchEffect::Clear();
    // A switch killed halfway must not leave the screen dark.
    if (black_screen_) black_screen_->Kill();
    black_screen_ = nullptr;
}

void LocationSwitchEffectBlackScreen::Appear() {
    black_screen_ = BlackScreen::Create();
    black_screen_->Show(AppearDuration, kFullBlack, {this, &LocationSwitchEffectBlackScreen::OnShown});
}

void LocationSwitchEffectBlackScreen::OnShown() {
    Complete();
}

void LocationSwitchEffectBlackScreen::Disappear() {
    // With nothing to fade, completion is still raised, since the switch waits for it.
    if (!black_screen_) {
        Complete();
        return;
    }
    black_screen_->Hide(DisappearDuration, {this, &LocationSwitchEffectBlackScreen::OnHidden});
}

void LocationSwitchEffectBlackScreen::OnHidden() {
    black_screen_->Kill();
    // Forgotten before Complete, so that a listener that kills the effect does not make Clear kill
    // the screen a second time.
    black_screen_ = nullptr;
    Complete();
}

} // namespace peaks
