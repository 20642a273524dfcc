/*
 * Fills and closes a one-page explanation of an event, with one base class for the behaviour and a
 * static record of text ids for each event. Open creates the popup from that record and stores the
 * callback; the view's labels are bound when it is created and filled each time it appears. A tap
 * on the page, a tap beside it and the back key all end in OnBlackScreenClick, which hands the
 * callback to Hide once.
 */
#include "popups/events/event_info_popups.h"

#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/interactive_object.h"
#include "ui/popups/popup_bg.h"

namespace peaks {

using level_popups::ComponentAt;

// Filled by position: popup name, text file, title, three page texts, tap hint. OpenKind uses the
// name given here, so it must equal the class's PopupName.
const EventInfoPopupKind ChestsInfographicPopup::KindInfo{
    "AdventureChestsInfographicPopup",
    "adventure_chests_info_popup_texts",
    "Adventure_Chests_Info_Popup_Title",
    {"Adventure_Chests_Info_Popup_Text_1", "Adventure_Chests_Info_Popup_Text_2", "Adventure_Chests_Info_Popup_Text_3"},
    "Adventure_Chests_Info_Popup_TextTap"};

const EventInfoPopupKind FortuneWheelInfographicPopup::KindInfo{
    "FortuneWheelInfographicPopup",
    "fortune_wheel_info_popup_texts",
    "FortuneWheel_Info_Popup_Title",
    {"FortuneWheel_Info_Popup_Text_1", "FortuneWheel_Info_Popup_Text_2", "FortuneWheel_Info_Popup_Text_3"},
    "FortuneWheel_Info_Popup_TextTap"};

EventInfoPopup::~EventInfoPopup() = default;

template <class T>
T* EventInfoPopup::OpenKind(Done on_close) {
    // The popup is given its text file and callback before LoadAndShow, so both are in place
    // however soon it is shown.
    auto* popup = CreateToOpen<T>(T::KindInfo.PopupName);
    popup->SetTextFile(T::KindInfo.TextsFile);
    popup->OnClose = std::move(on_close);
    popup->LoadAndShow();
    return popup;
}

ChestsInfographicPopup* ChestsInfographicPopup::Open(Done on_close) {
    return OpenKind<ChestsInfographicPopup>(std::move(on_close));
}

FortuneWheelInfographicPopup* FortuneWheelInfographicPopup::Open(Done on_close) {
    return OpenKind<FortuneWheelInfographicPopup>(std::move(on_close));
}

void EventInfoPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    // The order matters: Appear pairs each label with the entry of the same index in Kind.Texts.
    texts_ = {ComponentAt<engine::Text>(view, "Text1"), ComponentAt<engine::Text>(view, "Text2"),
              ComponentAt<engine::Text>(view, "Text3")};
    text_tap_ = ComponentAt<engine::Text>(view, "TextTap");
    page_ = view->GetComponent<InteractiveObject>();
}

void EventInfoPopup::SetMouseListening(bool value) {
    // Must come before the base call, which changes the state compared here. Without it a repeated
    // true would add the page's listener twice, and one tap would then run the closing twice.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    if (InteractiveObject* page = page_.Peek())
        system_popups::Listen(&page->OnClickListeners, value, this, &EventInfoPopup::OnBlackScreenClick);
}

void EventInfoPopup::Appear() {
    // The texts are set before Popup::Appear, so the page is already filled when its opening
    // starts.
    if (PopupBg* bg = GetPopupBg(); bg && bg->Title()) bg->Title()->SetText(Game::Texts().Get(Kind.TitleText));
    for (size_t i = 0; i < texts_.size(); ++i) {
        if (auto* text = texts_[i].Peek()) text->SetText(Game::Texts().Get(Kind.Texts[i]));
    }
    if (auto* tap = text_tap_.Peek()) tap->SetText(Game::Texts().Get(Kind.TapText));
    Popup::Appear();
}

void EventInfoPopup::OnBlackScreenClick() {
    // Taken out of the member and cleared, so a second tap while the popup closes passes an empty
    // callback to Hide.
    Done done = std::move(OnClose);
    OnClose = nullptr;
    Hide(std::move(done));
}

void EventInfoPopup::Clear() {
    Popup::Clear();
    // Drops a callback that no tap has used, so it cannot run for the next opener of the same
    // popup.
    OnClose = nullptr;
}

} // namespace peaks
