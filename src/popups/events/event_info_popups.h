#pragma once

#include <array>
#include <string>

#include "ui/popups/popup.h"

namespace engine {
class Text;
}

namespace peaks {

class InteractiveObject;

// What tells one information popup from the other.
struct EventInfoPopupKind {
    const char* PopupName;
    const char* TextsFile;
    const char* TitleText;
    std::array<const char*, 3> Texts;
    const char* TapText;
};

// An event explained on one page of three texts; the first tap, on the page or beside it, closes it.
class EventInfoPopup : public Popup {
public:
    explicit EventInfoPopup(const EventInfoPopupKind& kind) : Kind(kind) {}
    ~EventInfoPopup() override;

    Done OnClose;
    const EventInfoPopupKind& Kind;

protected:
    template <class T>
    static T* OpenKind(Done on_close);

    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override;
    void OnBackClick() override { OnBlackScreenClick(); }
    void Clear() override;

private:
    std::array<engine::Ref<engine::Text>, 3> texts_;
    engine::Ref<engine::Text> text_tap_;
    // The page itself, which takes taps as the screen beside it does.
    engine::Ref<InteractiveObject> page_;
};

class ChestsInfographicPopup : public EventInfoPopup {
public:
    static constexpr const char* PopupName = "AdventureChestsInfographicPopup";
    static const EventInfoPopupKind KindInfo;
    ChestsInfographicPopup() : EventInfoPopup(KindInfo) {}
    static ChestsInfographicPopup* Open(Done on_close);
};

class FortuneWheelInfographicPopup : public EventInfoPopup {
public:
    static constexpr const char* PopupName = "FortuneWheelInfographicPopup";
    static const EventInfoPopupKind KindInfo;
    FortuneWheelInfographicPopup() : EventInfoPopup(KindInfo) {}
    static FortuneWheelInfographicPopup* Open(Done on_close);
};

} // namespace peaks
