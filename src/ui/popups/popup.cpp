/*
 * Runs a popup from being counted in to its return to the pool, with stage_ deciding which calls
 * are accepted. LoadAndShow locks the input, puts up the black screen and spinner and starts the
 * load; OnLoadComplete then leads through Show and Appear to OnAppearComplete, where the input is
 * freed and clicks are heard. Hide may cut in at any stage from CountedIn to Open and leads
 * through Disappear to Kill, which clears the state and reports to the popups manager. The view
 * survives in the pool and is activated again on the next opening.
 */
#include "ui/popups/popup.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/texts_manager.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/black_screen.h"
#include "ui/popups/loading_icon.h"
#include "ui/popups/popups_manager.h"
#include "ui/ui_names.h"
#include "ui/ui_resources.h"

namespace peaks {

Popup::Popup() = default;

Popup::~Popup() {
    // The tween calls back into this object, so it must end with it.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

std::string Popup::ShortClassName(const char* mangled) {
    return engine::ShortTypeName(mangled);
}

// The manager calls this on each opening, pooled or new, before the opener stores its arguments,
// so a PrefabName changed for one use does not carry over to the next.
void Popup::Reborn(const std::string& name) {
    Name = name;
    PrefabName = name;
}

void Popup::SetBlackScreen(BlackScreen* black_screen) {
    black_screen_ = black_screen;
}

void Popup::LoadAndShow() {
    // Only a popup just counted in may start; a repeated call would lock and load again.
    if (stage_ != Stage::CountedIn) return;
    stage_ = Stage::Loading;
    mouse_.Lock();
    // A black screen handed in through SetBlackScreen is used as it is, without the appear step.
    if (!black_screen_) {
        black_screen_ = BlackScreen::Create();
        AppearBackScreen();
    }
    if (!loading_icon_) {
        loading_icon_ = LoadingIcon::CreateImage();
        // OnLoadComplete kills the icon, so a load shorter than the 0.25 s delay never shows it.
        loading_icon_->Show(Game::Interfaces().CanvasNode(), {0, 0}, PopupsSettings::ShowLoadingIconDelay);
    }
    // Last, so that the lock, the black screen and the icon are in place whenever the load
    // completes.
    Load();
}

void Popup::AppearBackScreen() {
    black_screen_->Show(PopupsSettings::BlackScreenDuration, PopupsSettings::BlackScreenAlpha);
}

void Popup::AppearFramelessBackScreen() {
    static constexpr engine::Color kDeepSea{0.03f, 0.125f, 0.17f, 1.0f};
    // LoadAndShow sets black_screen_ before it calls AppearBackScreen; an override that uses this
    // shade relies on that.
    black_screen_->SetColor(kDeepSea);
    black_screen_->Show(PopupsSettings::BlackScreenDuration, PopupsSettings::FramelessBlackScreenAlpha);
}

void Popup::Load() {
    loader_ = ResLoader::Create();
    loader_->Add(GetIdsToLoad());
    loader_->Load({this, &Popup::OnLoadComplete}, nullptr);
}

std::vector<std::string> Popup::GetIdsToLoad() const {
    std::vector<std::string> ids{PrefabName, MaterialNames::Grayscale};
    if (!TextsFileName.empty()) ids.push_back(TextsFileName);
    if (Game::Sounds().EnabledPreloading()) ids.push_back(PopupsSettings::AppearSound);
    return ids;
}

void Popup::OnLoadComplete() {
    // Clearing loader_ turns Loading() false and keeps a later Hide or Clear from killing the same
    // loader again.
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    ReadTexts();
    if (loading_icon_) loading_icon_->Kill();
    loading_icon_ = nullptr;
    Show();
}

// The popup's own text table joins the game's texts the first time it is in. The texts manager
// keeps every id for good, so a table read before (the popup opened again) ends at its first id.
void Popup::ReadTexts() {
    ui_res::ReadTexts(TextsFileName, "Popup " + Name);
}

void Popup::Show() {
    // A popup back from the pool still has its view, so the template is instantiated only for the
    // first opening or after the view is gone.
    if (!game_object_) {
        CreateGameObject();
    } else {
        game_object_->SetActive(true);
    }
    if (!game_object_) {
        // Without its template the popup cannot show; it leaves at once and frees the input.
        engine::log::Error("Popup {} has no view: template \"{}\" missing", Name, PrefabName);
        mouse_.Unlock();
        // Hide ignores popups that are Disappearing or Pooled; from Appearing it takes the full
        // way out, so the popup is still uncounted and its callback runs.
        stage_ = Stage::Appearing;
        Hide();
        return;
    }
    if (black_screen_) {
        if (auto* parent = game_object_->Parent();
            parent && black_screen_->GameObject() && black_screen_->GameObject()->Parent() == parent) {
            // Siblings draw in order, so with the black screen at index 3 the view goes to 4, just
            // above it. Under different parents the indexes cannot be compared and the view stays
            // where it is.
            game_object_->SetSiblingIndex(black_screen_->GetSiblingIndex() + 1);
        }
    }
    stage_ = Stage::Appearing;
    Appear();
}

void Popup::CreateGameObject() {
    engine::Node* node = ui_res::Instantiate(PrefabName, Game::Interfaces().Panels());
    if (!node) return;
    node->SetName(Name);
    game_object_ = node;
    head_ = node->FindDeep("Head");
    popup_bg_.reset();
    // Only direct children are looked at, and the first match wins. Without one, popup_bg_ stays
    // null, and GetPopupBg returns null.
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        if (node->Child(i)->Name() == "PopupBg") {
            popup_bg_ = std::make_unique<PopupBg>(node->Child(i));
            break;
        }
    }
    ui_res::ReplaceImages(node);
}

void Popup::Appear() {
    Game::Sounds().Play(PopupsSettings::AppearSound);
    tween_ = KivTween::Reset(tween_, {this, &Popup::OnAppearComplete});
    engine::Node* view = game_object_.Get();
    // The start scale is set before the tween: the view grows from 0.7 to 1 in 0.2 s and the head,
    // if there is one, from 0.85 to 1 in 0.205 s.
    view->SetLocalScale({PopupsSettings::AppearScale, PopupsSettings::AppearScale, 1});
    tween_->ScaleTo(view, 1.0f, PopupsSettings::AppearDuration)->SetEase(PopupsSettings::AppearEase);
    if (auto* head = head_.Peek()) {
        head->SetLocalScale({PopupsSettings::HeadAppearScale, PopupsSettings::HeadAppearScale, 1});
        tween_->ScaleTo(head, 1.0f, PopupsSettings::HeadAppearDuration)->SetEase(PopupsSettings::HeadAppearEase);
    }
}

void Popup::OnAppearComplete() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    stage_ = Stage::Open;
    // Input is freed and listened to only now, so a tap during the pop-in cannot close the popup.
    mouse_.Unlock();
    SetMouseListening(true);
}

