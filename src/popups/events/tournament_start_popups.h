#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/popups/popup.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace peaks {

class AnimSwf;
class KivButton;

// Announces the gold-cards tournament the first time its icon comes on screen in a run.
class TournamentGoldCardsStartPopup : public Popup {
public:
    static constexpr const char* PopupName = "TournamentGoldCardsStartPopup";
    static constexpr const char* TextsFile = "golden_cards_start_popup_texts";

    TournamentGoldCardsStartPopup();
    ~TournamentGoldCardsStartPopup() override;

    static TournamentGoldCardsStartPopup* Open(Done on_close);

    Done OnClose;

protected:
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override;
    void OnBackClick() override { OnBlackScreenClick(); }
    void Clear() override;

private:
    engine::Ref<engine::Animator> animator_;
    engine::Ref<KivButton> btn_start_;
};

// The tournament on one page of three texts that come in one after another.
class TournamentGoldCardsInfographicPopup : public Popup {
public:
    static constexpr const char* PopupName = "TournamentGoldCardsInfographicPopup";
    static constexpr const char* TextsFile = "golden_cards_infographic_popup_texts";
    static constexpr const char* TitleText = "TournamentGoldCardsInfographicPopup_Title";
    // When each text starts to come in after the popup starts to appear.
    static constexpr std::array<float, 3> TextDelays{0.3f, 0.7f, 1.3f};
    static constexpr float TextFadeDuration = 0.1f;
    static constexpr float TextScaleDuration = 0.2f;
    static constexpr float TextStartScale = 0.7f;

    TournamentGoldCardsInfographicPopup();
    ~TournamentGoldCardsInfographicPopup() override;

    static TournamentGoldCardsInfographicPopup* Open(Done on_close);

    Done OnCloseCallback;

protected:
    void CreateGameObject() override;
    void Appear() override;
    void OnBlackScreenClick() override;
    void OnBackClick() override { OnBlackScreenClick(); }
    void Clear() override;

private:
    std::unique_ptr<AnimSwf> swf_;
    std::array<engine::Ref<engine::Text>, 3> texts_;
};

} // namespace peaks
