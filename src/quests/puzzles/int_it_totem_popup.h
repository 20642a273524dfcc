#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "quests/puzzles/interactive_item_layers.h"
#include "ui/popups/popup.h"

namespace peaks {

class IntItCommonSpeechPopup;

// The carved totem of the jungle: its symbol stone opens a memory game; solved, the totem opens
// its jaws on two rewards, and a note and old photos follow before the puzzle may close. A small
// easter egg hides at its foot.
class IntItTotemPopup : public InteractiveItemEasterEgg {
public:
    static constexpr const char* PopupName = "IntItTotemPopup";
    static constexpr const char* SpeechText = "Interactive_Items_Totem_Popup_Text";
    static constexpr float NotePopupDelay = 6.0f;
    static constexpr float PhotosPopupDelay = 2.0f;
    // The stored stage that says the easter egg was found.
    static constexpr int EggFoundStage = 3;

    ~IntItTotemPopup() override;

    static IntItTotemPopup* Open(QuestSettings& quest);

    void HintButtonSetActive(bool value);
    void OnEasterEggsZoneClick(KivButton* button, const std::string& id) override;
    void OnHelpButtonClick() override;
    void OnCompleteButtonClick() override;
    void OnBackButtonClick() override;
    void SaveProgress() override {}
    void SetAnimations() override;
    // Reported by the mini-game, the note and the photos in turn.
    void MinigamePassed();
    void NoteClosed();
    void PhotosClosed();

    bool AnimationInProcess = false;
    engine::Animator* AnimTotem() const { return anim_.Peek(); }
    KivButton* OpenMinigame() const { return open_minigame_.Peek(); }
    engine::Node* HintPoint() const { return hint_point_.Peek(); }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override;
    void OnHiding() override;
    void Clear() override;

private:
    void OnOpenMinigameClick();
    void OpenNote();
    void OpenPhotos();

    engine::Ref<engine::Animator> anim_;
    engine::Ref<KivButton> open_minigame_;
    engine::Ref<engine::Node> hint_point_;
    engine::Ref<engine::Image> icon1_image_;
    engine::Ref<engine::Image> icon2_image_;
    KivTween* animation_delay_tween_ = nullptr;
};

// The note found in the totem's jaws, in Tamsel's father's hand; a tap or the back key puts it
// away and the totem goes on.
class QuestItemsTotemNotePopup : public Popup, public IntItFollowUp {
public:
    static constexpr const char* PopupName = "QuestItemsTotemNote";
    static constexpr const char* SpeechText = "Interactive_Items_Totem_Father_Note";
    static constexpr const char* TextSprite = "quest_item_totem_note_text";

    static QuestItemsTotemNotePopup* Open(IntItTotemPopup& totem);

    void OnExitClick();
    void CloseForOwner() override { Hide(); }

protected:
    void AppearBackScreen() override {}
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override {}
    void OnBackClick() override { OnExitClick(); }
    void Clear() override;

private:
    void OnSpeechClosing();
    void DropSpeech();

    engine::Ref<KivButton> exit_button_;
    engine::Ref<engine::Image> text_image_;
    // Tamsel's comment on the note, while it is up: it goes when the note is put away.
    IntItCommonSpeechPopup* speech_ = nullptr;
};

// The old photos kept with the note, each with its written caption; they can be put away once
// they have been up for a moment.
class QuestItemsTotemPhotosPopup : public Popup, public IntItFollowUp {
public:
    static constexpr const char* PopupName = "QuestItemsPhotosPopup";
    static constexpr const char* PhotoTextPrefix = "quest_items_totem_";
    static constexpr float CloseDelay = 1.5f;

    ~QuestItemsTotemPhotosPopup() override;

    static QuestItemsTotemPhotosPopup* Open(IntItTotemPopup& totem);

    void OnExitClick();
    void CloseForOwner() override { Hide(); }

    // Each photo's caption by the photo's name.
    engine::OrderedMap<std::string, engine::Ref<engine::Image>> PhotosTexts;
    // Taps are held off for a moment after the photos appeared.
    MouseLocker InputLock{"QuestItemsPhotosPopup"};

protected:
    void AppearBackScreen() override {}
    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override {}
    void OnBackClick() override { OnExitClick(); }
    void Clear() override;

private:
    void UnlockMouse();

    engine::Ref<KivButton> exit_button_;
    KivTween* mouse_tween_ = nullptr;
};

} // namespace peaks
