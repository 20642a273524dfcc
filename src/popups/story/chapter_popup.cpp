#include "popups/story/chapter_popup.h"

#include <utility>

#include "core/game.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "tween/kiv_tween.h"
#include "ui/popups/black_screen.h"

namespace peaks {

namespace {

// The opaque grey the card stands on, so nothing behind it shows through.
const engine::Color kBlackScreenColor{71 / 255.0f, 71 / 255.0f, 71 / 255.0f, 1.0f};

engine::Ref<ChapterPopup>& Last() {
    static engine::Ref<ChapterPopup> last;
    return last;
}

} // namespace

ChapterPopup::ChapterPopup() = default;

ChapterPopup::~ChapterPopup() {
    if (delay_) delay_->Kill();
    delay_ = nullptr;
    StopGears();
}

void ChapterPopup::StartGears() {
    StopGears();
    engine::Node* gears = gears_.Peek();
    if (!gears) return;
    gears_tween_ = KivTween::Create();
    for (size_t i = 0; i < gears->ChildCount(); ++i) {
        engine::Node* gear = gears->Child(i);
        const float turn = i % 2 == 0 ? -360.0f : 360.0f;
        gear->SetLocalEuler({0, 0, 0});
        gears_tween_->RotateFromTo(gear, 0.0f, turn, GearTurnDuration)->SetRepeat(-1, RepeatType::Loop);
    }
}

void ChapterPopup::StopGears() {
    if (gears_tween_) gears_tween_->Kill();
    gears_tween_ = nullptr;
}

ChapterPopup* ChapterPopup::Open(const std::string& chapter_id_str, int chapter_id, Action on_show_complete) {
    auto* popup = CreateToOpen<ChapterPopup>(PopupName);
    popup->ChapterId = chapter_id;
    popup->ChapterIdStr = chapter_id_str;
    popup->OnOpenCallback = std::move(on_show_complete);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    // Remembered only while it is up, so that closing "the last one" after it has gone calls
    // back at once instead of reaching into the pool.
    if (popup->GetStage() != Stage::Pooled) Last() = popup;
    return popup;
}

ChapterPopup* ChapterPopup::Open(int chapter_id, const std::string&, Action on_show_complete) {
    return Open(std::string(), chapter_id, std::move(on_show_complete));
}

ChapterPopup* ChapterPopup::OpenSomeTimeLater(Action on_show_complete) {
    return Open(std::string(), 0, std::move(on_show_complete));
}

void ChapterPopup::CloseLastOpened(Action on_close_complete) {
    if (ChapterPopup* last = LastOpenedPopup()) {
        last->Close(std::move(on_close_complete));
        return;
    }
    if (on_close_complete) on_close_complete();
}

ChapterPopup* ChapterPopup::LastOpenedPopup() {
    return Last().Peek();
}

void ChapterPopup::Close(Action on_complete) {
    const Stage stage = GetStage();
    if (stage == Stage::Pooled || stage == Stage::Disappearing) {
        // Already gone, or going with a callback of its own: this close has nothing left to wait for.
        if (on_complete) on_complete();
        return;
    }
    OnCloseCallback = std::move(on_complete);
    if (AppearingComplete) {
        Close();
    } else {
        CloseAfterAppearingComplete = true;
    }
}

void ChapterPopup::Close() {
    Action callback = std::move(OnCloseCallback);
    OnCloseCallback = nullptr;
    Hide(std::move(callback));
}

void ChapterPopup::OnDisappearDelay() {
    Close();
}

void ChapterPopup::AppearBackScreen() {
    if (BlackScreen* screen = GetBlackScreen()) {
        screen->SetColor(kBlackScreenColor);
        screen->Show(BlackScreenDuration, 1.0f);
    }
}

std::vector<std::string> ChapterPopup::GetIdsToLoad() const {
    return Popup::GetIdsToLoad();
}

void ChapterPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = level_popups::ComponentDeep<engine::Text>(view, "Title");
    sub_title_ = level_popups::ComponentDeep<engine::Text>(view, "SubTitle");
    gears_ = view->FindDeep("Gears");
}

void ChapterPopup::Appear() {
    AppearingComplete = false;
    TextsManager& texts = Game::Texts();
    if (auto* subtitle = sub_title_.Peek()) {
        subtitle->SetText(ChapterId != 0 ? texts.Get(FormatPattern(SubtitleFormat, {ChapterId}))
                                         : texts.Get(SubtitleSometimesId));
    }
    if (auto* title = title_.Peek()) {
        const bool shown = ChapterId > 0;
        title->GetNode()->SetActive(shown);
        if (shown) title->SetText(ReplaceAll(texts.Get(TitleId), "[id]", ChapterIdStr));
    }
    StartGears();
    Popup::Appear();
}

void ChapterPopup::OnAppearComplete() {
    AppearingComplete = true;
    // The base goes first: it ends the pop-in's tween, and an opener that closes the card from
    // its callback starts the pop-out on that same tween, which must not be killed after.
    Popup::OnAppearComplete();
    Action on_open = std::move(OnOpenCallback);
    OnOpenCallback = nullptr;
    if (on_open) on_open();
    if (CloseAfterAppearingComplete && GetStage() == Stage::Open) {
        delay_ = KivTween::Reset(delay_, nullptr);
        delay_->DoAfter({this, &ChapterPopup::OnDisappearDelay}, DisappearDelay);
    }
}

void ChapterPopup::Disappear() {
    AppearingComplete = false;
    if (delay_) delay_->Reset();
    StopGears();
    Popup::Disappear();
}

void ChapterPopup::OnDisappearComplete() {
    if (Last().Peek() == this) Last() = nullptr;
    // A card that never came up (its template missing) still lets its opener go on.
    Action on_open = std::move(OnOpenCallback);
    OnOpenCallback = nullptr;
    Popup::OnDisappearComplete();
    if (on_open) on_open();
}

void ChapterPopup::Clear() {
    AppearingComplete = false;
    CloseAfterAppearingComplete = false;
    OnCloseCallback = nullptr;
    if (delay_) delay_->Reset();
    StopGears();
    Popup::Clear();
}

} // namespace peaks
