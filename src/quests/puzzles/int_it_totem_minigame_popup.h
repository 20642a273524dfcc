#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "quests/puzzles/interactive_item_popup.h"
#include "ui/popups/popup.h"

namespace engine {
class Animator;
class Node;
class Text;
} // namespace engine

namespace peaks {

class IntItTotemPopup;

// The totem's memory game: five symbols light up in a fixed order, then the player taps them in
// the same order. A wrong tap starts the attempt again; the restart button replays the lights.
// Solved, it tells the totem and closes; a tap outside closes it with nothing won.
class IntItTotemMinigamePopup : public Popup, public IntItFollowUp {
public:
    static constexpr const char* PopupName = "IntItTotemMinigamePopup";
    static constexpr const char* YourTurnTextId = "Interactive_Items_Totem_Your_Turn";
    static constexpr float ShowDelay = 0.3f;
    static constexpr float AnimationDelay = 1.0f;
    static constexpr float FailDelay = 0.5f;
    static constexpr float YourTurnTextDuration = 2.0f;
    static constexpr float TextFadeDuration = 1.0f;
    static constexpr size_t SymbolsCount = 5;

    ~IntItTotemMinigamePopup() override;

    static IntItTotemMinigamePopup* Open(IntItTotemPopup* totem);

    void ShowOrder();
    void OnButtonClick(engine::Node* obj);
    void RestartClick();
    void CloseForOwner() override;

    // The order to tap, by the symbols' names.
    const std::vector<std::string> ButtonsOrder{"1", "3", "5", "2", "4"};
    int CurrentClick = 0;
    int CurrentShow = 0;
    // Held through the lights, the caption and a failed tap.
    MouseLocker InputLock{"IntItTotemMinigame"};

    IntItTotemPopup* Totem() const;
    engine::Animator* Anim() const { return anim_.Peek(); }
    KivButton* RestartButton() const { return restart_button_.Peek(); }
    KivButton* Symbol(const std::string& name) const;
    engine::Text* YourTurnText() const { return your_turn_text_.Peek(); }

protected:
    void CreateGameObject() override;
    void OnAppearComplete() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { Hide(); }
    void OnBackClick() override {}
    void Disappear() override;
    void Clear() override;

private:
    void ShowNext();
    void ShowOrderEnd();
    void YourTurnEnd();
    void ResetAttempt();
    void Passed();
    void SetAllSymbols(bool value);

    std::vector<engine::Ref<KivButton>> buttons_;
    engine::Ref<engine::Animator> anim_;
    engine::Ref<KivButton> restart_button_;
    engine::Ref<engine::Text> your_turn_text_;
    engine::Ref<engine::Node> buttons_transform_;
    KivTween* show_tween_ = nullptr;
    KivTween* text_tween_ = nullptr;
    KivTween* general_tween_ = nullptr;
};

} // namespace peaks