void Popup::SetMouseListening(bool value) {
    // Keeps the listeners added and removed in pairs, since Hide and Clear both switch them off in
    // one closing.
    if (value == mouse_listening_) return;
    mouse_listening_ = value;
    if (value) {
        if (black_screen_) black_screen_->OnClickListeners.Add(this, &Popup::OnBlackScreenClick);
        Game::Keys().OnBackListeners.Add(this, &Popup::TryBackClick);
    } else {
        if (black_screen_) black_screen_->OnClickListeners.Remove(this, &Popup::OnBlackScreenClick);
        Game::Keys().OnBackListeners.Remove(this, &Popup::TryBackClick);
    }
}

// Only the popup counted in last, of those still counted, answers the back key: once a lower
// popup has closed, two open popups can share an order number, and one press must not close both.
void Popup::TryBackClick() {
    if (stage_ != Stage::Open || Game::Popups().Top() != this) return;
    OnBackClick();
}

void Popup::Hide(Done callback) {
    // A second close (a double tap, the back key in the same frame) must not send the popup
    // back to the pool twice.
    if (stage_ == Stage::Disappearing || stage_ == Stage::Pooled) return;
    // An ignored call returns above this line, so its callback is dropped and the first one stays.
    on_hide_complete_ = std::move(callback);
    SetMouseListening(false);
    if (stage_ == Stage::CountedIn || stage_ == Stage::Loading || stage_ == Stage::Appearing) {
        // Hidden before it finished opening: stop the load and the spinner and free the input.
        if (loader_) loader_->Kill();
        loader_ = nullptr;
        if (loading_icon_) loading_icon_->Kill();
        loading_icon_ = nullptr;
        mouse_.Unlock();
    }
    stage_ = Stage::Disappearing;
    Disappear();
}

void Popup::Disappear() {
    if (!SoundDisappear.empty()) Game::Sounds().Play(SoundDisappear);
    if (black_screen_) black_screen_->Hide(PopupsSettings::DisappearDuration);
    // Replaces a pop-in still running, so OnAppearComplete cannot open a popup that is closing.
    tween_ = KivTween::Reset(tween_, {this, &Popup::OnDisappearComplete});
    if (auto* view = game_object_.Peek(); view && view->ActiveSelf()) {
        tween_->ScaleTo(view, PopupsSettings::DisappearScale, PopupsSettings::DisappearDuration)
            ->SetEase(PopupsSettings::DisappearEase);
    } else {
        // With no visible view the tween still lasts 0.1 s, the time given to the black screen,
        // before the popup is pooled.
        tween_->Wait(PopupsSettings::DisappearDuration);
    }
}

void Popup::OnDisappearComplete() {
    // Taken out first because Kill clears the member through Clear. The callback runs last, when
    // the popup is already pooled: it may open the same name and get this very instance, so
    // nothing here may touch the popup after it.
    Done callback = std::move(on_hide_complete_);
    on_hide_complete_ = nullptr;
    Kill();
    callback();
}

// Ends the popup without animation, and a callback still waiting is dropped by Clear. The stage
// changes before the manager is told, because its listeners may reopen the popup straight away.
void Popup::Kill() {
    Clear();
    stage_ = Stage::Pooled;
    Game::Popups().OnPopupHideComplete(Name, this);
}

void Popup::Clear() {
    on_hide_complete_ = nullptr;
    // Must come before black_screen_ is cleared, since the click listener is removed through that
    // pointer.
    SetMouseListening(false);
    if (black_screen_) black_screen_->Kill();
    black_screen_ = nullptr;
    if (loading_icon_) loading_icon_->Kill();
    loading_icon_ = nullptr;
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    mouse_.Unlock();
    // Hidden, not destroyed: game_object_ is kept for the next Show.
    if (auto* view = game_object_.Peek()) view->SetActive(false);
}

std::string Popup::GetBtnOkMaterial(LevelHard hard) const {
    switch (hard) {
        case LevelHard::Red: return MaterialNames::BtnPlayRed;
        case LevelHard::Purple: return MaterialNames::BtnPlayPurple;
        default: return MaterialNames::BtnPlayDefault;
    }
}

std::string Popup::GetBtnOkTextMaterial(LevelHard hard) const {
    switch (hard) {
        case LevelHard::Red: return FontMaterialNames::BtnPlayRed;
        case LevelHard::Purple: return FontMaterialNames::BtnPlayPurple;
        default: return FontMaterialNames::Blue;
    }
}

} // namespace peaks
