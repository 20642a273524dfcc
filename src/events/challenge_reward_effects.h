#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

class BlackScreen;
class Challenge;
class DailyBonusGift;
class Popup;
class Reward;
class RewardDailyBonusPopup;
enum class ChallengeRewardEffectType : int32_t;

// How a reward that a won level earned in a challenge is shown after the win popup closes. The
// reward is granted when the win popup shows; the effect only shows it, then clears the
// challenge's pending reward and hands on to the next effect.
class ChallengeRewardEffect : public engine::Object {
public:
    using Done = engine::Callback<void()>;

    ~ChallengeRewardEffect() override;

    ChallengeRewardEffectType Type() const;
    virtual void Fill(peaks::Challenge& challenge, std::shared_ptr<peaks::Reward> reward, bool win);
    virtual std::vector<std::string> GetIdsToLoad() const { return {}; }
    virtual void ReplaceGiftAtPanel() {}
    virtual void Start(Done callback) = 0;
    // The player took the reward shown.
    virtual void Accept();
    virtual void Complete();
    // Grants the challenge's pending reward, when it still has one.
    void TryTakeReward();
    void Clear();
    void SetBlackScreen(peaks::BlackScreen* black_screen);
    void SetCallback(Done callback) { Callback = std::move(callback); }

    engine::Ref<peaks::Challenge> Challenge;
    // What the player accepted, for the statistics.
    std::shared_ptr<peaks::Reward> Reward;
    engine::Ref<peaks::BlackScreen> BlackScreen;
    Done Callback;
};

// Shows nothing.
class ChallengeRewardBubbleEffect : public ChallengeRewardEffect {
public:
    void Start(Done callback) override;
};

// A gift box shakes on the panel's gift, flies to the middle, opens, and the reward popup shows
// what came out.
class ChallengeRewardGiftEffect : public ChallengeRewardEffect {
public:
    ChallengeRewardGiftEffect();
    ~ChallengeRewardGiftEffect() override;

    void Fill(peaks::Challenge& challenge, std::shared_ptr<peaks::Reward> reward, bool win) override;
    std::vector<std::string> GetIdsToLoad() const override;
    void ReplaceGiftAtPanel() override;
    void Start(Done callback) override;
    void Accept() override;
    void Complete() override;

    std::unique_ptr<DailyBonusGift> Gift;
    std::string GiftName;
    engine::Ref<RewardDailyBonusPopup> RewardPopup;

private:
    void OnGiftPeak();
    void OpenRewardPopup(bool reverse_scaling);
    std::shared_ptr<peaks::Reward> shown_;
};

// The challenge's own popup first (the lottery's scratch card), then the reward popup.
class ChallengeRewardPopupEffect : public ChallengeRewardEffect {
public:
    void Fill(peaks::Challenge& challenge, std::shared_ptr<peaks::Reward> reward, bool win) override;
    std::vector<std::string> GetIdsToLoad() const override;
    void Start(Done callback) override;
    void Accept() override;
    void Complete() override;

    engine::Ref<RewardDailyBonusPopup> RewardPopup;
    engine::Ref<peaks::Popup> PreRewardPopup;

private:
    void OnPreRewardPopupClosed();
    void OpenRewardPopup();
    std::shared_ptr<peaks::Reward> shown_;
};

class ChallengeRewardEffectsFactory {
public:
    // An unknown type raises "Unknown Reward Effect Type".
    static std::unique_ptr<ChallengeRewardEffect> Create(ChallengeRewardEffectType type);
};

// The queue of reward effects after the win popup: one plays after the other over the win
// popup's dimming layer, and then the win popup's own follow-up runs.
class ChallengeRewardEffectManager : public engine::Object {
public:
    ChallengeRewardEffectManager();
    ~ChallengeRewardEffectManager() override;

    bool Filled() const { return !Effects.empty(); }
    void Add(std::unique_ptr<ChallengeRewardEffect> effect);
    std::vector<std::string> GetIdsToLoad() const;
    void TryReplaceGiftAtPanel();
    void TryTakeRewards();
    void Play();
    void SetBlackScreen(peaks::BlackScreen* black_screen);
    void SetCallback(engine::Callback<void()> callback) { Callback = std::move(callback); }

    std::deque<std::unique_ptr<ChallengeRewardEffect>> Effects;
    engine::Ref<peaks::BlackScreen> BlackScreen;
    engine::Callback<void()> Callback;

private:
    void DarkenForNextEffect();

    // The effect playing now, and the one before it, which finished inside its own call.
    std::unique_ptr<ChallengeRewardEffect> playing_;
    std::unique_ptr<ChallengeRewardEffect> retired_;
};

} // namespace peaks
