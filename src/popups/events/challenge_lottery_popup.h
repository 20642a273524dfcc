#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "events/challenge_lottery.h"
#include "ui/popups/popup.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class ParticleSystem;
class Text;
} // namespace engine

namespace peaks {

class KivButton;
class KivTween;
class Reward;

// The lottery's scratch card: the player rubs the silver foil off six slots, three of which show
// the prize, or skips. Where the pointer drags, the mask particles lay dabs in the stencil and the
// cover, drawn only where the stencil is untouched, is cut away under them, while the other
// particles throw foil flakes. The prize slots then gather in the middle and the popup closes; the
// reward effect shows the prize after it. It cannot be closed any other way.
class ChallengeLotteryPopup : public Popup {
public:
    static constexpr const char* PopupName = "ChallengeLotteryPopup";
    static constexpr int kSlots = 6;
    static constexpr int kQuarters = kSlots * 4;
    // Rubbing this many quarters ends the scratching.
    static constexpr int kQuartersToClear = 22;
    static constexpr float kHandMoveDistance = 750.0f;
    static constexpr float kHandStartAlpha = 0.3f;
    static constexpr float kHandFadeDuration = 1.5f;
    static constexpr float kHandMoveDuration = 1.75f;
    static constexpr float kPrizeMoveDuration = 0.5f;
    static constexpr float kPrizeScale = 1.25f;
    static constexpr float kOtherFadeDuration = 0.25f;
    static constexpr float kGlowStartDuration = 0.5f;
    static constexpr float kCoverFadeDuration = 1.0f;
    static constexpr float kTicketScale = 0.7f;
    static constexpr float kFirstSkipDelay = 5.0f;
    static constexpr float kSkipFadeDuration = 0.5f;
    static constexpr const char* kSkipTextId = "dialogue_skip_button_label";
    static constexpr const char* kFingerMask = "lottery_finger_mask";
    static constexpr const char* kCover = "lottery_cover";
    // The cover's copy of its material draws it only where the stencil holds its "_StencilID"
    // (0: where no dab lies).
    static constexpr const char* kStencilComp = "_StencilComp";
    static constexpr float kStencilCompareEqual = 3.0f;
    // Content of our own: the card's name and rule, the coin prints laid on each card's foil, and
    // the two particle systems' settings with the flake's picture.
    static constexpr const char* TextsFile = "challenge_lottery_popup_texts";
    static constexpr const char* kTitleId = "ChallengeLotteryPopup_Title";
    static constexpr const char* kRulesId = "ChallengeLotteryPopup_Rules";
    static constexpr const char* kCoverMarks = "ChallengeLotteryCoverMarks";
    static constexpr const char* kMaskParticles = "lottery_mask_particles";
    static constexpr const char* kScratchParticles = "lottery_scratch_particles";
    static constexpr const char* kFoilFlake = "lottery_foil_flake";
    static constexpr std::array<const char*, 4> Sounds{"scrape_sound_1", "scrape_sound_2", "scrape_sound_3",
                                                       "scrape_sound_4"};
    static constexpr glm::vec2 HandStartPosition{-200.0f, -350.0f};

    ChallengeLotteryPopup();
    ~ChallengeLotteryPopup() override;

    static ChallengeLotteryPopup* Create(ChallengeLottery* lottery,
                                         const std::vector<ChallengeLotteryTicketSlot>& slots);
    void Open(const peaks::Reward* reward, engine::Callback<void()> callback);

    // The quarters rubbed so far.
    int ClearedCount() const;
    // Rubs at a position in the prize layer's space, as a pointer move there does.
    void ScratchAt(const glm::vec2& canvas_position);
    void Skip() { StopScratch(); }

    engine::Ref<ChallengeLottery> Challenge;
    std::vector<ChallengeLotteryTicketSlot> Slots;
    const peaks::Reward* Reward = nullptr;
    engine::Callback<void()> Callback;
    std::array<glm::vec4, kQuarters> SlotsRects{};
    std::array<bool, kQuarters> SlotsCleared{};
    bool IsScratchStart = false;

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void OnBlackScreenClick() override {}
    void OnBackClick() override {}
    void Disappear() override;
    void OnDisappearComplete() override;
    void Clear() override;

private:
    void Listen(bool on);
    void OnPress(glm::vec2 screen);
    void OnMove(glm::vec2 screen);
    void OnRelease(glm::vec2 screen);
    void StopScratch();
    void OnCoverFaded();
    void OnPrizeGathered();
    void MoveParticles(const glm::vec2& position);
    void SetParticles(bool on);
    void FillSlot(size_t index);
    void LayCoverMarks();
    void ResetView();
    engine::Node* SlotOf(engine::Node* layer, size_t index) const;

    engine::Ref<engine::Image> ticket_;
    engine::Ref<engine::Image> hand_;
    engine::Ref<engine::Image> cover_;
    engine::Ref<engine::Node> reward_slots_;
    engine::Ref<engine::Node> extra_slots_;
    engine::Ref<engine::ParticleSystem> particles_;
    engine::Ref<engine::ParticleSystem> mask_particles_;
    engine::Ref<KivButton> skip_button_;
    engine::Ref<engine::CanvasGroup> skip_group_;
    engine::Ref<engine::Text> skip_label_;
    std::vector<glm::vec3> slot_positions_;
    engine::MaterialPtr cover_material_;
    KivTween* fade_cover_tween_ = nullptr;
    KivTween* reward_tween_ = nullptr;
    KivTween* hand_tween_ = nullptr;
    KivTween* skip_tween_ = nullptr;
    int current_sound_ = -1;
    bool listening_ = false;
    bool hand_stopped_ = false;
    bool particles_on_ = false;
    bool stopped_ = false;
};

} // namespace peaks
