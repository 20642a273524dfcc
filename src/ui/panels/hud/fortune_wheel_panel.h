#pragma once

#include <glm/vec3.hpp>

#include "engine/base/event.h"
#include "ui/panels/panel.h"

namespace engine {
class Text;
}

namespace peaks {

class ChallengeFortuneWheel;
class KivButton;

// The fortune wheel's button on the map: the tickets held against the tickets the next spin
// costs, and where flying tickets land. The map shows it while the wheel's challenge runs; a tap
// explains the wheel.
class FortuneWheelPanel : public Panel {
public:
    static constexpr const char* PrefabName = "FortuneWheelPanel";
    static constexpr const char* TextsFile = "fortune_wheel_panel_texts";
    static constexpr float kPixelsPerUnit = 100.0f;

    FortuneWheelPanel();
    ~FortuneWheelPanel() override;

    int32_t Count() const;
    ChallengeFortuneWheel* FortuneWheel() const;
    int32_t TicketsToSpin() const;
    // Whether its challenge is active now.
    bool IsEnabled() const;
    // Registers the panel with its challenge, once.
    void Init();
    void StartListening();
    void StopListening();
    void UpdateView();
    glm::vec3 GetPosition() const;

    engine::Ref<engine::Text> ProgressBarText;
    engine::Ref<KivButton> Button;
    bool Inited = false;
    engine::Event<> OnChangeListeners;

protected:
    void Appear(float duration) override;
    void OnAppearComplete() override;
    void Disappear(float duration) override;
    void CreateGameObject() override;

private:
    void OnChange() { OnChangeListeners.Invoke(); }
    void ShowTooltip();
    bool listening_ = false;
    bool button_listening_ = false;
};

} // namespace peaks
