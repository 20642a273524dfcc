#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/recycling_list.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivButton;
class Reward;
class TournamentGoldCardsAdventure;
struct GoldCardsLeaderboardResult;
struct RewardSettings;

// One row of the leaderboard: place, avatar, name, score and the reward of the place.
class GoldCardLeaderboardItem : public engine::CellView {
public:
    static constexpr const char* PlayerTemplate = "TournamentGoldCardsPlayerPanelGreen";
    static constexpr const char* BotTemplate = "TournamentGoldCardsPlayerPanel";
    static inline const std::array<const char*, 3> MedalSprites{"gold_cards_medal_gold", "gold_cards_medal_silver",
                                                                "gold_cards_medal_bronze"};

    GoldCardLeaderboardItem();
    ~GoldCardLeaderboardItem() override;

    // Finds the row's parts; called once the row's view is made.
    void Bind();
    // The row height, measured on the bot row's template the first time it is asked.
    static glm::vec2 Size();

    void GiftTooltipShow();
    void SetScore(const GoldCardsLeaderboardResult& row, int32_t place);
    void SetRewards(const RewardSettings& rewards, int32_t place);

    std::shared_ptr<peaks::Reward> Reward;
    bool IsSingleReward = false;

private:
    engine::Ref<engine::Text> place_text_;
    engine::Ref<engine::Text> name_;
    engine::Ref<engine::Image> avatar_;
    engine::Ref<engine::Text> score_;
    engine::Ref<engine::Image> gift_;
    engine::Ref<engine::Image> single_reward_;
    engine::Ref<engine::Text> single_reward_text_;
    engine::Ref<engine::Image> medal_;
    engine::Ref<engine::Image> head_;
};

// The leaderboard's rows as the scrolling list asks for them.
class GoldCardsLeaderboardPopupScrollArea : public engine::ListDataSource, public engine::Object {
public:
    GoldCardsLeaderboardPopupScrollArea();
    ~GoldCardsLeaderboardPopupScrollArea() override;

    int NumberOfCells(engine::RecyclingList& list) override;
    float CellSize(engine::RecyclingList& list, int data_index) override;
    engine::CellView* CellAt(engine::RecyclingList& list, int data_index, int cell_index) override;

    void Init(engine::RecyclingList* list, std::vector<GoldCardsLeaderboardResult> scores, int32_t place,
              const RewardSettings* rewards);
    void Update(std::vector<GoldCardsLeaderboardResult> scores, int32_t place);
    // Opens the list with the player's row and up to three rows above it.
    void Show();
    void Refresh();

    int32_t PlayerPlace = 0;
    std::vector<GoldCardsLeaderboardResult> Scores;
    const RewardSettings* Rewards = nullptr;

private:
    void OnJumped();
    engine::Ref<engine::RecyclingList> list_;
};

// The tournament's leaderboard: every rival and the player, the reward of each place and the time
// left; once the time is up, a button takes the reward and finishes the tournament.
class TournamentGoldCardsLeaderboardPopup : public Popup {
public:
    static constexpr const char* PopupName = "TournamentGoldCardsPopup";
    static constexpr const char* TextsFile = "golden_cards_leaderboard_popup_texts";

    TournamentGoldCardsLeaderboardPopup();
    ~TournamentGoldCardsLeaderboardPopup() override;

    static TournamentGoldCardsLeaderboardPopup* Open(TournamentGoldCardsAdventure& tournament);
    static TournamentGoldCardsLeaderboardPopup* Open(TournamentGoldCardsAdventure& tournament, Done on_close);

    void UpdateTimer();
    void OnGetClick();
    void OnHelpClick();

    engine::Ref<TournamentGoldCardsAdventure> Tournament;
    Done OnCloseCallback;
    const std::unique_ptr<GoldCardsLeaderboardPopupScrollArea> Scoreboard;
    bool HasAppeared = false;

protected:
    void Load() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void Disappear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override;
    void OnBackClick() override { OnBlackScreenClick(); }
    void Clear() override;

private:
    void OnLoadError();
    static void ShowInfographic(engine::Ref<TournamentGoldCardsAdventure> tournament, Done on_close);

    engine::Ref<KivButton> btn_close_;
    engine::Ref<KivButton> btn_help_;
    engine::Ref<KivButton> btn_get_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Node> timer_container_;
    engine::Ref<engine::Text> timer_text_;
};

} // namespace peaks
