/*
 * Sets a label's text and switches its alpha between 1 and 0; every method first checks that the
 * label is there, so a null or vanished one is simply skipped.
 */
#include "popups/level/level_win_popup_tap_to_continue.h"

#include "engine/text/text.h"

namespace peaks {

// UNBUILT: shown and hidden at once, without its pulse.
void LevelWinPopupTapToContinue::Init(engine::Text* label, const std::string& text) {
    label_ = label;
    if (label) label->SetText(text);
}

void LevelWinPopupTapToContinue::Appear() {
    if (engine::Text* label = label_.Peek()) label->SetAlpha(1.0f);
}

void LevelWinPopupTapToContinue::Disappear() {
    DisappearFast();
}

void LevelWinPopupTapToContinue::DisappearFast() {
    if (engine::Text* label = label_.Peek()) label->SetAlpha(0.0f);
}

} // namespace peaks
