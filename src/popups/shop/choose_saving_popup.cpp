/*
 * Puts two savings side by side, lets the player mark one and hands that saving's callback to
 * Hide. Open stores the two entries before loading starts, CreateGameObject binds one item to each
 * slot, and Appear fills the items from the entries of the same index. A tap flips the item's own
 * mark first and then raises an event, on which the popup clears the other mark and switches the
 * OK button. The game states are borrowed pointers read while the items are filled, so they must
 * stay alive until then.
 */
#include "popups/shop/choose_saving_popup.h"

#include <algorithm>

#include "core/game.h"
#include "core/server_time.h"
#include "core/state/game_state.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/levels_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

ChooseSavingPopupItem::ChooseSavingPopupItem(engine::Node* object) : object_(object) {
    title_ = ComponentAt<engine::Text>(object, "Title");
    desc_level_ = ComponentAt<engine::Text>(object, "DescLevel");
    desc_coins_ = ComponentAt<engine::Text>(object, "DescDiamonds");
    time_ = ComponentAt<engine::Text>(object, "Time");
    selected_mark_ = ComponentAt<engine::Image>(object, "Toggle/Mark");
    interactive_ = object ? object->GetComponent<InteractiveObject>() : nullptr;
    level_popups::UseFontIcons(desc_coins_.Peek());
    // The title's height in the template is kept once, as the base from which Fill works out both
    // layouts.
    if (auto* t = title_.Peek()) {
        if (auto* rect = t->GetNode()->GetComponent<engine::RectTransform>()) title_y_ = rect->AnchoredPosition().y;
    }
}

// Takes the click listener off, so that the interactive object is not left calling an item that is
// gone.
ChooseSavingPopupItem::~ChooseSavingPopupItem() {
    SetMouseListening(false);
}

// A null State is accepted and shown as a fresh game: no date, level 1 (with a positive level
// total) and 0 coins.
void ChooseSavingPopupItem::Fill(const ChooseSavingData& data) {
    SetSelected(false);
    TextsManager& texts = Game::Texts();
    if (auto* t = title_.Peek()) {
        t->SetText(texts.Get(std::string("ChooseSavingPopup_ItemTitle") +
                             (data.Type == ChooseSavingType::Local ? "Local" : "Server")));
    }
    const GameState* state = data.State;
    const int64_t time = state ? state->Time : 0;
    const bool has_time = time > 0;
    if (auto* t = time_.Peek()) {
        t->GetNode()->SetActive(has_time);
        if (has_time) t->SetText(ServerTime::UnixToLocalStr(time));
    }
    if (auto* t = title_.Peek()) {
        // Without a date the title takes the middle of the item.
        if (auto* rect = t->GetNode()->GetComponent<engine::RectTransform>()) {
            glm::vec2 position = rect->AnchoredPosition();
            // Counted from the stored height, not the current one, so repeated fills do not drift:
            // a title at 40 goes to 25 without a date and back to 40 with one.
            position.y = has_time ? title_y_ : title_y_ - NoTimeTitleDy;
            rect->SetAnchoredPosition(position);
        }
    }
    const int32_t completed = state ? state->GetNumLevelsCompleted() : 0;
    const int32_t total = Game::Levels().Settings.NumTotal;
    // The level shown is the one after the last completed: 12 completed gives 13. With all 50 of
    // 50 completed it stays at 50, and a total of zero or less sets no limit.
    int32_t level = completed + 1;
    if (total > 0) level = std::min(level, total);
    if (auto* t = desc_level_.Peek()) {
        t->SetText(ReplaceAll(texts.Get("ChooseSavingPopup_ItemLevel"), "[level]", std::to_string(level)));
    }
    if (auto* t = desc_coins_.Peek()) t->SetText("<sprite=1> " + std::to_string(state ? state->GetCoins() : 0));
}

void ChooseSavingPopupItem::SetSelected(bool value) {
    selected_ = value;
    if (auto* mark = selected_mark_.Peek()) mark->GetNode()->SetActive(value);
}

