/*
 * Introduces one booster or prestart booster with an icon, title, description and OK button. Each
 * static Open looks up the settings, stores them and the callback on a popup from CreateToOpen,
 * and starts LoadAndShow. The kind's Appear then turns the id into an icon name and hands it to
 * the shared AppearFor, which fills the view. Settings must be assigned before loading starts,
 * because both Appear overrides dereference it unchecked.
 */
#include "popups/shop/about_booster_popup.h"

#include <utility>

#include "core/game.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/boosters_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

void AboutItemPopup::Reborn(const std::string& name) {
    Popup::Reborn(name);
    PrefabName = Prefab;
}

void AboutItemPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    // Without a view the references stay empty, which is why the later methods test each one
    // before using it.
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    desc_ = ComponentAt<engine::Text>(view, "Desc");
    icon_ = ComponentAt<engine::Image>(view, "Icon");
    btn_ok_ = ComponentAt<KivButton>(view, "BtnOk");
}

void AboutItemPopup::AppearFor(const std::string& desc_id, const std::string& icon) {
    TextsManager& texts = Game::Texts();
    if (auto* image = icon_.Peek()) {
        image->SetSprite(ui_res::FindSprite(icon));
        // Comes after SetSprite because the native size is taken from the sprite now set.
        image->SetNativeSize();
    }
    if (auto* t = desc_.Peek()) t->SetText(texts.Get(desc_id));
    if (auto* t = title_.Peek()) t->SetText(texts.Get(TitleTextId));
    if (auto* b = btn_ok_.Peek()) b->SetText(texts.Get(BtnOkTextId));
    Popup::Appear();
}

void AboutItemPopup::SetMouseListening(bool value) {
    // An unchanged value returns early, so repeated calls cannot add the OK handler twice.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    if (auto* b = btn_ok_.Peek())
        system_popups::Listen(&b->OnClickListeners, value, this, &AboutItemPopup::OnBtnOkClick);
}

void AboutItemPopup::Disappear() {
    // Dispatches to the kind's override, since the two settings types are unrelated here.
    SaveShowingAboutPopup();
    Popup::Disappear();
}

void AboutItemPopup::Clear() {
    // Releases what the callback captured, so a reused popup does not keep the previous opener's.
    Callback = nullptr;
    Popup::Clear();
}

AboutBoosterPopup* AboutBoosterPopup::Open(BoosterId id, Done callback) {
    const BoosterSettings* settings = Game::Boosters().Settings.Find(id);
    // An id without settings gives null and the callback is not run, so callers must allow for
    // both.
    if (!settings) {
        engine::log::Error("AboutBoosterPopup: no settings of booster {}", static_cast<int32_t>(id));
        return nullptr;
    }
    auto* popup = CreateToOpen<AboutBoosterPopup>(PopupName);
    popup->Settings = settings;
    popup->Callback = std::move(callback);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

void AboutBoosterPopup::Appear() {
    // The numeric id fills the pattern: id 3 gives popup_icon_booster_3.
    AppearFor(Settings->Desc, FormatPattern(IconFormat, {static_cast<int32_t>(Settings->Id)}));
}

void AboutBoosterPopup::SaveShowingAboutPopup() const {
    if (Settings) Settings->SaveShowingAboutPopup();
}

AboutPrestartBoosterPopup* AboutPrestartBoosterPopup::Open(PrestartBoosterId id, Done callback) {
    const PrestartBoosterSettings* settings = Game::PrestartBoosters().Settings.Find(id);
    if (!settings) {
        engine::log::Error("AboutPrestartBoosterPopup: no settings of prestart booster {}", static_cast<int32_t>(id));
        return nullptr;
    }
    auto* popup = CreateToOpen<AboutPrestartBoosterPopup>(PopupName);
    popup->Settings = settings;
    popup->Callback = std::move(callback);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

void AboutPrestartBoosterPopup::Appear() {
    AppearFor(Settings->Desc, FormatPattern(IconFormat, {static_cast<int32_t>(Settings->Id)}));
}

void AboutPrestartBoosterPopup::SaveShowingAboutPopup() const {
    if (Settings) Settings->SaveShowingAboutPopup();
}

} // namespace peaks
