#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "events/challenge.h"

namespace peaks {

class ChallengeFortuneWheelSettings;
class FortuneWheelPanel;
class Price;

class ChallengeFortuneWheelState : public ChallengeState {
public:
    engine::json::object GetState() const override;
    void SetState(const engine::json::object* state) override;

    // Spins made over the player's life; stored under "TicketsCount".
    int32_t SpinsCount = 0;
};

struct FortuneWheelUnitSector {
    // 1-based place on the wheel.
    int32_t Number = 0;
    int32_t Mass = 0;
    std::shared_ptr<peaks::Reward> Reward;
    std::string Icon;
};

// One variant of the wheel: its spin price, its bet level and its sectors. The same price and
// rewards serve every spin.
struct FortuneWheelUnit {
    std::shared_ptr<peaks::Price> Price;
    std::string Ratio;
    std::vector<FortuneWheelUnitSector> Sectors;
};

// The fortune wheel: while it runs, levels deal fortune tickets, and the player spends them on
// spins of a wheel of weighted sectors, or buys a spin when tickets are short. Once started it
// stays on for good; its popup shows the spins and grants them.
class ChallengeFortuneWheel : public Challenge {
public:
    static constexpr int32_t kTicketsAtStart = 30;
    static constexpr const char* kIconTexture = "fortune_wheel_icon";

    explicit ChallengeFortuneWheel(std::shared_ptr<const ChallengeSettings> settings);
    // A wheel with default settings and no units, as tests make it.
    ChallengeFortuneWheel();
    ~ChallengeFortuneWheel() override;

    // The player's fortune tickets.
    int32_t TicketsCount() const;
    // What one ticket spin costs now: the first cost row whose condition holds, else the first.
    int32_t GetCurrentTicketsToSpin() const;
    bool CanSpinByCash() const;
    bool CanSpinByTickets() const;
    int32_t GetTicketsRemaining() const;
    int32_t GetNumberOfSpins() const { return state_.SpinsCount; }
    const peaks::Price* GetPriceByRatio(const std::string& ratio) const;
    // The drawn sector's 0-based place on the wheel; -1 when none is drawn.
    int32_t GetWinningSector(const FortuneWheelUnit& unit) const;
    std::shared_ptr<peaks::Reward> GetRewardByWinningSector(const FortuneWheelUnit& unit, int32_t winning_sector) const;
    // A spin was paid and granted.
    void OnSpin();
    void SetPanel(FortuneWheelPanel* panel);
    // Spins once without asking or charging: a bought spin delivered late. `on_close` runs once
    // the wheel has closed.
    void SpinOnceWithUnit(const FortuneWheelUnit& unit, engine::Callback<void()> on_close);

    bool IsActive() const override;
    void OpenPopup() override;
    bool WantsOpenProgressPopup() const override;
    void OpenProgressPopup() override;
    void UpdateAfterWinLevel(const Currencies& currencies) override;
    void Start(int64_t time, int32_t levels_completed) override;
    std::string GetIconTexture() const override { return kIconTexture; }

    const ChallengeFortuneWheelSettings& WheelSettings() const { return wheel_settings_; }
    ChallengeFortuneWheelState& WheelState() { return state_; }

    std::vector<FortuneWheelUnit> Units;
    engine::Ref<FortuneWheelPanel> Panel;

private:
    ChallengeFortuneWheelState& state_;
    const ChallengeFortuneWheelSettings& wheel_settings_;
};

} // namespace peaks
