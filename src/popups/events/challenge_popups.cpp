/*
 * Shows the windows of timed challenges and keeps their countdown in step with the server's clock.
 * An opener stores the challenge before loading, each popup's Appear writes its texts and passes
 * on to the shared one, and that works out the end time which both the timer and the check for a
 * lost challenge use. The clock is listened to from the end of appearing until the start of
 * disappearing.
 */
#include "popups/events/challenge_popups.h"

#include "core/game.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/challenge.h"
#include "events/challenge_hat.h"
#include "events/challenge_icon.h"
#include "events/challenge_pumpkin.h"
#include "events/challenges_manager.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/level_start_popup.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

ChallengePopup::ChallengePopup() = default;

// The clock's event skips this popup once it is gone.
ChallengePopup::~ChallengePopup() = default;

template <class T>
T* ChallengePopup::OpenFor(const std::string& name, const std::string& texts_file, peaks::Challenge* challenge) {
    // The challenge has to be set before LoadAndShow, because Appear reads the end time from it.
    auto* popup = CreateToOpen<T>(name);
    popup->Settings = challenge;
    popup->SetTextFile(texts_file);
    popup->LoadAndShow();
    return popup;
}

void ChallengePopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    Title = ComponentDeep<engine::Text>(view, "Title");
    BtnClose = ComponentAt<KivButton>(view, "BtnClose");
    BtnOk = ComponentAt<KivButton>(view, "BtnOk");
    Desc = ComponentAt<engine::Text>(view, "Desc");
    Timer.Init(view->Find("Timer"));
}

void ChallengePopup::WriteTexts(const char* title_id, const char* desc_id, const char* ok_id) {
    TextsManager& texts = Game::Texts();
    if (engine::Text* title = Title.Peek()) title->SetText(texts.Get(title_id));
    if (engine::Text* desc = Desc.Peek()) desc->SetText(texts.Get(desc_id));
    if (KivButton* ok = BtnOk.Peek()) ok->SetText(texts.Get(ok_id));
}

// The end time is worked out once per showing. The timer is written before the base shows the
// window, so no old time is seen on it.
void ChallengePopup::Appear() {
    if (const peaks::Challenge* challenge = Settings.Peek()) EndTime = ChallengesManager::CalcEndTime(*challenge);
    UpdateTimerView();
    Popup::Appear();
}

void ChallengePopup::OnAppearComplete() {
    Popup::OnAppearComplete();
    // Time has passed during the appearing, while the clock was not yet listened to, so the timer
    // is brought up to date here.
    UpdateTimerView();
    if (!listening_clock_) {
        Game::ServerTime().OnChangeListeners.Add(this, &ChallengePopup::OnChangeServerTime);
        listening_clock_ = true;
    }
}

void ChallengePopup::OnChangeServerTime() {
    UpdateTimerView();
    peaks::Challenge* challenge = Settings.Peek();
    // TryLose gets the same end time the timer shows, and the window closes when it reports the
    // challenge lost. If the challenge is gone, just the timer is updated.
    if (challenge && Game::Challenges().TryLose(*challenge, EndTime)) Hide();
}

void ChallengePopup::UpdateTimerView() {
    // With an end at 1000 and the clock at 940 the timer is given 60; past the end the difference
    // is negative.
    Timer.SetTime(EndTime - Game::ServerTime().Now());
}

void ChallengePopup::Disappear() {
    // Listening ends before the closing starts, so a clock change cannot call Hide a second time
    // meanwhile.
    if (listening_clock_) {
        Game::ServerTime().OnChangeListeners.Remove(this, &ChallengePopup::OnChangeServerTime);
        listening_clock_ = false;
    }
    Popup::Disappear();
}

void ChallengePopup::SetMouseListening(bool value) {
    // The comparison must come before the base call, which takes over the new value. It also keeps
    // the handlers from being added twice.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    using system_popups::Listen;
    if (KivButton* close = BtnClose.Peek())
        Listen(&close->OnClickListeners, value, this, &ChallengePopup::OnBtnCloseClick);
    if (KivButton* ok = BtnOk.Peek()) Listen(&ok->OnClickListeners, value, this, &ChallengePopup::OnBtnOkClick);
}

void ChallengePopup::OnBtnCloseClick() {
    Hide();
}

void ChallengePopup::OnBtnOkClick() {
    if (Type == ChallengePopupType::Normal) {
        // The level's start window is opened through Hide's callback instead of directly, leaving
        // its moment to the closing of this popup.
        Hide(Done(&ChallengePopup::TryOpenLevelStartPopup));
    } else {
        Hide();
    }
}

void ChallengePopup::TryOpenLevelStartPopup() {
    LevelStartPopup::TryOpenCurrentLevel();
}

ChallengePumpkinPopup* ChallengePumpkinPopup::Open(ChallengePumpkin* challenge) {
    return OpenFor<ChallengePumpkinPopup>(PopupName, TextsFile, challenge);
}

void ChallengePumpkinPopup::Appear() {
    WriteTexts("ChallengePumpkinPopup_Title", "ChallengePumpkinPopup_Desc", "ChallengePumpkinPopup_BtnOk");
    ChallengePopup::Appear();
}

ChallengeHatPopup* ChallengeHatPopup::Open(ChallengeHat* challenge, bool is_always_start_level) {
    auto* popup = CreateToOpen<ChallengeHatPopup>(PopupName);
    // This flag is the reason the steps of OpenFor are repeated here: it is set before loading
    // starts.
    popup->IsAlwaysStartLevel = is_always_start_level;
    popup->Settings = challenge;
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

void ChallengeHatPopup::Appear() {
    WriteTexts("ChallengeHatPopup_Title", "ChallengeHatPopup_Desc", "ChallengeHatPopup_BtnOk");
    ChallengePopup::Appear();
}

void ChallengeHatPopup::OnBtnCloseClick() {
    if (IsAlwaysStartLevel) {
        // Closing then counts as pressing OK, so a Normal popup goes on to the level's start
        // either way.
        OnBtnOkClick();
    } else {
        ChallengePopup::OnBtnCloseClick();
    }
}

void ChallengeIcon::SetChallenge(peaks::Challenge* challenge) {
    Challenge = challenge;
}

void ChallengeIcon::OnClick() {
    // A click does nothing when no challenge is set or it no longer exists.
    if (peaks::Challenge* challenge = Challenge.Peek()) challenge->OpenPopup();
}

} // namespace peaks
