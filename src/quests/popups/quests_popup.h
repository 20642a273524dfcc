#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/input/mouse_locker.h"
#include "engine/base/ordered_map.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace peaks {

class ChapterSettings;
class GemsPanel;
class KivButton;
class PanelsList;
class QuestSettings;
class QuestsChapterGiftIcon;
class QuestsPopupChapter;
class QuestsPopupItem;
class QuestsPopupScrollArea;
class ThemedLocation;
struct QuestsPopupSettings;

// Where the player spends gems on the story: the quests the map offers, each with its buy
// button, and the current chapter with its bar and gifts. Buying a quest grants and pays it,
// records it, closes the chapter it finished, offers the next quests and closes the popup so that
// the map can play the quest's scene. Once every offered quest is bought it says so, and on the
// first map it offers the way on to the next one.
class QuestsPopup : public Popup {
public:
    static constexpr const char* PopupName = "QuestsPopup";
    static constexpr const char* TextsFile = "quests_popup_texts";
    static constexpr const char* PanelsName = "QuestsPopupPanels";
    static constexpr const char* GemsPanelPrefab = "GemsPanel_TopLeft";
    static constexpr const char* QuestsTexts = "quests_texts";
    // The quests tutorial waits this long after the popup is in.
    static constexpr float TutorialDelay = 1.0f;

    QuestsPopup();
    ~QuestsPopup() override;

    static QuestsPopup* Open();

    void OnBuyItemClick(QuestsPopupItem* item);
    void OnGotoNextLocation();

    // Handles on the parts, for the tests and the drive tool.
    QuestsPopupScrollArea& Quests() const { return *quests_; }
    QuestsPopupChapter& Chapter() const { return *chapter_; }
    KivButton* BtnGotoNextLocation() const { return btn_goto_next_location_.Peek(); }
    engine::Text* CompletedAllText() const { return completed_all_text_.Peek(); }
    engine::Node* CompletedAllIcon() const { return completed_all_icon_.Peek(); }

    engine::OrderedMap<int32_t, std::unique_ptr<QuestsChapterGiftIcon>> GiftIcons;
    const std::unique_ptr<PanelsList> Panels;
    GemsPanel* Gems = nullptr;
    QuestSettings* BoughtQuest = nullptr;
    int32_t CompletedChapter = 0;
    ThemedLocation* Map = nullptr;
    bool IsLockHide = false;
    peaks::ChapterSettings* ChapterSettings = nullptr;
    QuestsPopupSettings* PopupSettings = nullptr;

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override;
    void OnBackClick() override;
    void Disappear() override;
    void OnDisappearComplete() override;

private:
    void OnCloseClick() { OnBlackScreenClick(); }
    void CloseByPlayer();
    void ShowTutorial();
    void BuyQuest();
    void PlayBuyEffect();
    void OnBuyEffectComplete();
    void StartCompleteEffect();
    void StartInteractiveItemEffect();
    void OpenInfographic();
    void PlayIntroCartoon();
    void OpenNextLocationDownload();

    std::unique_ptr<QuestsPopupScrollArea> quests_;
    std::unique_ptr<QuestsPopupChapter> chapter_;
    engine::Ref<KivButton> btn_close_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> completed_all_text_;
    engine::Ref<engine::Node> completed_all_icon_;
    engine::Ref<engine::Node> gifts_bar_;
    engine::Ref<KivButton> btn_goto_next_location_;
    engine::Ref<QuestsPopupItem> bought_item_;
    // Held from a buy button until the popup has closed and the quest's scene is started.
    MouseLocker buy_mouse_{"QuestsPopupBuy"};
    int64_t bought_time_ = 0;
    std::string next_location_group_;
    KivTween* tutorial_tween_ = nullptr;
};

} // namespace peaks
