/*
 * Plays the symbol order, then checks the player's taps against it. ShowOrder, ShowNext,
 * ShowOrderEnd and YourTurnEnd follow one another through tweens, with InputLock held until
 * ResetAttempt opens the board for tapping. OnButtonClick either moves CurrentClick forward or
 * plays the fail and returns to ResetAttempt; the last right tap leads to Passed. The totem is
 * reached through the popup's owner, so it must be used before Clear releases it.
 */
#include "quests/puzzles/int_it_totem_minigame_popup.h"

#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "quests/puzzles/int_it_totem_popup.h"
#include "quests/puzzles/interactive_item_layers.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

using level_popups::ComponentAt;

IntItTotemMinigamePopup::~IntItTotemMinigamePopup() {
    for (KivTween* tween : {show_tween_, text_tween_, general_tween_}) {
        if (tween) tween->Kill();
    }
    InputLock.Unlock();
}

IntItTotemMinigamePopup* IntItTotemMinigamePopup::Open(IntItTotemPopup* totem) {
    // Opened over the totem, it closes with it.
    auto* popup = CreateFollowUp<IntItTotemMinigamePopup>(PopupName, PopupName, totem);
    popup->LoadAndShow();
    return popup;
}

IntItTotemPopup* IntItTotemMinigamePopup::Totem() const {
    // Gives null once the owner is released or when it is not a totem, so each caller checks the
    // result.
    return dynamic_cast<IntItTotemPopup*>(Owner());
}

KivButton* IntItTotemMinigamePopup::Symbol(const std::string& name) const {
    engine::Node* buttons = buttons_transform_.Peek();
    return buttons ? ComponentAt<KivButton>(buttons, name) : nullptr;
}

void IntItTotemMinigamePopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    buttons_transform_ = view->FindDeep("Buttons");
    buttons_.clear();
    if (engine::Node* buttons = buttons_transform_.Peek()) {
        for (size_t i = 0; i < buttons->ChildCount(); ++i) {
            if (auto* button = buttons->Child(i)->GetComponent<KivButton>()) buttons_.emplace_back(button);
        }
    }
    engine::Node* board = view->FindDeep("interactive_item_totem_minigame");
    anim_ = board ? board->GetComponent<engine::Animator>() : nullptr;
    if (engine::Animator* anim = anim_.Peek(); anim && anim->Controller()) {
        // A symbol's fail animation is a state named like its parameter; leaving it re-arms it.
        for (const std::string& name : ButtonsOrder) {
            if (anim->Controller()->FindState(name + "f") >= 0)
                anim->AddStateHook(name + "f", BoolsUncheck::IntItButtonFalseUncheck());
        }
    }
    restart_button_ = level_popups::ComponentDeep<KivButton>(view, "Restart");
    your_turn_text_ = ComponentAt<engine::Text>(view->FindDeep("your_turn_text"), "text");
    // The caption starts out transparent; ShowOrderEnd fades it in and YourTurnEnd fades it out.
    if (engine::Text* text = your_turn_text_.Peek()) text->SetAlpha(0);
}

void IntItTotemMinigamePopup::OnAppearComplete() {
    Popup::OnAppearComplete();
    if (engine::Text* text = your_turn_text_.Peek()) text->SetText(Game::Texts().Get(YourTurnTextId));
    // The lights wait until the popup has fully appeared, so the first symbol is not missed.
    ShowOrder();
    if (KivButton* restart = restart_button_.Peek()) restart->GetNode()->SetActive(true);
    // The totem's hint button is hidden while the game is up; Disappear brings it back.
    if (IntItTotemPopup* totem = Totem()) totem->HintButtonSetActive(false);
}

void IntItTotemMinigamePopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    if (KivButton* restart = restart_button_.Peek()) {
        if (value) {
            restart->OnClickListeners.Add(this, &IntItTotemMinigamePopup::RestartClick);
        } else {
            restart->OnClickListeners.Remove(this, &IntItTotemMinigamePopup::RestartClick);
        }
    }
    for (engine::Ref<KivButton>& ref : buttons_) {
        KivButton* button = ref.Peek();
        if (!button) continue;
        if (value) {
            button->OnClickListenersWithName.Add(this, &IntItTotemMinigamePopup::OnButtonClick);
        } else {
            button->OnClickListenersWithName.Remove(this, &IntItTotemMinigamePopup::OnButtonClick);
        }
    }
}

void IntItTotemMinigamePopup::SetAllSymbols(bool value) {
    engine::Animator* anim = anim_.Peek();
    if (!anim) return;
    // Touches only the lit parameters. The fail ones, such as "3f", are set back by the hooks
    // added in CreateGameObject.
    for (const std::string& name : ButtonsOrder) anim->SetBool(name, value);
}

void IntItTotemMinigamePopup::ShowOrder() {
    CurrentShow = 0;
    show_tween_ = KivTween::Reset(show_tween_, nullptr);
    show_tween_->DoEvery({this, &IntItTotemMinigamePopup::ShowNext}, ShowDelay);
    // Held through the replay and the caption, and released by ResetAttempt. Taps and another
    // restart are refused until then.
    InputLock.Lock();
}

