#pragma once

#include <string>

#include "engine/base/callback.h"
#include "ui/popups/popup.h"

namespace engine {
class Node;
class Text;
} // namespace engine

namespace peaks {

// A full-screen title card over an opaque grey screen: a chapter's title and subtitle with
// turning gears. It announces a chapter, and it covers the screen while something happens
// behind it (a camera jump, a switch of locations). The player cannot close it; its opener
// does, and never before it has fully appeared: a close asked for while it appears is carried
// out a few seconds after it is up, so that the card can be read.
class ChapterPopup : public Popup {
public:
    using Action = engine::Callback<void()>;

    static constexpr const char* PopupName = "ChapterPopup";
    static constexpr const char* TextsFile = "chapter_popup_texts";
    static constexpr const char* TitleId = "ChapterPopup_Title";
    static constexpr const char* SubtitleFormat = "ChapterPopup_Subtitle_{0}";
    static constexpr const char* SubtitleSometimesId = "ChapterPopup_Subtitle_sometimes";
    static constexpr float DisappearDelay = 3.0f;
    static constexpr float BlackScreenDuration = 0.2f;
    static constexpr float GearTurnDuration = 4.0f;

    ChapterPopup();
    ~ChapterPopup() override;

    // Opens the card for a chapter (0 for the plain placeholder); `on_show_complete` runs once
    // it has appeared, or once it has ended should it never come up.
    static ChapterPopup* Open(const std::string& chapter_id_str, int chapter_id, Action on_show_complete);
    // The card for a chapter with a text of the opener's; the text is not shown.
    static ChapterPopup* Open(int chapter_id, const std::string& text, Action on_show_complete);
    // The card without a chapter: the loading placeholder.
    static ChapterPopup* OpenSomeTimeLater(Action on_show_complete);
    // Closes the card opened last; runs `on_close_complete` at once when it has already gone.
    static void CloseLastOpened(Action on_close_complete);
    // The card opened last while it is still up; null once it has ended.
    static ChapterPopup* LastOpenedPopup();

    // Closes the card once it has appeared; `on_complete` runs once it has gone.
    void Close(Action on_complete);
    void Close();

    int ChapterId = 0;
    std::string ChapterIdStr;
    bool AppearingComplete = false;
    bool CloseAfterAppearingComplete = false;
    Action OnOpenCallback;
    Action OnCloseCallback;

    engine::Text* Title() const { return title_.Peek(); }
    engine::Text* SubTitle() const { return sub_title_.Peek(); }
    engine::Node* Gears() const { return gears_.Peek(); }
    bool GearsTurning() const { return gears_tween_ != nullptr; }

protected:
    void AppearBackScreen() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void OnBlackScreenClick() override {}
    void OnBackClick() override {}
    void Disappear() override;
    void OnDisappearComplete() override;
    void Clear() override;

private:
    void OnDisappearDelay();
    void StartGears();
    void StopGears();

    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> sub_title_;
    // The gears turn, the even ones against the odd ones, for as long as the card is up.
    engine::Ref<engine::Node> gears_;
    KivTween* gears_tween_ = nullptr;
    KivTween* delay_ = nullptr;
};

} // namespace peaks
