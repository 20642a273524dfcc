#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/input/mouse_locker.h"
#include "engine/base/object.h"
#include "ui/popups/popup.h"

namespace peaks {

class InteractiveItemPopup;
class KivButton;
class QuestSettings;
class Reward;

// A popup that a puzzle opens on top of itself (a speech bubble, a photo, a note). It belongs to
// that puzzle until it closes: a puzzle that closes first closes it too and drops its callbacks,
// so nothing reaches a puzzle that is gone.
class IntItFollowUp {
public:
    virtual ~IntItFollowUp();
    InteractiveItemPopup* Owner() const { return owner_; }
    void SetOwner(InteractiveItemPopup* owner);
    // Forgets every callback into the owner and closes.
    virtual void CloseForOwner() = 0;

protected:
    // A follow-up from the pool with the puzzles' text table and its template, owned by the puzzle
    // it opens over; the opener stores its own arguments and then calls LoadAndShow.
    template <class T>
    static T* CreateFollowUp(const std::string& name, const std::string& prefab, InteractiveItemPopup* owner);
    // Called once the follow-up has closed, or when it is reused.
    void ReleaseOwner();
    // Follow-ups stand on the interface canvas itself, above everything on it.
    static void MoveUnderCanvas(Popup& popup);
    static void MoveOnTop(Popup& popup);
    // A follow-up dims nothing: the black screen made for it was never shown, and it goes, so no
    // tap on it is heard.
    static void LetGoOfBlackScreen(Popup& popup);

private:
    friend class InteractiveItemPopup;
    InteractiveItemPopup* owner_ = nullptr;
};

// The base of the puzzle popups of quests that carry an interactive item. Opening one pays the
// quest's price the first time; leaving it, when the puzzle allows it or by the skip button,
// completes the quest, grants what was found and plays the quest's scene on the map.
class InteractiveItemPopup : public Popup {
public:
    static constexpr const char* Backpack = "BackPack";
    static constexpr const char* Compas = "Compas";
    static constexpr const char* Totem = "Totem";
    static constexpr const char* Ornament = "Ornament";
    static constexpr const char* SkipButtonLabelText = "dialogue_skip_button_label";
    static constexpr const char* TextsFile = "interactive_items_popups_texts";
    static constexpr const char* CheatButtons = "IntItCheatButtons";
    static constexpr const char* StatSource = "QuestReward";

    InteractiveItemPopup();
    ~InteractiveItemPopup() override;

    // The puzzle of the quest's item; none for a quest without one or an item without a puzzle.
    static InteractiveItemPopup* CreateInteractivePopup(QuestSettings& quest);
    // The puzzle skipped before it opened: every reward zone is granted and the quest completed.
    static void CancelInteractivePopup(QuestSettings& quest);
    // Completes the quest, the chapter it finished and offers the next quests.
    static void FinishQuest(QuestSettings& quest);
    static void StartQuestCompleteEffect(QuestSettings& quest);
    // Puzzles opened since the count was last set to 0.
    static int& OpenCount();

    void Reborn(const std::string& name) override;
    // Closing closes the popups the puzzle opened over itself first.
    void Hide(Done callback = nullptr) override;

    // A popup opened over the puzzle, closed with it.
    void AddFollowUp(IntItFollowUp& follow_up);
    void RemoveFollowUp(IntItFollowUp& follow_up);
    size_t FollowUpsCount() const { return follow_ups_.size(); }
    // Closes what the puzzle opened over itself, with no word back to the puzzle.
    void CloseFollowUps();

    virtual void OnCompleteButtonClick();
    virtual void OnBackButtonClick();
    virtual void SaveProgress();

    KivButton* SkipButton() const;
    // The quest was completed by this opening.
    bool QuestFinished() const { return quest_finished_; }

    bool ReadyToClose = false;
    QuestSettings* Quest = nullptr;
    std::unique_ptr<Reward> FinalReward;
    int ItemStage = 0;
    int RewardCount = 0;
    // The puzzle's own input lock, held through its animations.
    MouseLocker InputLock{"IntItPopup"};

protected:
    template <class T>
    static T* OpenPuzzle(QuestSettings& quest, const char* name);

    virtual void Init();
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override;
    void OnBackClick() override {}
    void OnDisappearComplete() override;
    void Clear() override;
    // Called as the puzzle starts to close, before its follow-ups go.
    virtual void OnHiding() {}
    // Completes the quest once per opening, however many ways the player closes the puzzle.
    void FinishOnce();

private:
    void AfterRewardPopup();

    engine::Ref<KivButton> skip_button_;
    std::vector<IntItFollowUp*> follow_ups_;
    // The quest whose scene starts once the reward popup closes.
    QuestSettings* pending_quest_ = nullptr;
    bool quest_finished_ = false;
};

template <class T>
T* InteractiveItemPopup::OpenPuzzle(QuestSettings& quest, const char* name) {
    T* popup = CreateToOpen<T>(name);
    popup->Quest = &quest;
    static_cast<InteractiveItemPopup*>(popup)->Init();
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

template <class T>
T* IntItFollowUp::CreateFollowUp(const std::string& name, const std::string& prefab, InteractiveItemPopup* owner) {
    auto* popup = Popup::CreateToOpen<T>(name);
    popup->PrefabName = prefab;
    popup->SetTextFile(InteractiveItemPopup::TextsFile);
    popup->SetOwner(owner);
    return popup;
}

} // namespace peaks
