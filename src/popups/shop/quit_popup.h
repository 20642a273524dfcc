/*
 * Declares a two-button popup that owns its mascot and holds one callback per answer. Open is the
 * way in and takes both callbacks. The black screen and the back action count as continuing, so
 * only the quit button reaches the exit callback.
 */
#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "ui/popups/popup.h"

namespace engine {
class Text;
}

namespace peaks {

class KivButton;
class RaccoonAnim;

// Asks whether to leave the game, with the sad raccoon.
class QuitPopup : public Popup {
public:
    using Action = engine::Callback<void()>;
    static constexpr const char* PopupName = "QuitPopup";
    static constexpr const char* TextsFile = "quit_popup_texts";
    static inline const glm::vec3 OffsetSquareScreen{0, -200, 0};

    QuitPopup();
    ~QuitPopup() override;

    // Either action may be empty.
    static QuitPopup* Open(Action on_continue, Action on_exit);

    void OnBtnContinueClick();
    void OnBtnQuitClick();

    // The member hides the type of the same name inside the class, hence the qualified
    // peaks::RaccoonAnim. Being const, the pointer keeps one mascot for the popup's whole life.
    const std::unique_ptr<peaks::RaccoonAnim> RaccoonAnim;

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { OnBtnContinueClick(); }
    void OnBackClick() override { OnBtnContinueClick(); }
    void Disappear() override;
    void Clear() override;

private:
    void OnAppearClipEnd();
    void OnMascotGone();

    // Each callback is emptied when its button is used, and both are emptied by Clear, so neither
    // carries over.
    Action on_continue_;
    Action on_exit_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> exit_desc_;
    engine::Ref<KivButton> btn_continue_;
    engine::Ref<KivButton> btn_quit_;
};

} // namespace peaks
