#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

#include "ui/panels/panel.h"
#include "ui/panels/panels_list.h"

namespace engine {
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivButton;
class MiniGameLocation;
class TmpCounterEffect;

// The coins won so far in the running mini-game; won coins fly to its icon.
class MiniGameVaultPanel : public Panel {
public:
    static constexpr const char* PrefabName = "MiniGamesVaultPanel";
    static constexpr float CountDuration = 0.3f;

    MiniGameVaultPanel();
    ~MiniGameVaultPanel() override;

    virtual void Redraw();
    void AddCoins(int32_t coins) { Amount += coins; }
    virtual void Reset();
    // The icon's world position, on the HUD's plane: where coins flown on a canvas land.
    glm::vec3 GetIconPosition() const;
    virtual glm::vec3 GetCurrencyIconPosition() const { return GetIconPosition(); }
    // The same point in the card-game view's units: the canvas stands one unit before the camera
    // and the cards ten, so the cards' plane sees the icon at ten times its offset.
    glm::vec3 GetIconPositionForSolitaire() const;

    engine::Text* Text = nullptr;
    engine::Node* IconTransform = nullptr;
    std::unique_ptr<TmpCounterEffect> CounterEffect;
    int32_t Amount = 0;

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;
};

// The exit button: it pauses the game and asks whether to leave it.
class MiniGameExitPanel : public Panel {
public:
    static constexpr const char* PrefabId = "ExitPanel";

    explicit MiniGameExitPanel(MiniGameLocation* location);
    ~MiniGameExitPanel() override;

    KivButton* BtnExit = nullptr;
    void OnExitClick();

protected:
    void CreateGameObject() override;
    void SetMouseListening(bool on) override;
    void Disappear(float duration) override;

private:
    void Clear();
    MiniGameLocation* location_;
};

class MiniGamePanels : public PanelsList {
public:
    explicit MiniGamePanels(MiniGameLocation* location);
    ~MiniGamePanels() override;

    MiniGameVaultPanel* Vault = nullptr;
    MiniGameExitPanel* ExitPanel = nullptr;
};

} // namespace peaks
