#pragma once

#include <memory>

#include "core/input/mouse_locker.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "scripted/dialogue_settings.h"

namespace engine {
class CanvasGroup;
class Node;
class Text;
} // namespace engine

namespace peaks {
class BlackScreen;
class KivButton;
class KivTween;
} // namespace peaks

namespace peaks::dialogues {

class CharacterArrow;
class CharacterName;
class CharactersController;
class TextBubble;

// The one dialogue scene over the interface: portraits on both sides, the bubble typing the
// current line, the speaker's name and arrow, a darkened screen behind (a tap on it shows the
// next line) and the skip button. Built once and reused by every dialogue; it fades in with the
// first line already shown and fades out after the last.
class Dialogue : public engine::Object {
public:
    static constexpr const char* PrefabName = "DialogueView";
    static constexpr float ShowDuration = 0.2f;
    static constexpr float HideDuration = 0.1f;
    static constexpr float DarkAlpha = 0.55f;
    static constexpr const char* SkipButtonLabelText = "dialogue_skip_button_label";

    Dialogue();
    ~Dialogue() override;

    // Instantiates the template under the interface canvas; nothing when the scene exists.
    void Create();
    void Set(const DialogueSettings& settings);
    void Show();
    void ShowNextLine();
    void Hide();
    void Skip();
    void SetAlpha(float alpha);
    void Lock() { Mouse.Lock(); }
    void Unlock() { Mouse.Unlock(); }
    void OnShowComplete();
    void OnHideComplete();
    void CreateBlackScreen();
    void KillBlackScreen();
    void UpdateCharacterName(int character_index);

    engine::Node* GameObject() const { return game_object_.Peek(); }
    bool Hiding() const { return hiding_; }

    std::unique_ptr<TextBubble> Bubble;
    std::unique_ptr<CharactersController> Characters;
    std::unique_ptr<dialogues::CharacterName> CharacterName;
    std::unique_ptr<CharacterArrow> Arrow;
    engine::Ref<KivButton> SkipButton;
    engine::Ref<engine::Text> SkipButtonLabel;
    engine::Ref<engine::CanvasGroup> SkipButtonCanvasGroup;
    peaks::BlackScreen* BlackScreen = nullptr;
    DialogueSettings Settings;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    MouseLocker Mouse{"Dialogue"};
    int NextLine = 0;
    KivTween* Tween = nullptr;
    double StopwatchStart = 0.0;
    bool Skipped = false;
    engine::Event<> OnCompleteListeners;

private:
    void OnSpeakerSet();

    engine::Ref<engine::Node> game_object_;
    int speaker_ = -1;
    bool hiding_ = false;
};

} // namespace peaks::dialogues
