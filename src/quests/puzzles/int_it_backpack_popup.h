#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "quests/puzzles/interactive_item_layers.h"
#include "ui/popups/popup.h"

namespace engine {
class VectorClip;
struct VectorClipData;
} // namespace engine

namespace peaks {

class AnimSwf;
class IntItCommonSpeechPopup;

// The hermit crab beside the backpack: it idles, blinks now and then, and once startled stays in
// its shell.
class IntItCrabAnimation : public engine::Object {
public:
    static constexpr const char* Idle = "int_it_backpack_crab_idle";
    static constexpr const char* IdleBlink = "int_it_backpack_crab_idle_blink";
    static constexpr const char* Click = "int_it_backpack_crab_click_reaction";
    static constexpr const char* Shell = "int_it_backpack_crab_shell";
    static constexpr const char* ShellBlink = "int_it_backpack_crab_shell_blink";
    static constexpr const char* IdleTrick = "int_it_backpack_crab_idle_trick";
    static constexpr const char* ShellTrick = "int_it_backpack_crab_shell_trick";
    static constexpr int DevinationChance = 20;

    explicit IntItCrabAnimation(engine::VectorClip* clip);
    ~IntItCrabAnimation() override;

    static std::vector<std::string> ClipIds();
    // The clip of a cycle for a draw from 0 to 99: the blink variant above the chance.
    static const char* CycleClip(bool shell, int draw);

    void Clicked();
    // The clip is no interface graphic: it is drawn just above the canvas it stands on.
    void DrawOver(const std::string& layer, int order);
    bool ShellStance() const { return shell_stance_; }
    const std::string& Current() const { return current_; }

private:
    void Cycle();
    void PlayOnce(const char* id);

    std::unique_ptr<AnimSwf> anim_;
    std::shared_ptr<const engine::VectorClipData> idle_, idle_blink_, click_, shell_, shell_blink_;
    bool shell_stance_ = false;
    std::string current_;
};

// The backpack left on the shore: four zones to find, two of which open a photo or a comment
// first and count once that is closed, and an easter egg that startles the crab.
class IntItBackPackPopup : public InteractiveItemRewards {
public:
    static constexpr const char* PopupName = "IntItBackPackPopup";
    static constexpr const char* SpeechText = "Interactive_Items_BackPack_Popup_Text";
    static constexpr const char* GemText = "Interactive_Items_Starange_Gem_Text";
    static constexpr const char* PhotoItem = "quest_items_photo_icon";

    ~IntItBackPackPopup() override;

    static IntItBackPackPopup* Open(QuestSettings& quest);

    void OnRewardZoneClick(KivButton* button, const std::string& id) override;
    void DelayFinished();
    void AnimatorSetState(const std::string& state, const Reward* reward) override;
    void OnEasterEggsZoneClick(KivButton* button, const std::string& id) override;
    void SetAnimations() override;
    void OnBackButtonClick() override;

    engine::Animator* AnimBackPack() const { return anim_.Peek(); }
    IntItCrabAnimation* Crab() const { return crab_.get(); }
    IntItCommonSpeechPopup* FirstSpeechPopup = nullptr;

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void OnAppearComplete() override;
    void Disappear() override;
    void OnDisappearComplete() override;
    void Clear() override;

private:
    void OnFirstSpeechClosing();

    engine::Ref<engine::Animator> anim_;
    std::unique_ptr<IntItCrabAnimation> crab_;
    engine::Ref<engine::Image> reward_images_[3];
};

// The old photo found in the backpack, shown large with Tamsel's comment; it closes by a tap once
// it has been up for two seconds, and the back key closes it once the comment has been read.
class QuestItemsBackPackPhotoPopup : public Popup, public IntItFollowUp {
public:
    static constexpr const char* PopupName = "PhotoPopup";
    static constexpr const char* PrefabId = "QuestItemsBackPackPhotoPopup";
    static constexpr const char* SpeechText = "Interactive_Items_Photo_Popup_Text";
    static constexpr float PopupDelay = 1.6f;
    static constexpr int64_t CloseTime = 2;

    ~QuestItemsBackPackPhotoPopup() override;

    static QuestItemsBackPackPhotoPopup* Open(Done callback, InteractiveItemPopup* owner = nullptr);

    void LoadAndShow() override;
    void Exit();
    void CloseForOwner() override;

    int64_t Timer = 0;
    bool EscClosingAllowed = false;
    IntItCommonSpeechPopup* Speech = nullptr;
    Done OnFinish;

protected:
    void AppearBackScreen() override {}
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override {}
    void OnBackClick() override;
    void Clear() override;

private:
    void ShowNow() { Popup::LoadAndShow(); }
    void OnSpeechClosing();

    engine::Ref<KivButton> exit_button_;
    KivTween* delay_tween_ = nullptr;
};

} // namespace peaks