void IntItTotemMinigamePopup::ShowNext() {
    if (CurrentShow >= static_cast<int>(ButtonsOrder.size())) return;
    if (engine::Animator* anim = anim_.Peek()) anim->SetBool(ButtonsOrder[CurrentShow], true);
    ++CurrentShow;
    if (CurrentShow < static_cast<int>(ButtonsOrder.size())) return;
    // Replacing the repeating tween ends the repetition, and the last symbol stays lit for
    // AnimationDelay. Five symbols 0.3 seconds apart take 1.2 seconds from first to last; 1 more
    // second clears them and 2 more end the caption, so tapping opens about 4.2 seconds after the
    // first light.
    show_tween_ = KivTween::Reset(show_tween_, {this, &IntItTotemMinigamePopup::ShowOrderEnd});
    show_tween_->Wait(AnimationDelay);
}

void IntItTotemMinigamePopup::ShowOrderEnd() {
    SetAllSymbols(false);
    text_tween_ = KivTween::Reset(text_tween_, nullptr);
    if (engine::Text* text = your_turn_text_.Peek()) text_tween_->AlphaTo(text, 1.0f, TextFadeDuration);
    // The wait runs on its own tween beside the fade: 1 second of fading in, then 1 second at full
    // strength.
    general_tween_ = KivTween::Reset(general_tween_, {this, &IntItTotemMinigamePopup::YourTurnEnd});
    general_tween_->Wait(YourTurnTextDuration);
}

void IntItTotemMinigamePopup::YourTurnEnd() {
    text_tween_ = KivTween::Reset(text_tween_, nullptr);
    if (engine::Text* text = your_turn_text_.Peek()) text_tween_->AlphaTo(text, 0.0f, TextFadeDuration);
    ResetAttempt();
}

// Shared by the end of the caption and the end of a failed tap. Right taps hide their symbols, so
// every button has to be shown again for a new attempt.
void IntItTotemMinigamePopup::ResetAttempt() {
    InputLock.Unlock();
    SetAllSymbols(false);
    CurrentClick = 0;
    for (engine::Ref<KivButton>& ref : buttons_) {
        if (KivButton* button = ref.Peek()) button->GetNode()->SetActive(true);
    }
}

void IntItTotemMinigamePopup::OnButtonClick(engine::Node* obj) {
    const int count = static_cast<int>(ButtonsOrder.size());
    // After the fifth right tap CurrentClick equals count, so this check alone ignores further
    // taps while Passed is pending; the lock is not held then.
    if (!obj || InputLock.Locked() || CurrentClick >= count || GetStage() != Stage::Open) return;
    const std::string& name = obj->Name();
    engine::Animator* anim = anim_.Peek();
    KivButton* restart = restart_button_.Peek();
    // The order is 1, 3, 5, 2, 4. After taps on 1 and 3, CurrentClick is 2 and "5" is expected; a
    // tap on "2" raises "2f", and half a second later the attempt starts again from "1".
    if (name != ButtonsOrder[CurrentClick]) {
        InputLock.Lock();
        if (anim) anim->SetBool(name + "f", true);
        general_tween_ = KivTween::Reset(general_tween_, {this, &IntItTotemMinigamePopup::ResetAttempt});
        general_tween_->Wait(FailDelay);
        if (restart) restart->SetDisabled(false);
        return;
    }
    // Restart is disabled from a right tap on and enabled again by a wrong one, so the order isn't
    // replayed in the middle of a good run.
    if (restart) restart->SetDisabled(true);
    if (anim) anim->SetBool(name, true);
    ++CurrentClick;
    if (KivButton* symbol = Symbol(name)) symbol->GetNode()->SetActive(false);
    if (CurrentClick < count) return;
    general_tween_ = KivTween::Reset(general_tween_, {this, &IntItTotemMinigamePopup::Passed});
    general_tween_->Wait(AnimationDelay);
}

void IntItTotemMinigamePopup::Passed() {
    // The totem is told before Hide, while this popup still has its owner.
    if (IntItTotemPopup* totem = Totem()) totem->MinigamePassed();
    Hide();
}

void IntItTotemMinigamePopup::RestartClick() {
    if (InputLock.Locked() || GetStage() != Stage::Open) return;
    SetAllSymbols(false);
    ShowOrder();
}

void IntItTotemMinigamePopup::CloseForOwner() {
    Hide();
}

void IntItTotemMinigamePopup::Disappear() {
    if (KivButton* restart = restart_button_.Peek()) restart->GetNode()->SetActive(false);
    // Pairs with OnAppearComplete, and runs here because Clear lets go of the owner.
    if (IntItTotemPopup* totem = Totem()) totem->HintButtonSetActive(true);
    Popup::Disappear();
}

void IntItTotemMinigamePopup::Clear() {
    for (KivTween** tween : {&show_tween_, &text_tween_, &general_tween_}) {
        // The loop goes through the addresses of the members so that it can null them as well as
        // kill the tweens.
        if (*tween) (*tween)->Kill();
        *tween = nullptr;
    }
    CurrentClick = 0;
    CurrentShow = 0;
    // Killing the tweens also drops the call that would have released the lock, so it is released
    // here.
    InputLock.Unlock();
    ReleaseOwner();
    Popup::Clear();
    // Every opening builds the board again from its template.
    if (engine::Node* view = GameObject()) view->Destroy();
}

} // namespace peaks
