#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/level_hard.h"
#include "engine/base/ordered_map.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivButton;
class LevelTasksConstructor;
class LevelsManager;
class RaccoonAnim;
class RaccoonBubble;
class Task;
enum class CurrencyType : int32_t;

// Asks whether to give up a level whose vault is still empty: the sad raccoon, the goals left
// and the life at stake. While a running challenge would be lost, the first press of the exit
// button shows that challenge instead, and only the second leaves. It grants and spends nothing:
// it calls the opener's continue or exit action.
class LevelExitPopup : public Popup {
public:
    using Action = engine::Callback<void()>;
    static constexpr const char* PopupName = "LevelExitPopup";
    static constexpr const char* TextsFile = "level_exit_popup_texts";
    static constexpr const char* TitleText = "LevelExitPopup_Title";
    static constexpr const char* ExitDescText = "LevelExitPopup_ExitDesc";
    static constexpr const char* BtnPlayText = "LevelExitPopup_BtnPlay";
    static constexpr const char* BtnLoseText = "LevelExitPopup_BtnLose";
    static inline const glm::vec3 OffsetSquareScreen{0, -200, 0};

    LevelExitPopup();
    ~LevelExitPopup() override;

    static LevelExitPopup* Open(int32_t level_number, const std::vector<std::unique_ptr<Task>>& tasks,
                                Action on_continue, Action on_exit, peaks::LevelsManager* levels_manager);

    const std::unique_ptr<peaks::RaccoonAnim> RaccoonAnim;
    const std::unique_ptr<LevelTasksConstructor> LevelTasks;
    int32_t LevelNumber = 0;
    bool CanExit = true;
    peaks::LevelsManager* LevelsManager = nullptr;
    RaccoonBubble* Bubble() const;

    void OnContinueClick();
    void OnExitClick();

protected:
    void Load() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { OnContinueClick(); }
    void OnBackClick() override { OnContinueClick(); }
    void Disappear() override;
    void OnDisappearComplete() override;
    void Clear() override;

private:
    void BaseLoad() { Popup::Load(); }
    void OnMascotGone();
    void OnAppearClipEnd();

    Action on_continue_;
    Action on_exit_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> exit_desc_;
    engine::Ref<KivButton> btn_play_;
    engine::Ref<KivButton> btn_lose_;
    engine::Ref<RaccoonBubble> bubble_;
};

// Asks whether to give up a level that has already filled its vault, listing what leaving
// throws away: the vault's coins, the event currencies and a lottery ticket. The mini-games open
// a plain variant of it, without bubble, losses or challenges.
class LevelPreLosePopup : public Popup {
public:
    using Action = engine::Callback<void()>;
    static constexpr const char* PopupName = "LevelPreLosePopup";
    static constexpr const char* TextsFile = "level_prelose_popup_texts";
    static constexpr const char* TitleTextId = "LevelPreLosePopup_Title";
    static constexpr const char* DescriptionText = "LevelPreLosePopup_Description";
    static constexpr const char* ContinueText = "LevelPreLosePopup_Continue";
    static constexpr const char* ExitText = "LevelPreLosePopup_Exit";
    static constexpr const char* ExitInfinText = "LevelPreLosePopup_Exit_Infin";
    static inline const glm::vec3 OffsetSquareScreen{0, -200, 0};

    LevelPreLosePopup();
    ~LevelPreLosePopup() override;

    static LevelPreLosePopup* Open(int32_t coins, const engine::OrderedMap<CurrencyType, int32_t>& currencies,
                                   bool lottery_ticket_spawned, Action on_continue, Action on_exit,
                                   peaks::LevelsManager* levels_manager);
    static LevelPreLosePopup* OpenDefault(Action on_continue, Action on_exit);

    // What the losses line says: currencies, coins, then the ticket.
    static std::string FormatLosses(int32_t coins, const engine::OrderedMap<CurrencyType, int32_t>& currencies,
                                    bool lottery_ticket_spawned);

    const std::unique_ptr<peaks::RaccoonAnim> RaccoonAnim;
    int32_t CoinsCount = 0;
    engine::OrderedMap<CurrencyType, int32_t> Currencies;
    int32_t LevelNumber = 0;
    LevelHard LevelDifficulty = LevelHard::Normal;
    bool ShowBubble = false;
    bool ShowCoinsSub = false;
    bool ShowDesc = false;
    bool ShowChallengePanels = false;
    bool LotteryTicketSpawned = false;
    bool CanExit = true;
    RaccoonBubble* Bubble() const;
    KivButton* BtnExit() const;

    void OnContinueClick();
    void OnExitClick();

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { OnContinueClick(); }
    void OnBackClick() override { OnContinueClick(); }
    void Disappear() override;
    void OnDisappearComplete() override;
    void Clear() override;

private:
    void OnMascotGone();
    void OnAppearClipEnd();
    void UpdateExitCaption();
    void StopClock();
    void FitToLosses();

    Action on_continue_callback_;
    Action on_exit_callback_;
    engine::Ref<engine::Text> title_text_;
    engine::Ref<engine::Text> desc_text_;
    engine::Ref<engine::Text> coins_text_;
    engine::Ref<KivButton> btn_continue_;
    engine::Ref<KivButton> btn_exit_;
    engine::Ref<RaccoonBubble> bubble_;
    engine::Ref<engine::Image> substrate_;
    engine::Ref<engine::Image> substrate_image_;
    engine::Ref<engine::Node> coins_sub_;
    engine::Ref<engine::Node> desc_;
    bool clock_listening_ = false;
    // Without the block of losses the popup closes up round its buttons.
    bool closed_up_ = false;
};

} // namespace peaks
