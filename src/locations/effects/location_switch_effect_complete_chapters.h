#pragma once

#include "locations/effects/location_switch_effect.h"

namespace peaks {

class ChapterPopup;
class KivTween;

// Covers the switch with the chapter popup, held for at least TimeShow so the player can read
// it even when the next location is ready at once. Only the factory makes it; no pair of
// locations chooses it.
class LocationSwitchEffectCompleteChapters : public LocationSwitchEffect {
public:
    static constexpr float TimeShow = 2.0f;
    static constexpr int ChapterId = 1;

    void Clear() override;
    void Appear() override;
    void Disappear() override;

    bool IsGetDisappear = false;
    bool IsAfterDisappear = false;

private:
    void OnPopupAppeared();
    void OnShownLongEnough();
    void Close();
    void OnPopupHidden();

    ChapterPopup* popup_ = nullptr;
    KivTween* tween_ = nullptr;
    bool shown_long_enough_ = false;
};

} // namespace peaks
