#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/popups/popup.h"

namespace engine {
class Text;
}

namespace peaks {

class BtnPrestartBooster;
class KivButton;
class LevelTasksConstructor;
class LevelsManager;
class PanelsList;
class RaccoonAnim;
class RaccoonBubble;
class Task;

// Follows a lost level, whose loss and life the card table has already booked: the sad raccoon,
// the goals left undone, the lives and the prestart boosters, and Play to try again, which
// occupies a new life or, with none, offers lives. Closing it goes back to the map.
class LevelLosePopup : public Popup {
public:
    using Action = engine::Callback<void()>;
    static constexpr const char* PopupName = "LevelLosePopup";
    static constexpr const char* TextsFile = "level_replay_popup_texts";
    static constexpr const char* Sound = "m3_level_lose_popup_sound";
    static constexpr const char* BuyItemSound = "buy_item_sound";
    static constexpr const char* PanelsName = "LevelLosePopupPanels";
    static constexpr const char* TitleText = "LevelReplayPopup_Title";
    static constexpr const char* PrestartBoostersText = "LevelReplayPopup_PrestartBoosters";
    static constexpr const char* BtnOkText = "LevelReplayPopup_BtnOk";
    static inline const glm::vec3 OffsetSquareScreen{0, -200, 0};

    LevelLosePopup();
    ~LevelLosePopup() override;

    static LevelLosePopup* Open(const std::vector<std::unique_ptr<Task>>& tasks, Action on_continue, Action on_lose,
                                peaks::LevelsManager* levels_manager);

    const std::unique_ptr<peaks::RaccoonAnim> RaccoonAnim;
    const std::unique_ptr<LevelTasksConstructor> LevelTasks;
    const std::unique_ptr<PanelsList> Panels;
    std::vector<BtnPrestartBooster*> BtnsPrestartBooster;
    peaks::LevelsManager* LevelsManager = nullptr;
    RaccoonBubble* Bubble() const;

    void OnPlayClick();
    // After lives were bought from this popup's replay: the replay goes on while the popup waits.
    void ReplayIfStillOpen() {
        if (GetStage() == Stage::Open) OnPlayClick();
    }
    void OnLoseClick();

protected:
    void Load() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override {}
    void OnBackClick() override { OnLoseClick(); }
    void Disappear() override;
    void Clear() override;

private:
    void BaseLoad() { Popup::Load(); }
    void OnHelpClick();
    void OnAppearClipEnd();
    void OnMascotGone();
    void OnClock();
    void OnPopupsChange();
    void StopClock();

    Action on_continue_callback_;
    Action on_lose_callback_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> prestart_boosters_title_;
    engine::Ref<KivButton> btn_play_;
    engine::Ref<KivButton> btn_lose_;
    engine::Ref<KivButton> btn_help_;
    engine::Ref<RaccoonBubble> bubble_;
    bool clock_listening_ = false;
    bool popups_listening_ = false;
};

} // namespace peaks
