/*
 * Declares the panels of the pumpkin and hat challenges, each as a trio of panel, fill bar and
 * gift built on the same three base classes. A panel makes gifts of its own kind in CreateGift and
 * hands them out as the base type, so code written for the base can drive either kind through
 * virtual calls. Bars and gifts take progress as a float, while the pumpkin's growth stage is a
 * whole number derived from the levels completed.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <string>

#include "events/challenge_panel.h"

namespace engine {
// The classes named here appear only behind Ref, smart pointers, plain pointers and references, so
// declarations are enough; a source file that calls into them includes their headers itself.
class Animator;
class Text;
class WorldText;
} // namespace engine

namespace peaks {

class ChallengeHat;
class ChallengePumpkin;
class InteractiveObject;
class KivButton;
class Reward;
struct ChallengeHatGiftIconSettings;

// The pumpkin's bar: an arrow that moves along it, a mark for every level count and a big one
// for every rewarded count.
class ChallengePanelFillBarPumpkin : public ChallengePanelFillBar {
public:
    static constexpr int kHighlightRepeats = 2;
    static constexpr float kHighlightPower = 0.5f;

    void Init(engine::Node* parent) override;
    void FillRisks(const Challenge& challenge, ChallengePanelMode mode) override;
    void DrawProgress(float value) override;
    engine::RectTransform* GetRisk(size_t index) override;
    void ChangeProgress(float value, float duration) override;
    glm::vec3 CalcPos(float progress) const override;

    engine::Ref<engine::Image> Arrow;
    // Size and offset go in pairs, small for a plain level count and big for a rewarded one; all
    // four are zero until set.
    glm::vec2 RiskSmallSize{0.0f};
    glm::vec2 RiskBigSize{0.0f};
    glm::vec3 RiskBigOffset{0.0f};
    glm::vec3 RiskSmallOffset{0.0f};
};

class ChallengePanelGiftPumpkin : public ChallengePanelGift {
public:
    static constexpr const char* kPrefab = "ChallengePanelGiftPumpkin";
    static constexpr const char* kIconBig = "daily_bonus_gift_big";
    static constexpr const char* kIconSmall = "daily_bonus_gift_small";
    // The two offsets share y = 2, and the big icon sits 10 further towards negative x than the
    // small one (-115 against -105).
    static constexpr glm::vec2 kOffsetBig{-115.0f, 2.0f};
    static constexpr glm::vec2 kOffsetSmall{-105.0f, 2.0f};
    static constexpr glm::vec2 kTooltipOffset{-50.0f, 0.0f};

    ChallengePanelGiftPumpkin();
    ~ChallengePanelGiftPumpkin() override;

    void SetParent(engine::Node* parent) override;
    void CreateGameObject() override;
    void SetLevelNumber(int32_t level_number) override;
    // ChallengeRewardGiftEffect passes false here right after its shaking box has been put in at
    // the icon's place.
    void DrawAsUi(bool value) override;
    void SetOffset(float progress) override;
    void SetIconTexture(float progress) override;
    void SetMouseListening(bool value) override;

    // The gift shares ownership, so the reward outlives the challenge's clearing of CurrentReward
    // for as long as the gift holds it.
    void SetReward(std::shared_ptr<peaks::Reward> reward) { Reward = std::move(reward); }
    void SetPosition(const glm::vec3& position);

    // Inside this class the member's name hides the type's, which is why the type is written with
    // peaks:: here; the same goes for InteractiveObject below.
    std::shared_ptr<peaks::Reward> Reward;
    engine::Ref<engine::Text> TextField;
    engine::Ref<engine::WorldText> TextField3D;
    engine::Ref<peaks::InteractiveObject> InteractiveObject;

private:
    void OnClick();
    void WriteLevelNumber();
    bool listening_ = false;
};

// The pumpkin grows through four stages as its rewards are reached, swinging gently meanwhile.
class ChallengePumpkinPanel : public ChallengePanel {
public:
    static constexpr float kSwingAngle = 0.4f;
    static constexpr float kSwingDuration = 2.5f;
    static constexpr const char* kGrowSound = "pumpkin_grow_sound";
    // The numbers in the names interleave with AnimModify: between stages 1 and 2 lie
    // "3pumpkin_static", then AnimModify[1] "4pumpkin_action", then "5pumpkin_static". Four stages
    // have three steps between them, so adding a stage means adding an action too.
    static constexpr std::array<const char*, 4> AnimStages{"1pumpkin_static", "3pumpkin_static", "5pumpkin_static",
                                                           "7pumpkin_static"};
    static constexpr std::array<const char*, 3> AnimModify{"2pumpkin_action", "4pumpkin_action", "6pumpkin_action"};

    explicit ChallengePumpkinPanel(ChallengePumpkin& challenge);
    ~ChallengePumpkinPanel() override;

    std::vector<std::string> GetIdsToLoad() const override;
    void ReinitGifts() override;
    // The caller owns the gift returned, and the base's virtual destructor lets it be deleted as a
    // ChallengePanelGift.
    std::unique_ptr<ChallengePanelGift> CreateGift() override;
    void UpdateGiftsView(int32_t win_levels_offset) override;
    void PlayGrowingEffect(float duration) override;
    // 0 for no level, else the rows reached, at most 3.
    int32_t GetStageIndex(int32_t levels_completed) const;

    engine::Ref<engine::Node> Pumpkin;
    // A raw pointer does not keep the tween alive, so it must not be used once the tween is gone.
    KivTween* Swing = nullptr;
    engine::Ref<engine::Animator> Animator;
    // Stages are indices into AnimStages, so 3 is the largest valid one: with five rows reached
    // GetStageIndex still gives 3.
    int32_t AnimStageCurr = 0;
    int32_t AnimStagePrev = 0;

protected:
    void Appear(float duration) override;
    void SetMouseListening(bool value) override;
    void OnDisappearComplete() override;
    void CreateGameObject() override;

private:
    void KillSwing();
};

// The hat's bar: one mark per level of the streak, lit as the streak grows.
class ChallengePanelFillBarHat : public ChallengePanelFillBar {
public:
    void Init(engine::Node* parent) override;
    void FillRisks(const Challenge& challenge, ChallengePanelMode mode) override;
    void DrawProgress(float value) override;
    engine::RectTransform* GetRisk(size_t index) override;

    engine::Ref<engine::Node> ProgressBar;
};

class ChallengePanelGiftHat : public ChallengePanelGift {
public:
    static constexpr const char* kPrefab = "ChallengePanelGiftHat";

    ChallengePanelGiftHat();

    void SetParent(engine::Node* parent) override;
    void SetIconTexture(float progress) override;
    // Only the pointer is kept, so the record must stay at its address while the gift uses it;
    // growing the vector that holds it would leave the pointer dangling.
    void SetSettings(const ChallengeHatGiftIconSettings* settings) { Settings = settings; }
    void SetPosition();

    const ChallengeHatGiftIconSettings* Settings = nullptr;
};

// The hat's strip: the streak so far, its gifts, the time left and a help button; in the
// lose-side popups it warns what a loss would take back.
class ChallengeHatPanel : public ChallengePanel {
public:
    static constexpr const char* kTextsFile = "challenges_panels_texts";
    static constexpr const char* kLoseDescId = "Challenge_hat_panel_pre_lose_popup_desc";

    ChallengeHatPanel(ChallengeHat& challenge, ChallengePanelMode mode);
    ~ChallengeHatPanel() override;

    std::string Name() const override;
    std::vector<std::string> GetIdsToLoad() const override;
    void UpdatePosition() override;
    void ReinitGifts() override;
    std::unique_ptr<ChallengePanelGift> CreateGift() override;
    void UpdateGiftsView(int32_t win_levels_offset) override;

    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Desc;
    engine::Ref<KivButton> BtnHelp;

protected:
    void Appear(float duration) override;
    void OnAppearComplete() override;
    void SetMouseListening(bool value) override;
    void CreateGameObject() override;

private:
    void OnBtnHelpClick();
    void OpenHelpPopup();

    // A reference, so the challenge must outlive the panel; its exact type gives access to the
    // hat's own members without a cast.
    ChallengeHat& hat_;
    bool help_listening_ = false;
};

} // namespace peaks
