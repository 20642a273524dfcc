#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class GameState;
class InteractiveObject;
class KivButton;

enum class ChooseSavingType : int32_t { Local = 0, Server = 1 };

struct ChooseSavingData {
    ChooseSavingType Type = ChooseSavingType::Local;
    const GameState* State = nullptr;
    engine::Callback<void()> OnChoose;
    std::optional<std::string> DebugMessage;
};

// One saving in the choice: its level, coins and date, and the mark of being chosen.
class ChooseSavingPopupItem : public engine::Object {
public:
    static constexpr float NoTimeTitleDy = 15.0f;

    explicit ChooseSavingPopupItem(engine::Node* object);
    ~ChooseSavingPopupItem() override;
    void Fill(const ChooseSavingData& data);
    void SetSelected(bool value);
    void SetMouseListening(bool on);
    // A tap on the item: flips its selection.
    void OnClick();
    bool Selected() const { return selected_; }
    engine::Text* Time() const { return time_.Peek(); }
    engine::Text* DescLevel() const { return desc_level_.Peek(); }
    engine::Text* DescCoins() const { return desc_coins_.Peek(); }

    engine::Event<ChooseSavingPopupItem*> OnChangeSelectedByClickListeners;

private:
    engine::Ref<engine::Node> object_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> desc_level_;
    engine::Ref<engine::Text> desc_coins_;
    engine::Ref<engine::Text> time_;
    engine::Ref<engine::Image> selected_mark_;
    engine::Ref<InteractiveObject> interactive_;
    float title_y_ = 0;
    bool selected_ = false;
    bool listening_ = false;
};

// At start-up, when the device's saving and the cloud's differ and no rule settles it, the
// player picks one. It cannot be dismissed: only confirming a choice closes it.
class ChooseSavingPopup : public Popup {
public:
    static constexpr const char* PopupName = "ChooseSavingPopup";
    static constexpr const char* TextsFile = "choose_saving_popup_texts";
    static constexpr int Count = 2;

    ChooseSavingPopup();
    ~ChooseSavingPopup() override;

    // The saver passes the local saving first.
    static ChooseSavingPopup* Open(ChooseSavingData data1, ChooseSavingData data2);

    void OnBtnOkClick();
    ChooseSavingPopupItem* Item(int i) const { return items_[i].get(); }
    KivButton* BtnOk() const { return btn_ok_.Peek(); }

    std::vector<ChooseSavingData> Data;

protected:
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override {}
    void OnBackClick() override {}
    void Clear() override;

private:
    void OnChangeSelected(ChooseSavingPopupItem* item);
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> desc_;
    engine::Ref<KivButton> btn_ok_;
    std::array<std::unique_ptr<ChooseSavingPopupItem>, Count> items_;
};

} // namespace peaks
