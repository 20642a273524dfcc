/*
 * Runs the options popup and the small fading label it shows after a copy. Open names the texts
 * file and starts loading; CreateGameObject looks up the view's parts, Appear writes their texts,
 * and SetMouseListening connects or disconnects the taps. Parts are held as Refs and checked at
 * use, so a template without one loses only that part. The profile and quit popups open through
 * Hide with a static callback, while the about popup opens without hiding this one. The label's
 * tween calls back into the label, so it is killed before the label goes.
 */
#include "popups/shop/options_popup.h"

#include "content/server/game_links.h"
#include "core/game.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/services/desktop.h"
#include "engine/services/services.h"
#include "engine/system/application.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/profile_popup.h"
#include "popups/shop/quit_popup.h"
#include "popups/shop/system_popups_common.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"
#include "ui/buttons/standard_buttons.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;
using system_popups::Listen;

namespace {

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// The home is the anchored x and y with the local z when there is a RectTransform, else the local
// position. An anchored (20, -40) with a local z of 5 gives (20, -40, 5).
glm::vec3 HomeOf(engine::Node* node) {
    auto* rect = node->GetComponent<engine::RectTransform>();
    return rect ? glm::vec3(rect->AnchoredPosition(), node->LocalPosition().z) : node->LocalPosition();
}

} // namespace

// ---- appearing text ----

OptionsPopupAppearingText::~OptionsPopupAppearingText() {
    if (Tween) Tween->Kill();
}

void OptionsPopupAppearingText::Bind(engine::Text* text_field) {
    text_field_ = text_field;
    // The home is read once, while the label rests where the template put it. Read at each show,
    // it could be the spot where an interrupted run left the label, and the notice would start
    // higher.
    if (text_field) Position = HomeOf(text_field->GetNode());
}

void OptionsPopupAppearingText::AppearAndDisappear(const std::string& text) {
    engine::Text* field = text_field_.Peek();
    if (!field) return;
    engine::Node* node = field->GetNode();
    field->SetText(text);
    field->SetAlpha(0.0f);
    level_popups::PlaceAt(node, Position);
    node->SetActive(true);
    Tween = KivTween::Reset(Tween, {this, &OptionsPopupAppearingText::DisappearFast});
    // The parts overlap: alpha rises from 0 to 0.4 s, holds until the 1.0 s delay ends and is back
    // at 0 by 1.4 s. The move below takes 1.0 + 0.4 = 1.4 s for its 30 units, so it ends with the
    // fade.
    Tween->AlphaFromTo(field, 0.0f, 1.0f, AppearDuration)->SetEase(EaseType::SineIn);
    Tween->AlphaFromTo(field, 1.0f, 0.0f, DisappearDuration)->SetDelay(DisappearDelay)->SetEase(EaseType::SineOut);
    const glm::vec3 from = Position;
    const glm::vec3 to = Position + glm::vec3(0.0f, DisappearDy, 0.0f);
    Tween
        ->FromTo(engine::Callback<void(glm::vec3)>::Free([node_ref = engine::Ref<engine::Node>(node)](glm::vec3 at) {
                     // The node is looked up again at each step, so a step that finds none moves
                     // nothing.
                     if (auto* n = node_ref.Peek()) level_popups::PlaceAt(n, at);
                 }),
                 from, to, DisappearDelay + DisappearDuration)
        ->SetEase(EaseType::SineIn);
}

// Serves both as the tween's callback and as a direct stop. Tween is cleared after Kill, so a
// second call or the destructor does not touch the killed one.
void OptionsPopupAppearingText::DisappearFast() {
    if (Tween) Tween->Kill();
    Tween = nullptr;
    if (auto* field = text_field_.Peek()) field->GetNode()->SetActive(false);
}

// ---- options ----

OptionsPopup::OptionsPopup() : AppearingText(std::make_unique<OptionsPopupAppearingText>()) {}

OptionsPopup::~OptionsPopup() = default;

OptionsPopup* OptionsPopup::Open() {
    auto* popup = CreateToOpen<OptionsPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

// The id goes in first, then the version into that result: a text "[id] / [ver]" with "ab12" and
// "1.4" becomes "ab12 / 1.4".
std::string OptionsPopup::IdLine(const std::string& device_id, const std::string& version) {
    std::string line = ReplaceAll(Game::Texts().Get("OptionsPopup_Id"), "[id]", device_id);
    return ReplaceAll(std::move(line), "[ver]", version);
}

void OptionsPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    btn_close_ = ComponentAt<KivButton>(view, "BtnClose");
    btn_profile_ = ComponentAt<KivButton>(view, "BtnProfile");
    btn_music_ = ComponentAt<BtnMusic>(view, "BtnMusic");
    btn_sound_ = ComponentAt<BtnSound>(view, "BtnSound");
    btn_help_ = ComponentAt<KivButton>(view, "BtnHelp");
    btn_about_ = ComponentAt<KivButton>(view, "BtnAbout");
    btn_quit_ = ComponentAt<KivButton>(view, "BtnQuit");
    id_ = ComponentAt<engine::Text>(view, "Id");
    tap_to_copy_ = ComponentAt<engine::Text>(view, "TapToCopy");
    tap_to_copy_area_ = ComponentAt<InteractiveObject>(view, "TapToCopyArea");
    AppearingText->Bind(ComponentAt<engine::Text>(view, "AppearingText"));
}

