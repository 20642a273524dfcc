#pragma once

#include "events/challenge.h"

namespace peaks {

// A pumpkin that grows with the levels won since the start: each configured count pays its
// reward, and reaching the largest one completes the run.
class ChallengePumpkin : public Challenge {
public:
    explicit ChallengePumpkin(std::shared_ptr<const ChallengeSettings> settings);

    void OpenPopup() override;
    std::unique_ptr<ChallengePanel> CreatePanel(ChallengePanelMode mode) override;
    void UpdateAfterWinLevel(const Currencies& currencies) override;
    // The rewards reached in this run.
    int32_t GetEventProgress() const override;
    int32_t GetLevelsTotal() const override;
};

} // namespace peaks
