#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/object.h"
#include "ui/panels/hud/sidebar_panel.h"

namespace peaks {

class PulseEffect;
class ResLoader;
class Sale;
class SaleSafe;
class TmpCounterEffect;

// A running sale's icon on the right sidebar: the sale's picture, its title and the time left,
// read from the sale on every tick. When the time is up the icon ends the sale and asks the map
// entry to run again, which takes the icon away.
class SaleIcon : public SidebarIconWithTimer {
public:
    static constexpr const char* TextFile = "sales_icon_texts";

    SaleIcon();
    ~SaleIcon() override;

    void SetPrefabName(std::string prefab) { Prefab = std::move(prefab); }

    void CreateComponents() override;
    void Appear(const glm::vec2& position) override;
    void Load(Action on_complete) override;
    std::vector<std::string> GetIdsToLoad() const override;
    void UpdateTimer() override;

    engine::Text* Title() const { return title_.Peek(); }

    int32_t SaleId = 0;
    // Where the timer sits inside the icon; zero keeps the template's place.
    glm::vec2 TimerPosition{0.0f, 0.0f};

private:
    void OnLoaded();

    engine::Ref<engine::Text> title_;
    ResLoader* loader_ = nullptr;
    Action on_loaded_;
};

// The piggy bank's icon while it fills: its picture with the coins collected, which count up as
// the coins of a won level land on it.
class SaleSafeIcon : public SidebarIcon {
public:
    static constexpr float CountDuration = 0.3f;

    SaleSafeIcon();
    ~SaleSafeIcon() override;

    void CreateComponents() override;
    void Appear(const glm::vec2& position) override;
    void UpdateView() override;
    void SetSale(peaks::Sale* sale);
    // Where the coins fly to.
    glm::vec3 GetWorldPosition() const;
    void PlayPulse();

    engine::Text* CoinsText() const { return coins_text_.Peek(); }
    TmpCounterEffect* Effect() const { return effect_.get(); }

    engine::Ref<SaleSafe> Sale;
    int32_t CoinsCount = 0;

private:
    engine::Ref<engine::Text> coins_text_;
    std::unique_ptr<TmpCounterEffect> effect_;
    std::unique_ptr<PulseEffect> pulse_;
};

} // namespace peaks
