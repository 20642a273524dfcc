#include <filesystem>

#include "core/game.h"
#include "core/localization.h"
#include "core/settings/game_settings.h"
#include "core/texts_manager.h"
#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/services/desktop.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/options_popup.h"
#include "popups/shop/page_not_opened_popup.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;
using system_popups::Listen;

namespace {

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace

namespace {

// Said once the page is on the clipboard, so the player can still reach it.
void TellPageNotOpened(const std::string& address) {
    engine::Services::Desktop().SetClipboard(address);
    PageNotOpenedPopup::Open();
}

} // namespace

std::string ShippedPagePath(const std::string& name, Language language) {
    const std::string root = engine::files::PackagedRoot() + "/" + ShippedPagesFolder;
    for (const char* folder : {language == Language::Ru ? "ru" : "en", "en"}) {
        auto path = engine::files::JoinInside(root + "/" + folder, name);
        std::error_code ec;
        if (path && std::filesystem::is_regular_file(*path, ec)) return *path;
    }
    return {};
}

void OpenSettingsAddress(const std::string& address) {
    if (address.empty()) return;
    engine::Desktop& desktop = engine::Services::Desktop();
    // An address with a scheme is the web's; a plain name is a page shipped with the game.
    const bool web = address.find(':') != std::string::npos;
    const std::string page = web ? std::string() : ShippedPagePath(address, Game::Localization().GetLanguage());
    const std::string shown = web ? address : engine::Desktop::FileAddress(page);
    // Only the address is kept: the popup that asked may be gone when the failure comes.
    engine::Desktop::Failed on_failed = [shown] { TellPageNotOpened(shown); };
    const bool started =
        web ? desktop.OpenAddress(address, on_failed) : !page.empty() && desktop.OpenPage(page, on_failed);
    if (started) return;
    engine::log::Info("Address not opened: {}", address);
    if (!page.empty() || web) TellPageNotOpened(shown);
}

// Here rather than beside the rest of the options popup: the addresses come with the game
// settings, whose language type the options' switch buttons cannot share a file with.
void OptionsPopup::OnBtnHelpClick() {
    OpenSettingsAddress(Game::Settings().HelpUrl());
}

AboutGamePopup* AboutGamePopup::Open() {
    auto* popup = CreateToOpen<AboutGamePopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

void AboutGamePopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    desc_ = ComponentAt<engine::Text>(view, "Desc");
    btn_close_ = ComponentAt<KivButton>(view, "BtnClose");
    btn_policy_ = ComponentAt<KivButton>(view, "BtnPolicy");
    btn_terms_ = ComponentAt<KivButton>(view, "BtnTerms");
}

void AboutGamePopup::Appear() {
    TextsManager& texts = Game::Texts();
    SetText(title_.Peek(), texts.Get("AboutGamePopup_Title"));
    SetText(desc_.Peek(), texts.Get("AboutGamePopup_Desc"));
    if (auto* b = btn_policy_.Peek()) b->SetText(texts.Get("AboutGamePopup_BtnPolicy"));
    if (auto* b = btn_terms_.Peek()) b->SetText(texts.Get("AboutGamePopup_BtnTerms"));
    Popup::Appear();
}

void AboutGamePopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    if (auto* b = btn_close_.Peek()) Listen(&b->OnClickListeners, value, this, &AboutGamePopup::OnBtnCloseClick);
    if (auto* b = btn_policy_.Peek()) Listen(&b->OnClickListeners, value, this, &AboutGamePopup::OnBtnPolicyClick);
    if (auto* b = btn_terms_.Peek()) Listen(&b->OnClickListeners, value, this, &AboutGamePopup::OnBtnTermsClick);
}

void AboutGamePopup::OnBtnPolicyClick() {
    OpenSettingsAddress(GameSettings::UrlFor(Game::Settings().PolicyUrls(), Game::Localization().GetLanguage()));
}

void AboutGamePopup::OnBtnTermsClick() {
    OpenSettingsAddress(GameSettings::UrlFor(Game::Settings().TermsUrls(), Game::Localization().GetLanguage()));
}

} // namespace peaks
