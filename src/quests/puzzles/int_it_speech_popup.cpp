/*
 * Shows a single comment bubble and reports its closing in two ways. Open stores the text and
 * face, Load holds the real loading back for a moment, and Appear fills the view and brings it to
 * the front. A player's tap goes through ExitSpeech, which passes on the OnExit callback and
 * raises OnSpeechClosing; an owner closing the bubble goes through CloseForOwner, which silences
 * both.
 */
#include "quests/puzzles/int_it_speech_popup.h"

#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/system/frame_time.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/black_screen.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;

IntItCommonSpeechPopup::~IntItCommonSpeechPopup() {
    if (speech_tween_) speech_tween_->Kill();
}

IntItCommonSpeechPopup* IntItCommonSpeechPopup::Open(const std::string& text_id, EnumFaceType face, Done on_exit,
                                                     InteractiveItemPopup* owner) {
    auto* popup = CreateFollowUp<IntItCommonSpeechPopup>(PopupName, PopupName, owner);
    popup->TextName = text_id;
    // The face has to be set before loading starts, because GetIdsToLoad picks the sprite to load
    // from it.
    popup->FaceType = face;
    popup->LoadAndShow();
    popup->OnExit = std::move(on_exit);
    return popup;
}

const char* IntItCommonSpeechPopup::FaceSprite(EnumFaceType face) {
    switch (face) {
        case EnumFaceType::TamselThink: return TamselThink;
        case EnumFaceType::TamselScared: return TamselScared;
        case EnumFaceType::QuenlaThink: return QuenlaThink;
        case EnumFaceType::QuenlaCasual: return QuenlaCasual;
    }
    // A value outside the enum gives null, and both callers then leave the face alone.
    return nullptr;
}

std::vector<std::string> IntItCommonSpeechPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    if (const char* face = FaceSprite(FaceType)) ids.emplace_back(face);
    return ids;
}

void IntItCommonSpeechPopup::Load() {
    // If Clear kills this tween during the wait, LoadNow never runs and the bubble is not loaded.
    speech_tween_ = KivTween::Reset(speech_tween_, {this, &IntItCommonSpeechPopup::LoadNow});
    speech_tween_->Wait(SpeechDelay);
}

void IntItCommonSpeechPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    MoveUnderCanvas(*this);
    exit_button_ = ComponentAt<KivButton>(view, "ExitFromSpeech");
    text_ = ComponentAt<engine::Text>(view, "speech_bubble/text_bg/speech_text");
    face_ = ComponentAt<engine::Image>(view, "speech_bubble/face");
}

void IntItCommonSpeechPopup::Appear() {
    OpenTime = static_cast<float>(engine::FrameTime::RealSince());
    Popup::Appear();
    LetGoOfBlackScreen(*this);
    if (engine::Text* text = text_.Peek()) text->SetText(Game::Texts().Get(TextName));
    if (engine::Image* face = face_.Peek()) {
        if (const char* sprite = FaceSprite(FaceType)) {
            if (engine::SpritePtr found = ui_res::FindSprite(sprite)) face->SetSprite(std::move(found));
        }
    }
    MoveOnTop(*this);
}

void IntItCommonSpeechPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    KivButton* exit = exit_button_.Peek();
    if (!exit) return;
    if (value) {
        exit->OnClickListeners.Add(this, &IntItCommonSpeechPopup::ExitSpeech);
    } else {
        exit->OnClickListeners.Remove(this, &IntItCommonSpeechPopup::ExitSpeech);
    }
}

void IntItCommonSpeechPopup::ExitSpeech() {
    if (GetStage() != Stage::Open) return;
    // Keeps a tap meant for the puzzle from closing the bubble unread. Opened at 10.0, it ignores
    // a tap at 10.3 and accepts one at 10.6.
    if (static_cast<float>(engine::FrameTime::RealSince()) - OpenTime < CloseDelay) return;
    // The callback is taken out of the member first, since Clear empties OnExit, and a second call
    // can't run it again.
    Done on_exit = std::move(OnExit);
    OnExit = nullptr;
    Hide(std::move(on_exit));
    OnSpeechClosing.Invoke();
}

void IntItCommonSpeechPopup::CloseForOwner() {
    // Callback and listeners are dropped before Hide, so a puzzle that is closing hears nothing
    // back from its own bubble.
    OnExit = nullptr;
    OnSpeechClosing.Clear();
    Hide();
}

void IntItCommonSpeechPopup::Clear() {
    OnExit = nullptr;
    OnSpeechClosing.Clear();
    if (speech_tween_) speech_tween_->Kill();
    speech_tween_ = nullptr;
    ReleaseOwner();
    Popup::Clear();
}

} // namespace peaks
