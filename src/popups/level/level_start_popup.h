#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Node;
class RectTransform;
class Text;
} // namespace engine

namespace peaks {

class BtnPrestartBooster;
class DailyMission;
class KivButton;
class LevelTasksConstructor;
class LevelsManager;

// The season pass's daily mission on the start popup: a small button with the mission's icon and
// its progress; a tap explains the mission in a tooltip.
class BtnDailyMission : public engine::Object {
public:
    static constexpr const char* ImageName = "Image/IconBackground/ImageTask";
    static constexpr const char* IconBackgroundName = "Image/IconBackground";
    static constexpr const char* ProgressBarStatusName = "ProgressBarContainer/ProgressbarStatusBG/ProgressBarStatus";
    static constexpr const char* ProgressBarTextName = "ProgressBarContainer/ProgressbarText";
    static constexpr const char* TooltipPrefix = "DailyMissionsPopup_";
    static constexpr float TooltipHeightShare = 1.25f;
    static constexpr const char* MissionTitleName = "MissionTitle";

    explicit BtnDailyMission(engine::Node* transform);
    ~BtnDailyMission() override;

    void UpdateMission();
    void ShowTooltip();
    // What the mission asks, with its target filled in.
    std::string MissionText() const;

    engine::Node* Transform() const { return transform_.Peek(); }
    DailyMission* Mission = nullptr;

private:
    // The pass made its missions anew: the one shown is gone.
    void ForgetMission() { Mission = nullptr; }

    engine::Ref<engine::Node> transform_;
    engine::Ref<engine::Image> icon_;
    engine::Ref<engine::Image> icon_background_;
    engine::Ref<engine::Node> progress_bar_status_;
    engine::Ref<engine::Text> progress_bar_text_;
    float progress_bar_width_ = 0;
};

// The door to every level: its number and difficulty, its goals, the prestart boosters to take
// along, the season pass's mission and the running challenges. Play occupies a life, tells the
// card table what to deal and switches to it. In the gold-cards tournament the same popup comes
// from a second template with the tournament's own header.
class LevelStartPopup : public Popup {
public:
    static constexpr const char* PopupName = "LevelStartPopup";
    static constexpr const char* GoldCardsPopupName = "TournamentGoldCardsLevelStartPopup";
    static constexpr const char* TextsFile = "level_start_popup_texts";
    static constexpr const char* DailyMissionsTexts = "daily_missions_popup_texts";
    static constexpr const char* TitleText = "LevelStartPopup_Title";
    static constexpr const char* PrestartBoostersText = "LevelStartPopup_PrestartBoosters";
    // The caption over the goal.
    static constexpr const char* GoalTitleName = "GoalTitle";
    static constexpr const char* GoalText = "LevelStartPopup_Goal";
    static constexpr const char* BtnOkText = "LevelStartPopup_BtnOk";
    static constexpr const char* TournamentId = "TournamentGoldCards";
    static constexpr const char* FortuneWheelId = "FortuneWheel";

    static inline const glm::vec3 PositionBtnCloseStandard{375, 260, 0};
    static inline const glm::vec3 PositionBtnCloseNormal{460, 300, 0};
    static inline const glm::vec3 PositionBtnCloseRed{460, 275, 0};
    static inline const glm::vec3 PositionBtnClosePurple{460, 275, 0};

    LevelStartPopup();
    ~LevelStartPopup() override;

    static void TryOpenCurrentLevel();
    static void TryOpen(int32_t level_number, int32_t level_number_to_show, peaks::LevelsManager* levels_manager);
    static LevelStartPopup* Open(int32_t level_number, int32_t level_number_to_show,
                                 peaks::LevelsManager* levels_manager = nullptr);
    static LevelStartPopup* OpenGoldCards(int32_t level_number, int32_t level_number_to_show,
                                          const std::vector<std::string>& heads,
                                          peaks::LevelsManager* levels_manager = nullptr);

    int32_t LevelNumber = 0;
    int32_t LevelNumberToShow = 0;
    std::optional<std::vector<std::string>> Heads;
    peaks::LevelsManager* LevelsManager = nullptr;
    std::vector<BtnPrestartBooster*> BtnsPrestartBooster;
    const std::unique_ptr<LevelTasksConstructor> LevelTasks;
    std::unique_ptr<peaks::BtnDailyMission> BtnDailyMission;

    KivButton* BtnClose() const;
    KivButton* BtnOk() const;

    // Play: occupy a life, fill the card table's data and go there.
    void GotoSolitaire();

protected:
    void Load() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { Hide(); }
    void OnBackClick() override { Hide(); }
    void Disappear() override;
    void Clear() override;

private:
    void BaseLoad() { Popup::Load(); }
    static LevelStartPopup* OpenAs(const char* name, int32_t level_number, int32_t level_number_to_show,
                                   peaks::LevelsManager* levels_manager);
    void OnPlayClick();
    void OnCloseClick() { Hide(); }
    void OnHelpClick();
    void OnMissionClick();
    void OnChallengePanelClick(Done follow_up);

    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> prestart_boosters_title_;
    engine::Ref<KivButton> btn_close_;
    engine::Ref<KivButton> btn_ok_;
    engine::Ref<KivButton> btn_help_;
    engine::Ref<KivButton> btn_mission_;
};

// Explains the three prestart boosters; opened over the start and lose popups.
class PrestartBoostersHelpPopup : public Popup {
public:
    static constexpr const char* PopupName = "PrestartBoostersHelpPopup";
    static constexpr const char* TextsFile = "prestart_boosters_help_popup_texts";

    static PrestartBoostersHelpPopup* Open();

protected:
    void Appear() override;
    void CreateGameObject() override;
    void OnBlackScreenClick() override { Hide(); }
    void OnBackClick() override { Hide(); }

private:
    void OnCloseClick() { Hide(); }
};

} // namespace peaks