void ChooseSavingPopupItem::SetMouseListening(bool on) {
    // Asking for the state already in force does nothing, so the listener is not added twice.
    if (on == listening_) return;
    listening_ = on;
    if (auto* i = interactive_.Peek())
        system_popups::Listen(&i->OnClickListeners, on, this, &ChooseSavingPopupItem::OnClick);
}

void ChooseSavingPopupItem::OnClick() {
    // The flip comes before the event because the popup's handler reads Selected() to learn the
    // new state.
    SetSelected(!selected_);
    OnChangeSelectedByClickListeners(this);
}

ChooseSavingPopup::ChooseSavingPopup() = default;

ChooseSavingPopup::~ChooseSavingPopup() = default;

ChooseSavingPopup* ChooseSavingPopup::Open(ChooseSavingData data1, ChooseSavingData data2) {
    auto* popup = CreateToOpen<ChooseSavingPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    // Entries are matched to items by index, so what an earlier opening left must go before these
    // two are added.
    popup->Data.clear();
    popup->Data.push_back(std::move(data1));
    popup->Data.push_back(std::move(data2));
    popup->LoadAndShow();
    return popup;
}

void ChooseSavingPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    desc_ = ComponentAt<engine::Text>(view, "Desc");
    btn_ok_ = ComponentAt<KivButton>(view, "BtnOk");
    for (int i = 0; i < Count; ++i) {
        // The nodes count from 1 and the array from 0: Data[0] is shown by "Item1", Data[1] by
        // "Item2".
        items_[i] = std::make_unique<ChooseSavingPopupItem>(view->Find("Item" + std::to_string(i + 1)));
        items_[i]->OnChangeSelectedByClickListeners.Add(this, &ChooseSavingPopup::OnChangeSelected);
    }
}

void ChooseSavingPopup::Appear() {
    TextsManager& texts = Game::Texts();
    if (auto* t = title_.Peek()) t->SetText(texts.Get("ChooseSavingPopup_Title"));
    if (auto* t = desc_.Peek()) t->SetText(texts.Get("ChooseSavingPopup_Desc"));
    if (auto* b = btn_ok_.Peek()) b->SetText(texts.Get("ChooseSavingPopup_BtnOk"));
    for (int i = 0; i < Count && i < static_cast<int>(Data.size()); ++i) {
        if (items_[i]) items_[i]->Fill(Data[static_cast<size_t>(i)]);
    }
    // Fill has just cleared both marks, so there is nothing to confirm yet.
    if (auto* b = btn_ok_.Peek()) b->SetDisabled(true);
    Popup::Appear();
}

void ChooseSavingPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    for (auto& item : items_) {
        if (item) item->SetMouseListening(value);
    }
    if (auto* b = btn_ok_.Peek())
        system_popups::Listen(&b->OnClickListeners, value, this, &ChooseSavingPopup::OnBtnOkClick);
}

void ChooseSavingPopup::OnChangeSelected(ChooseSavingPopupItem* item) {
    // SetSelected raises no event, so clearing the other item does not come back here. Unmarking
    // the chosen item leaves none marked, and the button is disabled again.
    if (item->Selected()) {
        for (auto& other : items_) {
            if (other && other.get() != item && other->Selected()) other->SetSelected(false);
        }
    }
    if (auto* b = btn_ok_.Peek()) b->SetDisabled(!item->Selected());
}

void ChooseSavingPopup::OnBtnOkClick() {
    // A tap outside the Open stage, such as a second one once hiding has begun, is ignored.
    if (GetStage() != Stage::Open) return;
    for (int i = 0; i < Count && i < static_cast<int>(Data.size()); ++i) {
        if (items_[i] && items_[i]->Selected()) {
            // Moved out of Data before hiding, because Clear empties Data and the callback must
            // not go with it.
            Done on_choose = std::move(Data[static_cast<size_t>(i)].OnChoose);
            Hide(std::move(on_choose));
            return;
        }
    }
    engine::log::Info("No saving selected");
}

void ChooseSavingPopup::Clear() {
    Data.clear();
    Popup::Clear();
}

} // namespace peaks
