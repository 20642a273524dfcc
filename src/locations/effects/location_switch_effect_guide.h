#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "locations/effects/location_switch_effect.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
} // namespace engine

namespace peaks {

class KivTween;
class ResLoader;

// The loading screen between two ordinary locations: it fades in over the interface, shows a
// bar that follows the next location's loading (quickly up to what is loaded, then creeping on
// towards nearly full so that it never looks stuck), runs the bar to full when told to
// disappear and fades out. Its screen object is made once and reused.
class LocationSwitchEffectGuide : public LocationSwitchEffect {
public:
    static constexpr const char* PrefabName = "SwitchScreenGuide";
    static constexpr float MaxSlowLoadingProgress = 0.98f;
    static constexpr float MaxSlowLoadingDuration = 120.0f;
    static constexpr float MaxFastLoadingDuration = 0.55f;
    static constexpr float FadeDuration = 0.35f;
    static constexpr float ProgressCheckPeriod = 0.5f;

    ~LocationSwitchEffectGuide() override;

    void Clear() override;
    void Appear() override;
    void Disappear() override;
    virtual std::optional<std::string> ChooseHelpSpriteId() const { return std::nullopt; }
    virtual bool HasLoadedResources() const;
    virtual std::vector<std::string> GetIdsToLoad() const { return {PrefabName}; }

    engine::Node* Screen() const { return screen_.Peek(); }
    float Progress() const { return progress_; }
    bool Disappearing() const { return disappearing_; }
    // The bar's fill, 0 while there is no bar.
    float BarFill() const;

private:
    void OnResourcesLoaded();
    void ShowScreen();
    void CreateScreen();
    void CheckProgress();
    void GotoProgress(float progress);
    void OnFillComplete();
    void FadeOut();
    void SetBarFill(float fill);
    void SetAlpha(float alpha);

    engine::Ref<engine::Node> screen_;
    engine::Ref<engine::CanvasGroup> group_;
    engine::Ref<engine::Image> help_;
    engine::Ref<engine::Image> bar_;
    KivTween* tween_ = nullptr;
    KivTween* progress_updater_ = nullptr;
    ResLoader* loader_ = nullptr;
    bool disappearing_ = false;
    bool tried_loading_ = false;
    float progress_ = 0;
};

// The guide on the way into a mini-game, with a picture that explains the game.
class LocationSwitchEffectGuideToMiniGame : public LocationSwitchEffectGuide {
public:
    static constexpr const char* HelpSpriteId = "switch_screen_guide_help_mini_game";

    std::optional<std::string> ChooseHelpSpriteId() const override { return HelpSpriteId; }
    bool HasLoadedResources() const override;
    std::vector<std::string> GetIdsToLoad() const override { return {PrefabName, HelpSpriteId}; }
};

} // namespace peaks
