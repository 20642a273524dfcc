#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "ui/panels/panel.h"

namespace engine {
class Node;
class RectTransform;
class Text;
} // namespace engine

namespace peaks {

class InteractiveObject;
class TmpCounterEffect;

struct CoinsPanelPrefabName {
    static constexpr const char* TopLeft = "CoinsPanel_TopLeft";
    static constexpr const char* TopLeftBig = "CoinsPanel_TopLeftBig";
    static constexpr const char* TopRight = "CoinsPanel_TopRight";
};

struct GemsPanelPrefabName {
    static constexpr const char* TopLeft = "GemsPanel_TopLeft";
    static constexpr const char* TopRight = "GemsPanel_TopRight";
};

// The coins at the top of the screen. It shows the visible coins only: coins still flying
// towards it are held back by the wallet and counted in when they land. Tapped, it opens the
// shop when it is interactive.
class CoinsPanel : public Panel {
public:
    CoinsPanel(std::string prefab_name, bool interactive_enabled, bool auto_updating);
    ~CoinsPanel() override;

    glm::vec3 GetIconPosition() const;
    engine::Node* GetRewardIconTarget() const { return Icon.Peek(); }
    engine::RectTransform* PanelTransform() const { return Transform(); }

    engine::Ref<engine::Node> Icon;
    engine::Ref<engine::Node> Plus;
    engine::Ref<engine::Text> TmpCount;
    engine::Ref<InteractiveObject> Interactive;
    std::unique_ptr<TmpCounterEffect> CounterEffect;
    const bool InteractiveEnabled;
    const bool AutoUpdating;

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;
    void Disappear(float duration) override;
    void SetMouseListening(bool on) override;

private:
    void OnChangeCoins();
    void OnPanelClick();
};

// The gems beside the coins; tapped, it explains what gems are for.
class GemsPanel : public Panel {
public:
    GemsPanel(std::string prefab_name, bool interactive_enabled, bool auto_updating = true);
    ~GemsPanel() override;

    glm::vec3 GetIconPosition() const;
    engine::Node* GetRewardIconTarget() const { return Icon.Peek(); }
    engine::RectTransform* PanelTransform() const { return Transform(); }

    engine::Ref<engine::Node> Icon;
    engine::Ref<engine::Text> TmpCount;
    engine::Ref<InteractiveObject> Interactive;
    std::unique_ptr<TmpCounterEffect> CounterEffect;
    const bool InteractiveEnabled;

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;
    void Disappear(float duration) override;
    void SetMouseListening(bool on) override;

private:
    void OnChangeGems();
    void OnPanelClick();
};

// The lives, with the time to the next life, "full" at the maximum, or the countdown of
// infinite lives. Tapped below the maximum, it offers lives.
class LivesPanel : public Panel {
public:
    static constexpr const char* PrefabName = "LivesPanel";
    static constexpr const char* TextsFile = "lives_panel_texts";
    static constexpr const char* TextFull = "LivesPanel_Full";
    static constexpr const char* InfinText = "\u221e";

    LivesPanel();
    ~LivesPanel() override;

    engine::Node* GetRewardIconTarget() const { return Icon.Peek(); }
    void UpdateCountView(bool fast);
    void UpdateTimerView();
    void SetTimer(int64_t secs_left);
    void StartUpdatingTimer();
    void StopUpdatingTimer();

    engine::Ref<InteractiveObject> Interactive;
    engine::Ref<engine::Text> TmpCount;
    engine::Ref<engine::Text> TmpTimer;
    engine::Ref<engine::Node> Plus;
    engine::Ref<engine::Node> Icon;
    std::unique_ptr<TmpCounterEffect> CounterEffect;
    bool UpdatingTimer = false;
    glm::vec3 TmpTimerLocalPosition{0.0f};

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;
    void Disappear(float duration) override;
    void OnDisappearComplete() override;
    void SetMouseListening(bool on) override;

private:
    void OnChangeLives();
    void OnPanelClick();
    void SetPlusVisible(bool visible);
};

// A plain countdown; its owner refreshes the time left before every redraw.
class TimerPanel : public Panel {
public:
    static constexpr const char* PrefabName = "TimerPanel";

    TimerPanel();
    ~TimerPanel() override;

    void SetTimeLeft(int64_t seconds) { TimeLeft = seconds; }
    void UpdateTimerView();
    void SetTimer(int64_t secs_left);
    void StartUpdatingTimer();
    void StopUpdatingTimer();
    void OnChangeLives() { UpdateTimerView(); }

    engine::Ref<engine::Text> TmpTimer;
    glm::vec3 TmpTimerLocalPosition{0.0f};
    bool UpdatingTimer = false;
    int64_t TimeLeft = 0;
    engine::Event<> OnChangeListeners;

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;
    void OnDisappearComplete() override;
};

} // namespace peaks
