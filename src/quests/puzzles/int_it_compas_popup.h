#pragma once

#include <string>
#include <vector>

#include "quests/puzzles/interactive_item_layers.h"
#include "ui/popups/popup.h"

namespace peaks {

class IntItCommonSpeechPopup;

// How far the compass has been opened; stored as the quest's item stage.
enum class IntItCompasStageEnum {
    FirstOpened = 0,
    Opened = 1,
    LidOpened = 2,
    NoteTaken = 3,
    NoteTakenSecretOpened = 4,
    SecretOpened = 5,
};

// The closed compass: its lid opens on a folded note and an arrow that turns, and a secret
// compartment hides a bonus. A reopened compass shows lid, note and secret as they were left.
class IntItCompasPopup : public InteractiveItemRewards {
public:
    static constexpr const char* PopupName = "IntItCompasPopup";
    static constexpr const char* SpeechText = "Interactive_Items_Compas_Popup_Text";
    static constexpr float NotePopupDelay = 1.5f;

    ~IntItCompasPopup() override;

    static IntItCompasPopup* Open(QuestSettings& quest);

    void OnOpenButtonClick();
    void OnRewardZoneClick(KivButton* button, const std::string& id) override;
    void NoteTaken();
    void OnEasterEggsZoneClick(KivButton* button, const std::string& id) override;
    void OnHelpButtonClick() override;
    void AnimatorSetState(const std::string& state, const Reward* reward) override;
    void SetAnimations() override;
    void SaveProgress() override;

    bool LidOpened = false;
    IntItCompasStageEnum CurrentState = IntItCompasStageEnum::FirstOpened;
    engine::Animator* AnimCompas() const { return anim_.Peek(); }
    KivButton* OpenButton() const { return open_button_.Peek(); }

protected:
    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void SetMouseListening(bool value) override;
    void Clear() override;

private:
    void OpenNote();
    void UnlockLid() { InputLock.Unlock(); }
    void HideZone(const char* id, engine::OrderedMap<std::string, engine::Ref<KivButton>>& zones);

    engine::Ref<KivButton> open_button_;
    engine::Ref<engine::Animator> anim_;
    engine::Ref<engine::Image> reward_images_[3];
    KivTween* note_tween_ = nullptr;
    KivTween* lid_tween_ = nullptr;
};

// The note from the compass: the first tap unfolds it and Tamsel reads it out; the next tap (or the
// back key, once the comment was closed) puts it away and the compass counts it as found.
class QuestItemsCompasNotePopup : public Popup, public IntItFollowUp {
public:
    static constexpr const char* PopupName = "CompasNotePopup";
    static constexpr const char* PrefabId = "QuestItemsCompasNote";
    static constexpr const char* SpeechText = "Interactive_Items_Compas_Note_Popup_Text";

    static QuestItemsCompasNotePopup* Open(IntItCompasPopup& compas);

    void OnExitClick();
    void CloseForOwner() override;

    bool NoteUnwrapped = false;
    bool EscClosingAllowed = false;
    IntItCommonSpeechPopup* Speech = nullptr;

protected:
    void AppearBackScreen() override {}
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override {}
    void OnBackClick() override;
    void Clear() override;

private:
    void OnSpeechClosing();
    void Finished();

    engine::Ref<KivButton> exit_button_;
    engine::Ref<engine::Animator> anim_;
    engine::Ref<engine::Image> text_up_;
    engine::Ref<engine::Image> text_down_;
};

} // namespace peaks
