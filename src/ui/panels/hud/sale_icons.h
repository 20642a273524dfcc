#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/object.h"
#include "ui/panels/hud/sidebar_panel.h"

namespace peaks {

class PulseEffect;
class Sale;

// UNBUILT: a sale's icon with its countdown on the right sidebar. Until the sale icons are in,
// the countdown is the icon's own and ends the sale when it runs out.
class SaleIcon : public SidebarIconWithTimer {
public:
    using SidebarIconWithTimer::SidebarIconWithTimer;
    void UpdateTimer() override;

    int32_t SaleId = 0;
};

// UNBUILT: the piggy bank's icon without a countdown. Until the sale icons are in, it shows only
// the bank's picture; its coins counter does not count.
class SaleSafeIcon : public SidebarIcon {
public:
    using SidebarIcon::SidebarIcon;
    ~SaleSafeIcon() override;
    void SetSale(peaks::Sale* sale);
    glm::vec3 GetWorldPosition() const;
    void PlayPulse();

    engine::Ref<peaks::Sale> Sale;

private:
    std::unique_ptr<PulseEffect> pulse_;
};

} // namespace peaks
