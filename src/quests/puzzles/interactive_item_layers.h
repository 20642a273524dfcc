#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/animator.h"
#include "engine/base/ordered_map.h"
#include "quests/puzzles/interactive_item_popup.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivTween;
struct SingleItemSettings;

// Sets boolean parameters of its animator back to false when the animator leaves the state it
// sits on, so that the puzzle can set them again for the next time.
class BoolsUncheck : public engine::AnimatorStateHook {
public:
    explicit BoolsUncheck(std::vector<std::string> parameters) : parameters_(std::move(parameters)) {}
    void OnStateExit(engine::Animator& animator) override;
    const std::vector<std::string>& Parameters() const { return parameters_; }

    static std::unique_ptr<BoolsUncheck> HintUncheck();
    static std::unique_ptr<BoolsUncheck> EasterEggUncheck();
    static std::unique_ptr<BoolsUncheck> ArrowBoolUncheck();
    static std::unique_ptr<BoolsUncheck> IntItButtonFalseUncheck();

private:
    std::vector<std::string> parameters_;
};

// For every boolean parameter of the animator that names one of its states, a hook that sets the
// parameter back when that state ends: one-shot animations that the puzzle starts by name.
void AddParameterResets(engine::Animator& animator);

// What every puzzle has: its settings, the hint button and its cooldown, the close button and
// the caption that come once the puzzle is done, a short input block after each tap on a zone,
// the marks of what was found, and the skip button that completes the puzzle at once.
class InteractiveItemHints : public InteractiveItemPopup {
public:
    static constexpr const char* RewardIcon = "RewardIcon";
    static constexpr const char* TapText = "Interactive_Items_Tap_Text";

    InteractiveItemHints();
    ~InteractiveItemHints() override;

    void OnCompleteButtonClick() override;
    void SaveProgress() override;

    virtual void OnInteractiveZoneClick(engine::Node* obj);
    virtual void BlockMouse();
    virtual void UnblockMouse();
    virtual void OnHelpButtonClick();
    virtual void SetAnimations();
    virtual void AnimatorSetState(const std::string& state, const Reward* reward);
    virtual void AllowClosing();

    void OnHelpButtonClickNoPos();
    void MakeHint(const glm::vec3& world_position);
    // Marks one of the zones, each as likely, and starts the cooldown; nothing with none left.
    void HintAtRandom(engine::OrderedMap<std::string, engine::Ref<KivButton>>& zones);
    void StartHelpCooldown();
    // The hint button can be tapped (not cooling down).
    bool HintReady() const;

    float BlockDelay = 1.7f;
    const SingleItemSettings* Settings = nullptr;
    float HintButtonFill = 0.0f;
    engine::OrderedMap<std::string, std::string> ItemInfo;

    KivButton* HintButton() const { return hint_button_.Peek(); }
    KivButton* CloseButton() const { return close_button_.Peek(); }
    engine::Node* HintTransform() const { return hint_transform_.Peek(); }
    engine::Node* TapToCloseText() const;

protected:
    void Init() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void Clear() override;

    // Fills an icon's "Item" image and its sibling "text" with a reward item's picture and caption.
    static void ShowRewardIcon(engine::Image* image, const Reward* reward, size_t index);
    engine::Animator* HintAnimator() const { return hint_animator_.Peek(); }
    KivTween* HintsTween = nullptr;
    KivTween* CooldownTween = nullptr;

    // A zone's button was pressed.
    void OnZoneDown(engine::Node* obj) { OnInteractiveZoneClick(obj); }
    void ListenZones(engine::OrderedMap<std::string, engine::Ref<KivButton>>& zones, bool on);

private:
    void OnCooldownEnd();

    engine::Ref<KivButton> hint_button_;
    engine::Ref<KivButton> close_button_;
    engine::Ref<engine::Image> hint_button_image_;
    engine::Ref<engine::Node> hint_button_undercover_;
    engine::Ref<engine::Image> hint_button_area_;
    engine::Ref<engine::Text> tap_to_close_text_;
    engine::Ref<engine::Node> hint_transform_;
    engine::Ref<engine::Animator> hint_animator_;
};

// Adds the easter eggs: optional zones with a bonus. While one is still hidden the finished
// puzzle waits for the player to close it; with none left it closes by itself 3 s later.
class InteractiveItemEasterEgg : public InteractiveItemHints {
public:
    static constexpr float SelfCloseDelay = 3.0f;

    ~InteractiveItemEasterEgg() override;

    void Reborn(const std::string& name) override;
    void OnInteractiveZoneClick(engine::Node* obj) override;
    void AllowClosing() override;
    virtual void OnEasterEggsZoneClick(KivButton* button, const std::string& id);
    // The self-close is waiting.
    bool SelfClosing() const;

    engine::OrderedMap<std::string, engine::Ref<KivButton>> EasterEggsZones;
    engine::Ref<engine::Image> EasterEggImage;
    engine::Ref<engine::Text> EasterEggText;

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void SetMouseListening(bool value) override;
    void Clear() override;
    void OnHiding() override;

    KivTween* CloseTween = nullptr;

private:
    void SelfClose();
};

// Adds the reward zones that must all be found; hints point at one still hidden.
class InteractiveItemRewards : public InteractiveItemEasterEgg {
public:
    void Reborn(const std::string& name) override;
    void OnInteractiveZoneClick(engine::Node* obj) override;
    void OnHelpButtonClick() override;
    virtual void OnRewardZoneClick(KivButton* button, const std::string& id);

    engine::OrderedMap<std::string, engine::Ref<KivButton>> RewardZones;

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void SetMouseListening(bool value) override;
};

} // namespace peaks
