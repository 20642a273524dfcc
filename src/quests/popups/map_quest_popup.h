#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/input/mouse_locker.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace peaks {

class BlackBottom;
class GemsPanel;
class KivButton;
class PanelsList;
class QuestMapIcon;
class QuestSettings;

// The small popup a quest's map icon opens: the quest's picture, its name and one buy button.
// It buys by the quests popup's rules, without a list or a bar to animate, and dims nothing: the
// map stays in full view, and a tap beside the popup still closes it.
class MapQuestPopup : public Popup {
public:
    static constexpr const char* PopupName = "MapQuestPopup";
    static constexpr const char* PanelsName = "QuestsPopupPanels";
    static constexpr const char* GemsPanelPrefab = "GemsPanel_TopLeft";
    static constexpr const char* ContinueText = "quest_continue";
    static constexpr const char* TextsFile = "quests_popup_texts";
    static constexpr const char* StatName = "Map_Icon_Popup";
    static constexpr float ShadeDuration = 0.2f;
    static constexpr float ShadeHideDuration = 0.1f;
    static constexpr float ShowDelay = 0.1f;

    MapQuestPopup();
    ~MapQuestPopup() override;

    static MapQuestPopup* Open(const QuestSettings& quest, QuestMapIcon* icon);

    void OnBuyItemClick();

    QuestSettings* Quest = nullptr;
    int32_t CompletedChapter = 0;
    BlackBottom* Shade = nullptr;
    QuestMapIcon* Icon = nullptr;
    GemsPanel* Gems = nullptr;
    const std::unique_ptr<PanelsList> Panels;
    KivButton* Button() const { return button_.Peek(); }
    engine::Text* Text() const { return text_.Peek(); }
    engine::Image* QuestImage() const { return quest_image_.Peek(); }
    engine::Image* QuestImageAdd() const { return quest_image_add_.Peek(); }

    void LoadAndShow() override;

protected:
    void AppearBackScreen() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void Show() override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { Hide(); }
    void OnBackClick() override { Hide(); }
    void Disappear() override;
    void Clear() override;

private:
    void ShowNow() { Popup::Show(); }
    void BuyQuest();
    void AfterBuy();
    void StartCompleteEffect();
    void StartInteractiveItemEffect();
    void OpenInfographic();

    engine::Ref<KivButton> button_;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Image> quest_image_;
    engine::Ref<engine::Image> quest_image_add_;
    glm::vec2 icon_box_{0};
    glm::vec2 icon_add_box_{0};
    // Held from the buy button until the popup has gone and the quest's scene is started.
    MouseLocker buy_mouse_{"MapQuestPopupBuy"};
    KivTween* show_tween_ = nullptr;
};

} // namespace peaks
