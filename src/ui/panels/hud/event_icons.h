#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "ui/panels/hud/sidebar_panel.h"

namespace engine {
class Node;
class Text;
} // namespace engine

namespace peaks {

class Adventure;
class BattlepassAdventure;
class DailyMission;
class KivTween;
class LevelsManager;
class LevelsRoadAdventure;
class PulseEffect;
class ResLoader;
class TournamentGoldCardsAdventure;

// An adventure's icon on the left sidebar: a button with a countdown to the adventure's end. What
// a tap, the attention mark and the appear callback do is the adventure's; the sidebar wires them
// in when it files the icon.
class AdventureIcon : public SidebarIconWithTimer {
public:
    using SidebarIconWithTimer::SidebarIconWithTimer;
    ~AdventureIcon() override;

    // The kind's own template comes before the picture.
    void Load(Action on_complete) override;
    void CreateComponents() override;
    void Disappear() override;
    void UpdateTimer() override;

    // Where the adventure's loot flies.
    glm::vec3 GetWorldPosition() const;
    void PlayPulse();

    engine::Ref<peaks::Adventure> Adventure;

protected:
    // The event currencies changed: the mark may have, and so may a count the kind shows.
    virtual void OnCurrenciesChange() { UpdateAttentionIcon(); }

private:
    void OnTemplateLoaded();
    std::unique_ptr<PulseEffect> pulse_;
    ResLoader* template_loader_ = nullptr;
    Action on_loaded_;
};

class ChestsIcon : public AdventureIcon {
public:
    static constexpr const char* PrefabName = "ChestsIcon";
    ChestsIcon(std::string id, int64_t duration, Action on_appear, Action on_timer_complete);
};

// Shows the player's place; once the tournament is over it shows its results text and stays
// until the reward has been taken.
class TournamentGoldCardsIcon : public AdventureIcon {
public:
    static constexpr const char* PrefabName = "TournamentGoldCardsIcon";
    static constexpr const char* ResultsTextId = "TournamentGoldCardsIcon_Results";

    TournamentGoldCardsIcon(std::string id, int64_t duration, Action on_appear, Action on_timer_complete);
    ~TournamentGoldCardsIcon() override;

    void CreateComponents() override;
    void UpdateComponents();
    void UpdatePlace();
    void UpdateTimer() override;
    void PrepareTimerText();
    void Disappear() override;
    void CheckCanBeRemoved();
    void OnClick() override;
    bool PrepareToRemove() override;
    std::vector<std::string> GetIdsToLoad() const override;

    TournamentGoldCardsAdventure* Tournament() const;

    bool CanBeRemoved = false;
    std::string ResultsString;

private:
    engine::Ref<engine::Text> rating_;
    engine::Ref<TournamentGoldCardsAdventure> subscribed_;
};

// Shows the fortune tickets owned.
class FortuneWheelIcon : public AdventureIcon {
public:
    static constexpr const char* PrefabName = "FortuneWheelIcon";

    FortuneWheelIcon(std::string id, int64_t duration, Action on_appear, Action on_timer_complete);

    void CreateComponents() override;
    void UpdateView() override;
    void UpdateComponents() { UpdateView(); }
    std::vector<std::string> GetIdsToLoad() const override;

protected:
    void OnCurrenciesChange() override { UpdateView(); }

private:
    engine::Ref<engine::Text> tickets_;
};

// Shows the number of the road's next level.
class LevelsRoadIcon : public AdventureIcon {
public:
    static constexpr const char* PrefabName = "LevelRoadIcon";

    LevelsRoadIcon(std::string id, int64_t duration, Action on_appear, Action on_timer_complete);
    ~LevelsRoadIcon() override;

    void CreateComponents() override;
    void UpdateLevels();
    void Disappear() override;

    LevelsRoadAdventure* LevelsRoad() const;

private:
    void Unsubscribe();
    engine::Ref<engine::Text> levels_text_;
    engine::Ref<peaks::LevelsManager> subscribed_;
};

// The season pass: the unlocked look while a season runs, the locked look with the time to the
// next start after it; while running it previews the daily mission that has just progressed.
class BattlepassIcon : public AdventureIcon {
public:
    static constexpr const char* PrefabName = "BattlepassIcon";
    static constexpr const char* BattlepassDailyTaskName = "BattlepassDailyTask";
    static constexpr const char* ProgressBarStatusName =
        "BattlepassDailyTask/ProgressBarContainer/ProgressbarStatusBG/ProgressBarStatus";
    static constexpr const char* IconBackgroundName = "BattlepassDailyTask/Image/IconBackground";
    static constexpr const char* IconName = "BattlepassDailyTask/Image/IconBackground/ImageTask";
    static constexpr const char* ActiveIconName = "Image/UnlockedIcon";
    static constexpr const char* InactiveIconName = "Image/LockedIcon";
    static constexpr const char* ActiveTimerName = "Image/UnlockedIcon/TimerBg/Timer";
    static constexpr const char* InactiveTimerName = "Image/LockedIcon/Timer";
    static constexpr float PreviewStep = 0.5f;

    BattlepassIcon(std::string id, int64_t duration, Action on_appear, Action on_timer_complete);
    ~BattlepassIcon() override;

    void CreateComponents() override;
    void Appear(const glm::vec2& position) override;
    void OnAppearComplete() override;
    void Disappear() override;
    void UpdateAttentionIcon() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void UpdateTimer() override;
    std::optional<engine::ScreenRect> OverlayArea() const override;
    void UpdateActivity();
    void ShowMission();
    void OnBattlepassComplete();
    void OnCooldownComplete();

    BattlepassAdventure* Battlepass() const;

    bool IsBattlepassFinished = false;
    bool IsIconShown = true;
    std::shared_ptr<DailyMission> Mission;

private:
    void Unsubscribe();
    void CallTimerComplete();
    void OnPreviewShown();
    void SetPreviewFill(float value);
    void OnPreviewFilled();
    float preview_from_ = 0;
    float preview_to_ = 0;
    engine::Ref<engine::Node> daily_task_;
    engine::Ref<engine::Node> progress_bar_;
    engine::Ref<engine::Node> icon_background_;
    engine::Ref<engine::Node> task_icon_;
    engine::Ref<engine::Node> active_icon_;
    engine::Ref<engine::Node> inactive_icon_;
    engine::Ref<engine::Text> active_timer_;
    engine::Ref<engine::Text> inactive_timer_;
    KivTween* preview_tween_ = nullptr;
    bool subscribed_ = false;
};

// Makes the icon kind of each adventure.
class AdventureIconsFactory {
public:
    static AdventureIcon* Create(const std::string& adventure_id, const std::string& id, int64_t duration,
                                 SidebarIcon::Action on_appear, SidebarIcon::Action on_timer_complete);
};

} // namespace peaks
