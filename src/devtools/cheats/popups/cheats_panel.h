#pragma once

#include "ui/panels/panel.h"

namespace peaks {

class KivButton;

// The story map's developer panel: two buttons that open the quests and the upgrades cheat
// popups, its children "BtnQuests" and "BtnUpgrades".
class CheatsPanel : public Panel {
public:
    static constexpr const char* PrefabName = "CheatsPanel";

    CheatsPanel();
    ~CheatsPanel() override;

    KivButton* BtnQuests = nullptr;
    KivButton* BtnUpgrades = nullptr;

protected:
    void CreateGameObject() override;
    void SetMouseListening(bool on) override;

private:
    void OnQuestsClick();
    void OnUpgradesClick();
};

} // namespace peaks
