/*
 * Holds two pooled popups: one announces a tournament, the other explains it with an animation and
 * three texts that appear in turn. Both follow the same path: Open stores the callback and starts
 * loading, CreateGameObject finds the parts of the view, and Appear fills in the texts and starts
 * the motion. A click on the black screen hides the popup and passes the callback along, and Clear
 * drops a callback that was not used. The start popup's button leads to the same closing handler.
 */
#include "popups/events/tournament_start_popups.h"

#include "core/game.h"
#include "core/localization.h"
#include "core/texts_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "tween/animation/anim_swf.h"
#include "tween/kiv_tween.h"
#include "tween/tic.h"
#include "ui/buttons/kiv_button.h"
#include "ui/popups/popup_bg.h"

namespace peaks {

using level_popups::ComponentAt;

namespace {
constexpr const char* kAppearStart = "AppearStart";
constexpr const char* kLang = "Lang";
} // namespace

// ---- start ----

TournamentGoldCardsStartPopup::TournamentGoldCardsStartPopup() = default;
TournamentGoldCardsStartPopup::~TournamentGoldCardsStartPopup() = default;

TournamentGoldCardsStartPopup* TournamentGoldCardsStartPopup::Open(Done on_close) {
    auto* popup = CreateToOpen<TournamentGoldCardsStartPopup>(PopupName);
    popup->OnClose = std::move(on_close);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

void TournamentGoldCardsStartPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    animator_ = ComponentAt<engine::Animator>(view, "PopUp/main");
    if (auto* animator = animator_.Peek())
        animator->SetInteger(kLang, static_cast<int>(Game::Localization().GetLanguage()));
    // The Cyrillic part of the path is a node name and must stay exactly as it is in the template.
    btn_start_ = ComponentAt<KivButton>(view, "PopUp/main/кнопка/BtnStart");
}

void TournamentGoldCardsStartPopup::Appear() {
    engine::Node* view = GameObject();
    if (auto* title = ComponentAt<engine::Text>(view, "PopUp/main/Title"))
        title->SetText(Game::Texts().Get("TournamentGoldCardsStartPopup_Title"));
    if (auto* desc = ComponentAt<engine::Text>(view, "PopUp/main/Desc"))
        desc->SetText(Game::Texts().Get("TournamentGoldCardsStartPopup_Desc"));
    if (auto* button = btn_start_.Peek()) button->SetText(Game::Texts().Get("TournamentGoldCardsStartPopup_Btn_Text"));
    // The trigger is set on each appearance and not when the view is made, because a pooled view
    // is shown again without passing through CreateGameObject.
    if (auto* animator = animator_.Peek()) animator->SetTrigger(kAppearStart);
    Popup::Appear();
}

void TournamentGoldCardsStartPopup::SetMouseListening(bool value) {
    // An unchanged value returns early, so the button does not gather a second listener and call
    // the handler twice per click.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    if (auto* button = btn_start_.Peek())
        system_popups::Listen(&button->OnClickListeners, value, this,
                              &TournamentGoldCardsStartPopup::OnBlackScreenClick);
}

void TournamentGoldCardsStartPopup::OnBlackScreenClick() {
    // Emptying the field before Hide means that a second click while the popup is closing passes
    // on no callback.
    Done done = std::move(OnClose);
    OnClose = nullptr;
    Hide(std::move(done));
}

void TournamentGoldCardsStartPopup::Clear() {
    Popup::Clear();
    // The popup object is reused, so a callback left here would keep its former owner's closure
    // alive.
    OnClose = nullptr;
}

// ---- information ----

TournamentGoldCardsInfographicPopup::TournamentGoldCardsInfographicPopup() = default;
TournamentGoldCardsInfographicPopup::~TournamentGoldCardsInfographicPopup() = default;

TournamentGoldCardsInfographicPopup* TournamentGoldCardsInfographicPopup::Open(Done on_close) {
    auto* popup = CreateToOpen<TournamentGoldCardsInfographicPopup>(PopupName);
    popup->OnCloseCallback = std::move(on_close);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

void TournamentGoldCardsInfographicPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    engine::Node* swf = view->Find("Swf");
    // A view without the Swf node leaves this null, and Appear then shows the texts without the
    // animation.
    swf_ = swf ? std::make_unique<AnimSwf>(swf) : nullptr;
    // The order matters: the index of a text also selects its string and its delay in Appear.
    texts_ = {ComponentAt<engine::Text>(view, "Text_1"), ComponentAt<engine::Text>(view, "Text_2"),
              ComponentAt<engine::Text>(view, "Text_3")};
}

// Sets the strings and starts the animation before the base Appear, then hides the three texts and
// schedules their entry.
void TournamentGoldCardsInfographicPopup::Appear() {
    if (PopupBg* bg = GetPopupBg(); bg && bg->Title()) bg->Title()->SetText(Game::Texts().Get(TitleText));
    static constexpr std::array<const char*, 3> kTexts = {"TournamentGoldCardsInfographicPopup_Text_1",
                                                          "TournamentGoldCardsInfographicPopup_Text_2",
                                                          "TournamentGoldCardsInfographicPopup_Text_3"};
    // Adding a text on one side alone stops the build here, instead of letting the loop below run
    // past the shorter array.
    static_assert(kTexts.size() == std::tuple_size_v<decltype(texts_)>);
    for (size_t i = 0; i < kTexts.size(); ++i) {
        if (auto* text = texts_[i].Peek()) text->SetText(Game::Texts().Get(kTexts[i]));
    }
    if (swf_) swf_->Play();
    Popup::Appear();
    KivTween* tween = Tween();
    for (size_t i = 0; i < texts_.size(); ++i) {
        engine::Text* text = texts_[i].Peek();
        if (!text) continue;
        engine::Node* node = text->GetNode();
        // The start scale and zero alpha are applied at once because the tweens wait for their
        // delays; until then the texts would stand there at full size and fully visible.
        node->SetLocalScale({TextStartScale, TextStartScale, 0});
        engine::Color color = text->GetColor();
        // Changes the alpha alone, so the text keeps the colour given by the template.
        color.a = 0;
        text->SetColor(color);
        if (!tween) continue;
        // Fade and growth of one text share a delay, so they begin together, though their
        // durations are set separately.
        tween->AlphaFromTo(text, 0, 1, TextFadeDuration)->SetDelay(TextDelays[i]);
        tween->ScaleFromTo(node, TextStartScale, 1.0f, TextScaleDuration)->SetDelay(TextDelays[i]);
    }
}

void TournamentGoldCardsInfographicPopup::OnBlackScreenClick() {
    // When the page was opened from the leaderboard, this callback is what brings the leaderboard
    // back.
    Done done = std::move(OnCloseCallback);
    OnCloseCallback = nullptr;
    Hide(std::move(done));
}

void TournamentGoldCardsInfographicPopup::Clear() {
    Popup::Clear();
    OnCloseCallback = nullptr;
}

} // namespace peaks
