#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "ui/panels/panel.h"

namespace peaks {

class BlackScreen;
class BtnMusic;
class BtnSound;
class KivButton;
class PanelsList;

// The opened options: the sound and music switches, a quit button and a button that closes it,
// over a dark layer that closes it too.
class Match3OptionsPanelOpened : public Panel {
public:
    static constexpr float DarkAlpha = 0.55f;

    Match3OptionsPanelOpened();

    KivButton* BtnQuit = nullptr;
    BtnSound* Sound = nullptr;
    BtnMusic* Music = nullptr;
    KivButton* BtnOptions = nullptr;
    engine::Event<> OnCloseClickListeners;
    engine::Event<> OnExitClickListeners;

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;
    void Disappear(float duration) override;
    void OnDisappearComplete() override;
    void SetMouseListening(bool value) override;

private:
    void OnBlackScreenClick() { OnCloseClickListeners.Invoke(); }
    void OnBtnOptionsClick() { OnCloseClickListeners.Invoke(); }
    void OnBtnQuitClick() { OnExitClickListeners.Invoke(); }
    BlackScreen* black_screen_ = nullptr;
};

// The options button at the bottom edge of the table; pressed, it hides and opens the options
// over the table. Quitting is reported to the owner, which asks the player to confirm. The cheat
// template of development builds adds buttons that end the level at once.
class SolitaireOptionsPanel : public Panel {
public:
    static constexpr float HideDuration = 0.15f;
    static constexpr float ShowDuration = 0.25f;

    explicit SolitaireOptionsPanel(bool cheater);
    ~SolitaireOptionsPanel() override;

    std::unique_ptr<PanelsList> PanelsOpened;
    Match3OptionsPanelOpened* PanelOpened = nullptr;
    KivButton* BtnOptions = nullptr;
    KivButton* BtnWin = nullptr;
    KivButton* BtnWinByStep = nullptr;
    KivButton* BtnLoseNoSteps = nullptr;
    KivButton* BtnLoseNoAvailableTurns = nullptr;
    engine::Event<> OnExitClickListeners;
    // The cheat buttons' requests: win at once, lose at once; the owner acts on them.

    bool Opened() const { return opened_; }
    std::vector<std::string> GetIdsToLoad() const override;
    void Open();
    void Close();

protected:
    void CreateGameObject() override;
    void SetMouseListening(bool value) override;

private:
    KivButton* FindBroButton(const char* name, const char* text);
    void OnBtnOptionsClick() { Open(); }
    void OnCloseClick() { Close(); }
    void OnExitClick();
    // The cheat buttons: the level ends at once, won with a coin (and one of each event currency
    // the level can drop) or lost.
    void OnWinClick();
    void OnLoseNoStepsClick();
    bool opened_ = false;
};

} // namespace peaks