void OptionsPopup::Appear() {
    TextsManager& texts = Game::Texts();
    SetText(title_.Peek(), texts.Get("OptionsPopup_Title"));
    if (auto* b = btn_help_.Peek()) b->SetText(texts.Get("OptionsPopup_BtnHelp"));
    if (auto* b = btn_about_.Peek()) b->SetText(texts.Get("OptionsPopup_BtnAbout"));
    // Our templates carry no words of their own, so the profile and quit captions come from the
    // table too, in the player's language.
    if (auto* b = btn_profile_.Peek()) b->SetText(texts.Get("OptionsPopup_BtnProfile"));
    if (auto* b = btn_quit_.Peek()) b->SetText(texts.Get("OptionsPopup_BtnQuit"));
    if (auto* b = btn_music_.Peek()) b->SetAutoRedrawing(true);
    if (auto* b = btn_sound_.Peek()) b->SetAutoRedrawing(true);
    SetText(id_.Peek(), IdLine(links::DeviceId(), Game::BundleVersion()));
    SetText(tap_to_copy_.Peek(), texts.Get("OptionsPopup_TapToCopy"));
    // The label is put away before the base shows the popup, so it stays unseen until a copy.
    AppearingText->DisappearFast();
    Popup::Appear();
}

void OptionsPopup::SetMouseListening(bool value) {
    // A repeated value stops here, so no handler is added a second time and one tap runs it once.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    if (auto* b = btn_music_.Peek()) b->SetMouseListening(value);
    if (auto* b = btn_sound_.Peek()) b->SetMouseListening(value);
    if (auto* b = btn_close_.Peek()) Listen(&b->OnClickListeners, value, this, &OptionsPopup::OnBtnCloseClick);
    if (auto* b = btn_profile_.Peek()) Listen(&b->OnClickListeners, value, this, &OptionsPopup::OnBtnProfileClick);
    if (auto* b = btn_help_.Peek()) Listen(&b->OnClickListeners, value, this, &OptionsPopup::OnBtnHelpClick);
    if (auto* b = btn_about_.Peek()) Listen(&b->OnClickListeners, value, this, &OptionsPopup::OnBtnAboutClick);
    if (auto* b = btn_quit_.Peek()) Listen(&b->OnClickListeners, value, this, &OptionsPopup::OnBtnQuitClick);
    if (auto* a = tap_to_copy_area_.Peek()) Listen(&a->OnClickListeners, value, this, &OptionsPopup::OnTapToCopyClick);
}

void OptionsPopup::OnBtnProfileClick() {
    // The callback is a static function and holds no pointer to this popup, so it can run whatever
    // has become of the popup by then.
    Hide(Done::Free(&OptionsPopup::OpenProfile));
}

void OptionsPopup::OnBtnAboutClick() {
    AboutGamePopup::Open();
}

void OptionsPopup::OnBtnQuitClick() {
    Hide(Done::Free(&OptionsPopup::OpenQuit));
}

void OptionsPopup::OnTapToCopyClick() {
    // Copies the line as shown, with the version and the words around it, not the bare device id.
    if (auto* id = id_.Peek()) engine::Services::Desktop().SetClipboard(id->GetText());
    AppearingText->AppearAndDisappear(Game::Texts().Get("OptionsPopup_Copied"));
}

void OptionsPopup::OpenProfile() {
    ProfilePopup::Open();
}

void OptionsPopup::OpenQuit() {
    // The quit popup gets two ways on: one opens the options anew, the other ends the application.
    QuitPopup::Open(Done::Free(&OptionsPopup::Reopen), Done::Free(&OptionsPopup::QuitApplication));
}

void OptionsPopup::Reopen() {
    OptionsPopup::Open();
}

void OptionsPopup::QuitApplication() {
    if (auto* app = engine::Application::Current()) app->Quit();
}

void OptionsPopup::Disappear() {
    if (auto* b = btn_music_.Peek()) b->SetAutoRedrawing(false);
    if (auto* b = btn_sound_.Peek()) b->SetAutoRedrawing(false);
    Popup::Disappear();
}

void OptionsPopup::Clear() {
    AppearingText->DisappearFast();
    Popup::Clear();
}

} // namespace peaks
