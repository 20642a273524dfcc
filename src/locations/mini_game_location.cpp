/*
 * Runs a visit to a mini-game, mostly through callbacks. Start opens the rules popup, and closing
 * it prepares and starts the game; the game's start event opens the panels, and its finish event
 * closes them, grants the coins and leads through the win popup to the map. NextMiniGameType picks
 * the game, while entered_ and MiniGameStarted hold back callbacks and exit questions that come at
 * the wrong time.
 */
#include "locations/mini_game_location.h"

#include <memory>

#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "locations/locations_manager.h"
#include "locations/minigames/mini_game.h"
#include "locations/minigames/mini_game_panels.h"
#include "popups/level/level_exit_popup.h"
#include "popups/minigames/mini_game_popups.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"

namespace peaks {

namespace {
constexpr const char* kCanvasChild = "Canvas";
constexpr const char* kStatPrefix = "MiniGame_";
} // namespace

MiniGameLocation::MiniGameLocation()
    : Location(LocationId::MiniGame, TemplateName, Music), panels_(std::make_unique<MiniGamePanels>(this)) {}

MiniGameLocation::~MiniGameLocation() = default;

engine::Node* MiniGameLocation::Container() const {
    return GameObject();
}

void MiniGameLocation::LoadResources() {
    // The game must be chosen first: the base loader calls GetIdsToLoad, which adds the ids of
    // mini_game_.
    FindOrCreateMiniGame();
    Location::LoadResources();
}

std::vector<std::string> MiniGameLocation::GetIdsToLoad() const {
    std::vector<std::string> ids = Location::GetIdsToLoad();
    if (mini_game_) {
        for (auto& id : mini_game_->GetIdsToLoad()) ids.push_back(id);
    }
    for (auto& id : panels_->GetIdsToLoad()) ids.push_back(id);
    return ids;
}

void MiniGameLocation::CreateGameObject() {
    Location::CreateGameObject();
    engine::Node* node = GameObject();
    if (!node || !Game::Built()) return;
    if (engine::Node* canvas = node->Find(kCanvasChild)) {
        if (auto* component = canvas->GetComponent<engine::Canvas>()) {
            component->SetRenderMode(engine::Canvas::Mode::ScreenSpaceCamera);
            component->SetWorldCamera(Game::Interfaces().Camera());
        }
    }
}

// Looks the game up by NextMiniGameType, so a second visit with the same type gets the same object
// back. The map owns the game; mini_game_ only points into it.
MiniGame* MiniGameLocation::FindOrCreateMiniGame() {
    auto found = mini_games_.find(NextMiniGameType);
    if (found == mini_games_.end()) {
        found = mini_games_.emplace(NextMiniGameType, MiniGameFactory::Create(NextMiniGameType, this)).first;
    }
    mini_game_ = found->second.get();
    return mini_game_;
}

void MiniGameLocation::Start() {
    Location::Start();
    MiniGameStarted = false;
    CoinsCollected = 0;
    // The game is shown in perspective; Stop puts the orthographic camera back for the other
    // screens.
    if (engine::Camera* camera = Game::Interfaces().Camera()) camera->SetOrthographic(false);
    panels_->Vault->Reset();
    MiniGame* game = FindOrCreateMiniGame();
    game->OnStartListeners.Add(this, &MiniGameLocation::OnMiniGameStart);
    game->OnFinishListeners.Add(this, &MiniGameLocation::OnMiniGameFinish);
    // Set before the popup opens, because its closing callback does nothing unless the location is
    // entered.
    entered_ = true;
    MiniGameStartPopup::Open(game, {this, &MiniGameLocation::OnStartPopupClosed});
}

void MiniGameLocation::OnStartPopupClosed() {
    // The player may have left while the rules were still on screen.
    if (!entered_ || !mini_game_) return;
    // Leaving through the exit question keeps this group paused, so it has to be released before
    // the next game begins.
    KivTween::UnpauseGroup(KivTweenGroup::MiniGames);
    mini_game_->Prepare();
    mini_game_->Start();
}

void MiniGameLocation::Stop() {
    Location::Stop();
    entered_ = false;
    if (engine::Camera* camera = Game::Interfaces().Camera()) {
        camera->SetOrthographic(true);
        camera->SetFieldOfView(engine::Camera::MatchingFieldOfView(engine::Camera::kDefaultOrthographicSize,
                                                                   engine::Camera::kFieldDistance));
    }
    if (mini_game_) mini_game_->Stop();
    panels_->Close();
}

void MiniGameLocation::AddCoinsToVault(int32_t coins) {
    // The reward is built from this sum, not from the vault panel: adding 5 and then 10 pays 15 at
    // the finish.
    CoinsCollected += coins;
    panels_->Vault->AddCoins(coins);
    panels_->Vault->Redraw();
}

void MiniGameLocation::OnMiniGameStart() {
    panels_->Open();
    MiniGameStarted = true;
}

void MiniGameLocation::OnMiniGameFinish() {
    panels_->Close();
    auto reward = std::make_shared<Reward>();
    reward->Merge(RewardCoins(CoinsCollected));
    // The source name joins prefix and type, for example "MiniGame_Memory".
    reward->TakeWithStatisticsTrack(kStatPrefix + MiniGameTypeName(mini_game_ ? mini_game_->Type() : NextMiniGameType));
    MiniGameWinPopup::Open(reward, {this, &MiniGameLocation::GoToMap});
}

void MiniGameLocation::GoToMap() {
    Game::Locations().Goto(Game::Player().GetLastLocation());
}

// Leaves without granting CoinsCollected. The switch to the map calls Stop on this location, which
// stops the game and closes the panels again, so both must bear a second call.
void MiniGameLocation::Exit() {
    if (mini_game_) mini_game_->Stop();
    panels_->Close();
    GoToMap();
}

void MiniGameLocation::OnBackKeyClick() {
    AskToExit(false);
}

void MiniGameLocation::AskToExit(bool from_button) {
    // There is nothing to ask while the rules are still showing or once the location has been
    // left.
    if (!MiniGameStarted || !entered_) return;
    exit_from_button_ = from_button;
    KivTween::PauseGroup(KivTweenGroup::MiniGames);
    LevelPreLosePopup::OpenDefault({this, &MiniGameLocation::OnContinue}, {this, &MiniGameLocation::OnExitChosen});
}

void MiniGameLocation::OnContinue() {
    KivTween::UnpauseGroup(KivTweenGroup::MiniGames);
}

void MiniGameLocation::OnExitChosen() {
    // Only an exit begun from the button is counted; the back key passes false.
    if (exit_from_button_ && Game::Built()) {
        Game::Statistics().TrackInterfacesEvent(kStatPrefix + MiniGameTypeName(NextMiniGameType) + "_Exit",
                                                StatEventInterfaces::Accept);
    }
    Exit();
}

} // namespace peaks
