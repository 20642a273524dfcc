#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "ui/popups/popup.h"

namespace peaks {
enum class Language : int32_t;
}

namespace engine {
class Node;
class Text;
} // namespace engine

namespace peaks {

class BtnMusic;
class BtnSound;
class InteractiveObject;
class KivButton;
class KivTween;

// The short notice that rises and fades over the options popup ("Copied").
class OptionsPopupAppearingText : public engine::Object {
public:
    static constexpr float AppearDuration = 0.4f;
    static constexpr float DisappearDelay = 1.0f;
    static constexpr float DisappearDuration = 0.4f;
    static constexpr float DisappearDy = 30.0f;

    ~OptionsPopupAppearingText() override;
    void Bind(engine::Text* text_field);
    // Starts the whole effect over, also while a previous one runs.
    void AppearAndDisappear(const std::string& text);
    void DisappearFast();

    engine::Text* TextField() const { return text_field_.Peek(); }
    glm::vec3 Position{0.0f};
    KivTween* Tween = nullptr;

private:
    engine::Ref<engine::Text> text_field_;
};

// The options: music and sound switches, profile, help, about, quit, and the line with the
// device id and the version that a tap copies.
class OptionsPopup : public Popup {
public:
    static constexpr const char* PopupName = "OptionsPopup";
    static constexpr const char* TextsFile = "options_popup_texts";

    OptionsPopup();
    ~OptionsPopup() override;

    static OptionsPopup* Open();

    // "OptionsPopup_Id" with the device id and the version in its places.
    static std::string IdLine(const std::string& device_id, const std::string& version);

    void OnBtnCloseClick() { Hide(); }
    void OnBtnProfileClick();
    void OnBtnHelpClick();
    void OnBtnAboutClick();
    void OnBtnQuitClick();
    void OnTapToCopyClick();

    const std::unique_ptr<OptionsPopupAppearingText> AppearingText;
    engine::Text* Id() const { return id_.Peek(); }

protected:
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { Hide(); }
    void OnBackClick() override { Hide(); }
    void Disappear() override;
    void Clear() override;

private:
    static void OpenProfile();
    static void OpenQuit();
    static void Reopen();
    static void QuitApplication();

    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> id_;
    engine::Ref<engine::Text> tap_to_copy_;
    engine::Ref<KivButton> btn_close_;
    engine::Ref<KivButton> btn_profile_;
    engine::Ref<KivButton> btn_help_;
    engine::Ref<KivButton> btn_about_;
    engine::Ref<KivButton> btn_quit_;
    engine::Ref<BtnMusic> btn_music_;
    engine::Ref<BtnSound> btn_sound_;
    engine::Ref<InteractiveObject> tap_to_copy_area_;
};

// The game's description with the privacy policy and the terms of use.
class AboutGamePopup : public Popup {
public:
    static constexpr const char* PopupName = "AboutGamePopup";
    static constexpr const char* TextsFile = "about_game_popup_texts";

    static AboutGamePopup* Open();

    void OnBtnCloseClick() { Hide(); }
    void OnBtnPolicyClick();
    void OnBtnTermsClick();

protected:
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { Hide(); }
    void OnBackClick() override { Hide(); }

private:
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> desc_;
    engine::Ref<KivButton> btn_close_;
    engine::Ref<KivButton> btn_policy_;
    engine::Ref<KivButton> btn_terms_;
};

// Opens an address from the settings in the browser; an empty one opens nothing. A plain name
// without a scheme ("help.html") is a page shipped with the game, in the player's language when
// there is one in it. When the page cannot be shown the player is told, with its address copied.
void OpenSettingsAddress(const std::string& address);
// The shipped page's path: under the content's pages folder, in the language's folder, else in
// the English one; empty when there is none or the name leads out of the folder.
inline constexpr const char* ShippedPagesFolder = "pages";
std::string ShippedPagePath(const std::string& name, Language language);

} // namespace peaks
