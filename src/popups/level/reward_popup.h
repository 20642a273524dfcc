#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/callback.h"
#include "ui/popups/popup.h"

namespace engine {
class Node;
class Text;
} // namespace engine

namespace peaks {

class ItemView;
class ItemsWrapper;
class LevelWinPopupTapToContinue;
class RaccoonAnim;
class TypewriterEffect;
class Reward;

// Shows what the player has just received: the reward's items in a row over turning glows, a
// title typed out letter by letter, a subtitle, the happy raccoon and a pulsing "tap to
// continue". It never grants anything: every opener has granted the reward in the same step.
// The items are laid out by the arrangement drawn for their number; a number without one gets
// a plain wrapping row.
class RewardPopup : public Popup {
public:
    using Action = engine::Callback<void()>;

    static constexpr const char* Sound = "reward_sound";
    static constexpr const char* Prefab = "RewardPopup";
    static constexpr const char* TextsFile = "reward_chapter_popup_texts";
    static constexpr const char* ItemPrefab = "RewardPopupItem";
    static constexpr const char* TitleId = "RewardChapterPopup_Title";
    static constexpr const char* TitleSaleId = "RewardChapterPopup_Title_Sale";
    static constexpr const char* SubtitleChapterId = "RewardChapterPopup_Subtitle";
    static constexpr const char* TapToContinueId = "RewardChapterPopup_TapToContinue";
    static constexpr float DisappearAnimDuration = 0.6f;
    static constexpr float SubtitleFadeDuration = 0.5f;
    static constexpr float ItemsWait = 0.2f;
    static constexpr float ItemStep = 0.1f;
    static constexpr float TitleRise = 600.0f;
    static constexpr float TitleRiseDuration = 0.4f;
    static constexpr float CloseExtra = 0.7f;
    // Room between items of the plain row that stands in for a missing arrangement.
    static constexpr float FallbackSpacing = 40.0f;
    static constexpr int FallbackColumns = 4;
    // Added to the raccoon's place on squarish screens.
    static constexpr glm::vec3 OffsetSquareScreen{0.0f, -200.0f, 0.0f};

    RewardPopup();
    ~RewardPopup() override;

    // A reward with a ready subtitle (empty for none).
    static RewardPopup* Open(const std::string& sub_title, std::shared_ptr<const Reward> reward, Action on_close);
    // A chapter's reward; -1 for none.
    static RewardPopup* Open(int32_t chapter_id, std::shared_ptr<const Reward> reward, Action on_close);
    static RewardPopup* Open(std::shared_ptr<const Reward> reward, Action on_close);
    static RewardPopup* OpenSale(std::shared_ptr<const Reward> reward, Action on_close);
    static RewardPopup* OpenCustomTitle(const std::string& title_id, const std::string& sub_title_id,
                                        std::shared_ptr<const Reward> reward, Action on_close);
    // For developers: a sample reward, shown without granting it.
    static RewardPopup* OpenCheat();

    // Openings since the count was last set to 0.
    static int& OpenCount();

    int32_t ChapterId = -1;
    std::string SubtitleString;
    std::string SubtitleId;
    std::string TitleTextId = TitleId;
    std::shared_ptr<const peaks::Reward> Reward;
    Action OnCloseCallback;

    const std::vector<std::unique_ptr<ItemView>>& ItemViews() const { return item_views_; }
    engine::Text* TitleText() const;
    engine::Text* SubtitleText() const;
    engine::Node* Raccoon() const;
    // The arrangement made for the current items.
    engine::Node* Items() const;
    RaccoonAnim* GetRaccoonAnim() const { return raccoon_.get(); }
    LevelWinPopupTapToContinue* TapToContinue() const { return tap_to_continue_.get(); }
    void PlayRaccoonIdleAnim();

protected:
    void AppearBackScreen() override { AppearFramelessBackScreen(); }
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnBlackScreenClick() override { Close(); }
    void OnBackClick() override { Close(); }
    void Disappear() override;
    void Clear() override;

private:
    static RewardPopup* OpenWith(int32_t chapter_id, std::shared_ptr<const peaks::Reward> reward, Action on_close,
                                 const std::string& title_id);
    void Close();
    void PlaceItems();
    engine::Node* MakeFallbackRow(engine::Node* container, size_t count);
    std::string SubtitleTextToShow() const;

    std::unique_ptr<RaccoonAnim> raccoon_;
    std::unique_ptr<LevelWinPopupTapToContinue> tap_to_continue_;
    std::vector<std::unique_ptr<ItemView>> item_views_;
    engine::Ref<engine::Node> raccoon_object_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> subtitle_;
    engine::Ref<engine::Node> items_container_;
    engine::Ref<engine::Node> items_;
    engine::Ref<ItemsWrapper> items_wrapper_;
    glm::vec3 title_text_start_pos_{0.0f};
    // Types the title out, apart from the popup's own tween that the appearing resets.
    std::unique_ptr<TypewriterEffect> typewriter_;
    KivTween* tween_ = nullptr;
};

} // namespace peaks
