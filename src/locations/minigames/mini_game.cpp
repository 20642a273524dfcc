/*
 * Carries the steps the five card games share: making or waking the scene object, one tween for
 * each run, a mouse lock, and the start and end events. Prepare comes before Start, because the
 * games lay out their cards in the first and deal them on the new tween in the second. FinishGame
 * only reports the end; Stop switches the game off and keeps the scene object for the next
 * Prepare. The vault helpers go through the location's panels, and the factory turns a kind into
 * its game.
 */
#include "locations/minigames/mini_game.h"

#include <stdexcept>

#include "cardgame/logic/field.h"
#include "cardgame/logic/random.h"
#include "content/resources/replacer.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/server_time.h"
#include "engine/scene/node.h"
#include "locations/mini_game_location.h"
#include "locations/minigames/mini_game_games.h"
#include "locations/minigames/mini_game_panels.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
// Above the middle of the screen, where the vault stands when there is no panel to ask.
constexpr glm::vec3 kVaultFallback{0, 5, 0};
} // namespace

MiniGame::MiniGame(MiniGameLocation* location) : location_(location) {}

MiniGame::~MiniGame() {
    // The tween holds callbacks bound to this game, so it is killed while the members they use
    // still exist.
    KillTween();
    // When the application closes, the registry and its mouse are gone before the games.
    if (Game::Built()) mouse_.Unlock();
}

void MiniGame::KillTween() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void MiniGame::Prepare() {
    if (!GameObject()) {
        CreateGameObject();
    } else {
        GameObject()->SetActive(true);
    }
}

void MiniGame::Start() {
    KillTween();
    finished_ = false;
    tween_ = KivTween::Create(KivTweenGroup::MiniGames);
}

void MiniGame::FinishGame() {
    // However the end is reached, a game pays and reports its end once.
    if (finished_) return;
    // Set before the event goes out, so a listener that calls FinishGame again returns at the
    // check above.
    finished_ = true;
    OnFinishListeners.Invoke();
}

void MiniGame::Stop() {
    // Both lists are emptied, so whoever listens has to add itself again before the next run.
    OnStartListeners.Clear();
    OnFinishListeners.Clear();
    KillTween();
    mouse_.Unlock();
    if (engine::Node* node = GameObject()) node->SetActive(false);
}

std::vector<std::string> MiniGame::GetIdsToLoad() const {
    return {TextsFile, PrefabName()};
}

void MiniGame::CreateGameObject() {
    RegisterMiniGameComponentKinds();
    engine::Node* parent = location_ ? location_->Container() : nullptr;
    // Without a container or a prefab the game keeps no scene object, and the next Prepare tries
    // again.
    if (!parent) return;
    engine::Node* node = Res::Prefabs().Instantiate(PrefabName(), parent);
    if (!node) return;
    game_object_ = node;
    Replacer::ReplaceSprites(node);
    Replacer::ReplaceImages(node);
}

void MiniGame::OnGameStart() {
    OnStartListeners.Invoke();
}

void MiniGame::PlaySound(const std::string& name) {
    if (Game::Built()) Game::Sounds().Play(name);
}

MiniGameVaultPanel* MiniGame::Vault() const {
    return location_ && location_->Panels() ? location_->Panels()->Vault : nullptr;
}

glm::vec3 MiniGame::VaultPos() const {
    MiniGameVaultPanel* vault = Vault();
    return vault ? vault->GetIconPositionForSolitaire() : kVaultFallback;
}

glm::vec3 MiniGame::VaultIconPos() const {
    MiniGameVaultPanel* vault = Vault();
    return vault ? vault->GetCurrencyIconPosition() : kVaultFallback;
}

void MiniGame::AddCoinsToVault(int coins) {
    if (location_) location_->AddCoinsToVault(coins);
}

void ReseedCardGameRandom() {
    const int64_t now = Game::Built() ? Game::ServerTime().Now() : 0;
    const auto bits = static_cast<uint64_t>(now);
    // The high half is mixed in by exclusive or: 0x100000002 gives 2 ^ 1 = 3. Before the game is
    // built the clock counts as 0, and so does the seed.
    Field::Random().Prepare(static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32)));
}

std::unique_ptr<MiniGame> MiniGameFactory::Create(MiniGameType type, MiniGameLocation* location) {
    switch (type) {
        case MiniGameType::Memory: return std::make_unique<MiniGameMemory>(location);
        case MiniGameType::Guess: return std::make_unique<MiniGameGuess>(location);
        case MiniGameType::Shuffle: return std::make_unique<MiniGameShuffle>(location);
        case MiniGameType::Streak: return std::make_unique<MiniGameStreak>(location);
        case MiniGameType::Swipe: return std::make_unique<MiniGameSwipe>(location);
        case MiniGameType::Unknown: break;
    }
    // Unknown leaves the switch to arrive here, as does a number outside the enum.
    throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)));
}

} // namespace peaks
