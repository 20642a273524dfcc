#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "locations/location.h"
#include "locations/mini_games_manager.h"

namespace engine {
class Node;
} // namespace engine

namespace peaks {

class MiniGame;
class MiniGamePanels;

// The screen of the card mini-games: it shows the rules, runs the due game with its coin vault
// and exit button, grants what the game earned and goes back to the map. Each kind of game is
// made on its first entry and kept for the rest of the run.
class MiniGameLocation : public Location {
public:
    static constexpr const char* TemplateName = "MiniGameLocation";
    static constexpr const char* Music = "au18_music_solitaire";

    MiniGameLocation();
    ~MiniGameLocation() override;

    void LoadResources() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Start() override;
    void Stop() override;
    void OnBackKeyClick() override;

    MiniGame* FindOrCreateMiniGame();
    void AddCoinsToVault(int32_t coins);
    void OnMiniGameStart();
    void OnMiniGameFinish();
    void GoToMap();
    void Exit();
    // Pauses the game and asks whether to leave it; the exit button does the same.
    void AskToExit(bool from_button);

    engine::Node* Container() const;
    MiniGame* CurrentGame() const { return mini_game_; }
    MiniGamePanels* Panels() const { return panels_.get(); }

    // Set by the play button (or the console) before the location is entered.
    inline static MiniGameType NextMiniGameType = MiniGameType::Unknown;
    int32_t CoinsCollected = 0;
    bool MiniGameStarted = false;

private:
    void OnStartPopupClosed();
    void OnContinue();
    void OnExitChosen();

    MiniGame* mini_game_ = nullptr;
    std::map<MiniGameType, std::unique_ptr<MiniGame>> mini_games_;
    std::unique_ptr<MiniGamePanels> panels_;
    bool exit_from_button_ = false;
    bool entered_ = false;
};

} // namespace peaks
