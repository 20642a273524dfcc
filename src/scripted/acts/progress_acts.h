#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/reward_json.h"
#include "economy/timestamp_id.h"
#include "scripted/acts/act.h"

namespace peaks {

class Reward;
struct ChapterRewardSettings;

class ActSetTimestamp : public Act {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Cancel() override;

    peaks::TimestampId TimestampId = peaks::TimestampId::None;
    std::string Value;

private:
    void Apply();
};

class ActRemoveTimestamp : public Act {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Cancel() override;

    peaks::TimestampId TimestampId = peaks::TimestampId::None;
};

// Shows a dialogue or, when no dialogue has the id, a tutorial, and waits for its end.
class ActShowTutorial : public Act {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Cancel() override;
    void Stop() override;

    int32_t TutorialId = 0;

private:
    void OnShownComplete();
    bool listening_dialogues_ = false;
    bool listening_tutorials_ = false;
};

// Shows a dialogue and waits until it, with the dialogues chained after it, has ended.
class ActShowDialogue : public Act {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Stop() override;

    int32_t DialogueId = 0;

private:
    void OnDialogueComplete();
    bool listening_ = false;
};

// Grants a reward and shows it; a skip before it came grants it without the popup.
class ActOpenRewardPopup : public Act {
public:
    using Act::Start;
    static constexpr const char* StatisticsSource = "QuestReward";

    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Cancel() override;
    virtual void CancelReward(const Reward& reward);

    std::optional<peaks::RewardJson> RewardJson;

private:
    void OnPopupClosed();
};

class ActOpenRewardPopupAndTake : public ActOpenRewardPopup {};

class ActSetUpgradeStage : public Act {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Cancel() override;

    int32_t Upgrade = 0;
    int32_t Stage = 0;
};

// Grants a chapter's reward and shows it in the reward popup.
class ActGiveChapterReward : public Act {
public:
    using Act::Start;
    static constexpr const char* StatisticsSource = "ChapterReward";

    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    virtual void OpenPopup(int32_t chapter_id, const Reward& reward, Action on_complete);

    int32_t ChapterId = 0;
    int32_t RewardId = 0;
    const ChapterRewardSettings* RewardSettings = nullptr;

protected:
    void OnPopupClosed();
};

// The same in the chapter's form of the reward popup.
class ActGiveChapterFinalReward : public ActGiveChapterReward {
public:
    void OpenPopup(int32_t chapter_id, const Reward& reward, Action on_complete) override;
};

// Grants a chapter's reward without a popup and marks it accepted.
class ActTakeChapterReward : public Act {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Cancel() override;

    int32_t ChapterId = 0;
    int32_t RewardId = 0;

private:
    void Apply();
};

// Grants the purchases that were paid but not delivered, one after another.
class ActRestoreLostPurchases : public Act {
public:
    using Act::Start;
    void Start() override;

private:
    void TryNext();
};

} // namespace peaks
