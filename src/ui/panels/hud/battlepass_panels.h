#pragma once

#include <string>

#include "engine/base/event.h"
#include "ui/panels/panel.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace peaks {

class BtnBattlepassClose;
class BtnBattlepassMissions;
class BtnBattlepassTicket;
class KivButton;

// The way back from the season pass to the map the player came from.
class BattlepassClosePanel : public Panel {
public:
    static constexpr const char* BattlepassClosePanelName = "BattlepassClosePanel";
    static constexpr const char* BtnBattlepassCloseName = "BtnBattlepassClose";

    BattlepassClosePanel();
    ~BattlepassClosePanel() override;

    engine::Ref<peaks::BtnBattlepassClose> BtnBattlepassClose;

protected:
    void CreateGameObject() override;
    void SetMouseListening(bool on) override;

private:
    void OnClick();
};

// The daily missions' button, marked while a mission is ready to claim. It stays away once the
// points reach the final reward.
class BattlepassMissionsPanel : public Panel {
public:
    static constexpr const char* BattlepassMissionsPanelName = "BattlepassMissionsPanel";
    static constexpr const char* BtnBattlepassMissionsName = "BtnBattlepassMissions";

    BattlepassMissionsPanel();
    ~BattlepassMissionsPanel() override;

    void OnDailyMissionStatusChanged();
    void OnBtnClick() { OpenPopup(); }
    // Marks the missions shown and opens their popup, telling the listeners before and after.
    void OpenPopup();

    engine::Ref<peaks::BtnBattlepassMissions> BtnBattlepassMissions;
    engine::Event<> OnPopupOpenListeners;
    engine::Event<> OnPopupCloseListeners;

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;
    void OnAppearComplete() override;
    void SetMouseListening(bool on) override;
    void Disappear(float duration) override;

private:
    void OnPopupClosed() { OnPopupCloseListeners.Invoke(); }
    bool listening_ = false;
};

// The pass level, the bar of the current step and its points; a tap explains the pass.
class BattlepassProgressPanel : public Panel {
public:
    static constexpr const char* BattlepassProgressPanelName = "BattlepassProgressPanel";
    static constexpr const char* TextStatusName = "Btn/Image/ProgressBG/TextStatus";
    static constexpr const char* LevelName = "Btn/Image/Level/Text";
    static constexpr const char* ProgressStatusName = "Btn/Image/ProgressBG/ProgressStatus";
    static constexpr const char* BtnName = "Btn";

    BattlepassProgressPanel();
    ~BattlepassProgressPanel() override;

    // The duration is not used: the bar jumps.
    void SetProgress(float progress, int index, const std::string& text, float duration);
    void ProgressClicked();

    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Text> Level;
    engine::Ref<engine::Image> ProgressBarStatus;
    engine::Ref<KivButton> Button;

protected:
    void CreateGameObject() override;
    void OnAppearComplete() override;
    void Disappear(float duration) override;

private:
    bool listening_ = false;
};

// The golden ticket's button; it goes for good once the ticket is bought.
class BattlepassTicketPanel : public Panel {
public:
    static constexpr const char* BattlepassTicketPanelName = "BattlepassTicketPanel";
    static constexpr const char* BtnBattlepassTicketName = "BtnBattlepassTicket";
    static constexpr const char* BuyText = "Battlepass_Rewards_BtnBuy";

    BattlepassTicketPanel();
    ~BattlepassTicketPanel() override;

    void BattlepassChanged();

    engine::Ref<peaks::BtnBattlepassTicket> BtnBattlepassTicket;

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;
    void Disappear(float duration) override;
    void SetMouseListening(bool on) override;

private:
    void OnClick();
    bool listening_ = false;
};

} // namespace peaks
