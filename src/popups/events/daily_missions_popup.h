/*
 * Declares a popup that lists daily missions, claims the ready ones when it opens and shows a
 * pass's progress. The scrolling list pulls its rows from the scroll area through the data-source
 * overrides, and a claim goes from there to the effects object. Medals and their value come back
 * to the popup through the MoveMedal callback. Missions travel through these types as raw pointers
 * that stay good only until the manager rebuilds them, which is why the rebuild has a path of its
 * own through the popup and the scroll area.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/canvas/recycling_list.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class DailyMission;
class KivButton;
class KivTween;

// A bar with its "{0}/{1}" text; a new segment fills from empty.
class DailyMissionsPopupProgressBar : public engine::Object {
public:
    ~DailyMissionsPopupProgressBar() override;
    void Init(engine::Text* text, engine::Image* image);
    void SetProgress(float progress, const std::string& text, float duration);
    float Fill() const;

    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Image> ProgressBarStatus;

private:
    void SetFill(float value);
    // A raw pointer: nothing ends the tween by itself when the bar goes, so a tween that calls
    // back into the bar has to be ended before the bar is destroyed.
    KivTween* tween_ = nullptr;
};

// One row of the missions list; the kinds show an active, a waiting and a finished mission.
class DailyMissionsPopupItem : public engine::CellView {
public:
    ~DailyMissionsPopupItem() override;

    // Virtual, so code that holds a row by its base type still fills it the way its kind needs.
    virtual void SetDailyMission(DailyMission* mission);
    // The row does not own the mission; the pointer must not be used after the manager has made
    // its missions anew.
    DailyMission* GetDailyMission() const { return mission_; }

    // The argument is the state to reach, not a step: 1 is fully shown and 0 fully gone, as the
    // two wrappers below pass it.
    void ChangeToFastAnimation(float delta);
    void AppearFastAnimation() { ChangeToFastAnimation(1); }
    void DisappearFastAnimation() { ChangeToFastAnimation(0); }
    // Takes the same target of 1 or 0 as the fast form, but gets there over the given duration.
    void ChangeToAnimation(float delta, float duration);
    void AppearAnimation(float duration) { ChangeToAnimation(1, duration); }
    void DisappearAnimation(float duration) { ChangeToAnimation(0, duration); }
    KivTween* Tween() const { return tween_; }

protected:
    void OnDestroy() override;
    static std::string Description(const DailyMission& mission);
    void SetText(const char* path, const std::string& text) const;

    DailyMission* mission_ = nullptr;
    KivTween* tween_ = nullptr;
};

class DailyMissionsPopupActiveItem : public DailyMissionsPopupItem {
public:
    // Not virtual: each kind hides the others' name, so the right one is found only through the
    // concrete type, as in a template or a direct mention.
    static constexpr const char* PrefabName = "DailyMissionsPopupActiveItem";
    ~DailyMissionsPopupActiveItem() override;
    // Static, so a list can ask for the size of a row before such a row exists.
    static glm::vec2 GetSize();
    void SetDailyMission(DailyMission* mission) override;
    engine::Node* Icon() const;

private:
    // Owned by the row and freed with it; the other two kinds have no bar.
    std::unique_ptr<DailyMissionsPopupProgressBar> bar_;
};

class DailyMissionsPopupBlockedItem : public DailyMissionsPopupItem {
public:
    static constexpr const char* PrefabName = "DailyMissionsPopupBlockedItem";
    static glm::vec2 GetSize();
    void SetDailyMission(DailyMission* mission) override;
};

class DailyMissionsPopupInactiveItem : public DailyMissionsPopupItem {
public:
    static constexpr const char* PrefabName = "DailyMissionsPopupInactiveItem";
    static glm::vec2 GetSize();
    void SetDailyMission(DailyMission* mission) override;
};

// The claimed rows fade and shrink, their medals fly, the rows below slide up.
class DailyMissionsScrollAreaEffects : public engine::Object {
public:
    using OnComplete = engine::Callback<void(std::vector<DailyMission*>)>;
    using MoveMedal = engine::Callback<void(std::vector<engine::Node*>, int32_t)>;

    // Takes the caller's own vector by reference and keeps that reference, so the vector must
    // outlive this object.
    explicit DailyMissionsScrollAreaEffects(std::vector<engine::Ref<DailyMissionsPopupItem>>& items);
    ~DailyMissionsScrollAreaEffects() override;

    // The missions are passed by value, so the claim keeps its own list of pointers even if the
    // caller refills the one it took them from.
    void Disappear(const std::vector<DailyMissionsPopupItem*>& rows, OnComplete on_effect_complete,
                   std::vector<DailyMission*> missions, float spacing, MoveMedal move_medal);
    // Drops a claim under way, with the missions it holds.
    void Stop();

    std::vector<engine::Ref<DailyMissionsPopupItem>>& Items;
    float Duration = 0.5f;

private:
    void SlideUp();
    void Complete();

    KivTween* tween_ = nullptr;
    // Refs, unlike the raw row pointers that Disappear takes, kept apart from the rows that stay
    // because the two groups move differently.
    std::vector<engine::Ref<DailyMissionsPopupItem>> removing_;
    std::vector<engine::Ref<DailyMissionsPopupItem>> staying_;
    float shift_ = 0;
    // Kept together with missions_, which is the argument this callback takes when the claim ends.
    OnComplete on_complete_;
    std::vector<DailyMission*> missions_;
};

// The missions as the scrolling list asks for them, and the claim of the ready ones.
class DailyMissionsPopupScrollArea : public engine::ListDataSource, public engine::Object {
public:
    using MoveMedal = DailyMissionsScrollAreaEffects::MoveMedal;
    static constexpr float CompleteDelay = 0.75f;

    DailyMissionsPopupScrollArea();
    ~DailyMissionsPopupScrollArea() override;

    void Init(engine::RecyclingList* scroller, MoveMedal move_medal, engine::Callback<void()> hide_popup);
    void Start();
    void FillMissions();
    void CompleteMissions();
    void OnEffectComplete(std::vector<DailyMission*> missions);
    void Stop();
    // The manager made its missions anew: the rows let the old ones go at once, and a list on
    // screen fills again on the next frame (never inside the manager's own rebuild).
    void MissionsRebuilt(bool shown);

    int NumberOfCells(engine::RecyclingList& list) override;
    float CellSize(engine::RecyclingList& list, int data_index) override;
    engine::CellView* CellAt(engine::RecyclingList& list, int data_index, int cell_index) override;

    bool IsCompleting() const { return is_completing_; }
    engine::RecyclingList* Scroller() const { return scroller_.Peek(); }
    // Gives the member itself and not a copy, so a caller must not hold it or walk through it
    // across a refill.
    const std::vector<DailyMission*>& DailyMissions() const { return missions_; }
    // Declared before effects_ and therefore destroyed after it, which matters because an effects
    // object refers to a vector of this type without owning it.
    std::vector<engine::Ref<DailyMissionsPopupItem>> Items;

private:
    engine::Ref<engine::RecyclingList> scroller_;
    std::vector<DailyMission*> missions_;
    std::unique_ptr<DailyMissionsScrollAreaEffects> effects_;
    MoveMedal move_medal_;
    engine::Callback<void()> hide_popup_;
    KivTween* tween_ = nullptr;
    // A lock with a name of its own, apart from the popup's appear_mouse_, so that a claim and the
    // opening do not share one lock.
    MouseLocker mouse_{"DailyMissionsClaim"};
    bool is_completing_ = false;
};

// The missions of the pass's current period with the pass's bar, level and the time left; the
// ready ones are claimed when it opens, their medals flying into the bar.
class DailyMissionsPopup : public Popup {
public:
    static constexpr const char* PopupName = "DailyMissionsPopup";
    static constexpr const char* TextsFile = "daily_missions_popup_texts";
    static constexpr const char* TitleText = "DailyMissionsPopup_Title";
    static constexpr const char* BlockedText = "DailyMissionsPopup_Blocked";
    static constexpr const char* TypePrefix = "DailyMissionsPopup_";
    // Sets the length of medals_, so six medal nodes at most can be held, however many rows are
    // claimed at once.
    static constexpr size_t MedalsCount = 6;
    static constexpr float MedalFlight = 0.5f;

    DailyMissionsPopup();
    ~DailyMissionsPopup() override;

    static DailyMissionsPopup* Open(Done on_close);

    // Has the same parameters as the MoveMedal callback that the scroll area's Init takes, so it
    // can be bound there.
    void MoveMedal(std::vector<engine::Node*> objects, int32_t value);
    void BattlepassChanged();
    void OnHelpClick();
    void UpdateTimer();
    void MissionsRebuilt();

    // Dereferences without a test, as ProgressBar() does, so call either only once the object
    // behind it has been made.
    DailyMissionsPopupScrollArea& ScrollArea() { return *scroll_area_; }
    DailyMissionsPopupProgressBar& ProgressBar() { return *progress_bar_; }
    // May return null when there is no label to refer to, so test the result; LevelText() is
    // alike.
    engine::Text* TimerText() const { return timer_text_.Peek(); }
    engine::Text* LevelText() const { return level_text_.Peek(); }
    int32_t CurValue = 0;
    int32_t NextValue = 0;
    Done OnPopupClose;

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override;
    // The back key takes the same path as a tap beside the popup, so a rule put in
    // OnBlackScreenClick holds for both.
    void OnBackClick() override { OnBlackScreenClick(); }
    void Disappear() override;

private:
    void OnMedalArrived();
    void OnListShown();
    void UnlockAfterAppear();
    void Reopen();

    std::unique_ptr<DailyMissionsPopupScrollArea> scroll_area_;
    std::unique_ptr<DailyMissionsPopupProgressBar> progress_bar_;
    engine::Ref<KivButton> btn_close_;
    engine::Ref<KivButton> btn_help_;
    engine::Ref<engine::Text> level_text_;
    engine::Ref<engine::Text> timer_text_;
    engine::Ref<engine::Text> title_;
    std::array<engine::Ref<engine::Node>, MedalsCount> medals_;
    glm::vec3 medal_move_target_{0.0f};
    // The timer, the medals and the opening have a tween each, so restarting one does not cut off
    // another.
    KivTween* timer_tween_ = nullptr;
    KivTween* medal_tween_ = nullptr;
    KivTween* appear_tween_ = nullptr;
    int64_t time_left_ = 0;
    int32_t medal_value_ = 0;
    MouseLocker appear_mouse_{"DailyMissionsPopup"};
    Done help_close_;
};

} // namespace peaks
