#pragma once

#include <string>

#include "economy/booster_id.h"
#include "economy/prestart_booster_id.h"
#include "engine/base/callback.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace peaks {

class BoosterSettings;
class KivButton;
class PrestartBoosterSettings;

// Introduces a booster once: its picture and what it does. However it closes, closing marks the
// booster's introduction as shown, so that it is not due again, and then runs the callback.
class AboutItemPopup : public Popup {
public:
    static constexpr const char* Prefab = "AboutItemPopup";
    static constexpr const char* TextsFile = "about_item_popup_texts";
    static constexpr const char* TitleTextId = "AboutItemPopup_Title";
    static constexpr const char* BtnOkTextId = "AboutItemPopup_BtnOk";

    void OnBtnOkClick() { Hide(Callback); }
    // Both kinds share one template; the pool still keys on the kind's own name.
    void Reborn(const std::string& name) override;

    Done Callback;

    engine::Text* Title() const { return title_.Peek(); }
    engine::Text* Desc() const { return desc_.Peek(); }
    engine::Image* Icon() const { return icon_.Peek(); }
    KivButton* BtnOk() const { return btn_ok_.Peek(); }

protected:
    void CreateGameObject() override;
    void AppearFor(const std::string& desc_id, const std::string& icon);
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { OnBtnOkClick(); }
    void OnBackClick() override { OnBtnOkClick(); }
    void Disappear() override;
    void Clear() override;
    virtual void SaveShowingAboutPopup() const = 0;

private:
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> desc_;
    engine::Ref<engine::Image> icon_;
    engine::Ref<KivButton> btn_ok_;
};

class AboutBoosterPopup : public AboutItemPopup {
public:
    static constexpr const char* PopupName = "AboutBoosterPopup";
    static constexpr const char* IconFormat = "popup_icon_booster_{0}";

    static AboutBoosterPopup* Open(BoosterId id, Done callback);
    const BoosterSettings* Settings = nullptr;

protected:
    void Appear() override;
    void SaveShowingAboutPopup() const override;
};

class AboutPrestartBoosterPopup : public AboutItemPopup {
public:
    static constexpr const char* PopupName = "AboutPrestartBoosterPopup";
    static constexpr const char* IconFormat = "popup_icon_prestart_booster_{0}";

    static AboutPrestartBoosterPopup* Open(PrestartBoosterId id, Done callback);
    const PrestartBoosterSettings* Settings = nullptr;

protected:
    void Appear() override;
    void SaveShowingAboutPopup() const override;
};

} // namespace peaks
