#pragma once

#include <memory>
#include <vector>

#include "devtools/cheats/console/terminal.h"
#include "engine/base/object.h"

namespace peaks {

class GameStateTransferCheat;
class ResLoader;

// The groups of console commands, in the order the console registers them. Each command reads
// its arguments first and stops without effect when one did not read.

// "coins", "gem", "life".
class WealthConsoleCommands : public ConsoleCommands {
public:
    static constexpr int kMaxLives = 5;
    std::vector<CommandRecord> Commands() override;
    void Coins(CommandArgs& args);
    void Gems(CommandArgs& args);
    void Lives(CommandArgs& args);
};

// "tutorial", "skipTutorial", "finishTutorial", "removeTutorial", "lvl", "winLevel", "loseLevel".
class Match3ConsoleCommands : public ConsoleCommands {
public:
    std::vector<CommandRecord> Commands() override;
    void Tutorial(CommandArgs& args);
    void SkipTutorial(CommandArgs& args);
    void FinishTutorial(CommandArgs& args);
    void RemoveTutorial(CommandArgs& args);
    void Level(CommandArgs& args);
    void WinLevel(CommandArgs& args);
    void LoseLevel(CommandArgs& args);
};

// "clearUser", "saveState", "getGameState".
class GameStateConsoleCommands : public ConsoleCommands {
public:
    GameStateConsoleCommands();
    ~GameStateConsoleCommands() override;
    std::vector<CommandRecord> Commands() override;
    void ClearUser(CommandArgs& args);
    void SaveState(CommandArgs& args);
    void GetGameState(CommandArgs& args);

private:
    std::vector<std::unique_ptr<GameStateTransferCheat>> transfers_;
};

// "buy".
class PaymentConsoleCommands : public ConsoleCommands {
public:
    std::vector<CommandRecord> Commands() override;
    void Buy(CommandArgs& args);
};

// "showShop", "showLevelExit", "showBuyLives", "quests", "ups", "showRewardPopup".
class PopupsConsoleCommands : public ConsoleCommands {
public:
    std::vector<CommandRecord> Commands() override;
    void ShowShop(CommandArgs& args);
    void ShowLevelExit(CommandArgs& args);
    void ShowBuyLives(CommandArgs& args);
    void Quests(CommandArgs& args);
    void Upgrades(CommandArgs& args);
    void ShowRewardPopup(CommandArgs& args);
};

// "t".
class TutorialsConsoleCommands : public ConsoleCommands {
public:
    std::vector<CommandRecord> Commands() override;
    void Show(CommandArgs& args);
};

// "d".
class DialoguesConsoleCommands : public ConsoleCommands {
public:
    std::vector<CommandRecord> Commands() override;
    void Show(CommandArgs& args);
};

// "uid".
class UidConsoleCommands : public ConsoleCommands {
public:
    std::vector<CommandRecord> Commands() override;
    void Uid(CommandArgs& args);
};

// "miniGame".
class MiniGamesCommands : public ConsoleCommands {
public:
    std::vector<CommandRecord> Commands() override;
    void MiniGame(CommandArgs& args);
};

// "seed". The level's file is loaded first, as the level-start popup loads it.
class SolitaireConsoleCommands : public ConsoleCommands, public engine::Object {
public:
    ~SolitaireConsoleCommands() override;
    std::vector<CommandRecord> Commands() override;
    void Seed(CommandArgs& args);

private:
    void OnLevelLoaded();

    ResLoader* loader_ = nullptr;
    Terminal* terminal_ = nullptr;
    int number_ = 0;
    int seed_ = 0;
};

// "l".
class LocationsConsoleCommands : public ConsoleCommands {
public:
    std::vector<CommandRecord> Commands() override;
    void Goto(CommandArgs& args);
};

} // namespace peaks
