#pragma once

#include "locations/effects/location_switch_effect.h"

namespace peaks {

class BlackScreen;

// Fades the screen to full black and back, through a pooled black screen of the interface.
// Used when leaving the load screen and the intro cartoon, which have nothing to guide.
class LocationSwitchEffectBlackScreen : public LocationSwitchEffect {
public:
    static constexpr float AppearDuration = 0.25f;
    static constexpr float DisappearDuration = 0.25f;

    void Clear() override;
    void Appear() override;
    void Disappear() override;

private:
    void OnShown();
    void OnHidden();

    BlackScreen* black_screen_ = nullptr;
};

} // namespace peaks
