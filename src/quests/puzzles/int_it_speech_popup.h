#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "quests/puzzles/interactive_item_popup.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace peaks {

enum class EnumFaceType { TamselThink = 1, TamselScared = 2, QuenlaThink = 3, QuenlaCasual = 4 };

// The small bubble through which a puzzle comments on what the player sees: a face and one line,
// closed by a tap once it has been up for half a second. It dims nothing and sits above
// everything on the canvas.
class IntItCommonSpeechPopup : public Popup, public IntItFollowUp {
public:
    static constexpr const char* PopupName = "IntItCommonSpeechPopup";
    static constexpr const char* TamselThink = "au19_dialogue_head_tamsel_think";
    static constexpr const char* TamselScared = "au19_dialogue_head_tamsel_fear";
    static constexpr const char* QuenlaThink = "au19_dialogue_head_quenla_think";
    static constexpr const char* QuenlaCasual = "au19_dialogue_head_quenla_normal";
    static constexpr float SpeechDelay = 0.5f;
    static constexpr float CloseDelay = 0.5f;

    ~IntItCommonSpeechPopup() override;

    // Opened for a puzzle (owner), which closes it when it closes itself; none for no owner.
    static IntItCommonSpeechPopup* Open(const std::string& text_id, EnumFaceType face, Done on_exit,
                                        InteractiveItemPopup* owner = nullptr);
    static const char* FaceSprite(EnumFaceType face);

    void ExitSpeech();
    void CloseForOwner() override;

    // Raised as the player closes the bubble, before it has gone; the Open callback comes after.
    engine::Event<> OnSpeechClosing;
    std::string TextName;
    EnumFaceType FaceType = EnumFaceType::TamselThink;
    float OpenTime = 0.0f;
    Done OnExit;

protected:
    void AppearBackScreen() override {}
    void Load() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override {}
    void OnBackClick() override { ExitSpeech(); }
    void Clear() override;

private:
    void LoadNow() { Popup::Load(); }

    engine::Ref<KivButton> exit_button_;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Image> face_;
    KivTween* speech_tween_ = nullptr;
};

} // namespace peaks
