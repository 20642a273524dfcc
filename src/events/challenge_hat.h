#pragma once

#include <cstdint>

#include "events/challenge.h"

namespace peaks {

class ChallengeHatPanel;
class ChallengeHatSettings;

// A streak of won levels: each configured count grants a gift of free time until the run ends,
// and a lost level takes back what the streak gave and starts it again from zero. The run ends
// only with its time.
class ChallengeHat : public Challenge {
public:
    explicit ChallengeHat(std::shared_ptr<const ChallengeSettings> settings);
    ~ChallengeHat() override;

    const ChallengeHatSettings& HatSettings() const { return hat_settings_; }
    // Seconds left in the run, never below 0.
    int32_t RestTime() const;
    // The rewards the streak has reached.
    int32_t GetCurrentStage() const;

    bool WinAllLevels() const override;
    void OpenPopup() override;
    std::unique_ptr<ChallengePanel> CreatePanel(ChallengePanelMode mode) override;
    void UpdateAfterWinLevel(const Currencies& currencies) override;
    // The streak, at most one past the last row.
    int32_t CalcLevelsCompleted() const override;
    void UpdateAfterLoseLevel() override;
    void Finish(int64_t time) override;
    void TakeCurrentReward() override;
    bool NeedShowPanel(ChallengePanelMode mode) const override;
    int32_t GetEventProgress() const override { return GetCurrentStage(); }
    int32_t GetLevelsTotal() const override;
    void SetTimeToTheEnd(int64_t seconds) override;

    // The last panel made; the hat keeps one at a time.
    engine::Ref<ChallengeHatPanel> Panel;

private:
    // Takes back what the rows reached so far gave, for the time left.
    void TryPickUpIssuedRewards();

    const ChallengeHatSettings& hat_settings_;
};

} // namespace peaks
