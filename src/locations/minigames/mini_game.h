#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/input/mouse_locker.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "locations/mini_games_manager.h"

namespace engine {
class Node;
} // namespace engine

namespace peaks {

class KivTween;
class MiniGameLocation;
class MiniGameVaultPanel;

// One of the five card mini-games. The location makes it once, on the first entry with its kind,
// and keeps it with its scene object for the rest of the run: Prepare resets the scene for a new
// game, Start runs it, Stop switches it off. The game tells the location when play has begun and
// when it is over; its whole timeline runs on tweens of the MiniGames group, so pausing that
// group freezes it.
class MiniGame : public engine::Object {
public:
    static constexpr const char* TextsFile = "mini_games_texts";

    explicit MiniGame(MiniGameLocation* location);
    ~MiniGame() override;

    virtual std::string PrefabName() const = 0;
    virtual MiniGameType Type() const = 0;
    virtual std::string RaccoonImageName() const = 0;
    virtual std::string DescImageName() const = 0;
    virtual std::string TitleText() const = 0;
    virtual std::string DescText() const = 0;
    virtual void Prepare();
    virtual void Start();
    virtual void FinishGame();
    virtual void Stop();
    virtual std::vector<std::string> GetIdsToLoad() const;
    virtual void CreateGameObject();

    void OnGameStart();
    static void PlaySound(const std::string& name);

    engine::Node* GameObject() const { return game_object_.Peek(); }
    KivTween* Tween() const { return tween_; }
    MiniGameLocation* Location() const { return location_; }
    bool Finished() const { return finished_; }

    engine::Event<> OnStartListeners;
    engine::Event<> OnFinishListeners;

protected:
    // Where coins fly: the vault's icon seen on the cards' plane, for a card's trail, and on the
    // HUD's plane, for a trail of the games' canvas.
    glm::vec3 VaultPos() const;
    glm::vec3 VaultIconPos() const;
    MiniGameVaultPanel* Vault() const;
    void AddCoinsToVault(int coins);
    void LockMouse() { mouse_.Lock(); }
    void UnlockMouse() { mouse_.Unlock(); }
    // Kills the game's tween and forgets it; the next start makes a new one.
    void KillTween();

    KivTween* tween_ = nullptr;

private:
    engine::Ref<engine::Node> game_object_;
    MiniGameLocation* location_;
    MouseLocker mouse_{"MiniGame"};
    bool finished_ = false;
};

// The card game's shared generator restarts from the game clock, its 64 bits folded to 32.
void ReseedCardGameRandom();

// The game's own canvas draws through the interface camera, just in front of it.
void BindCanvasToInterfaceCamera(engine::Node* root);

class MiniGameFactory {
public:
    // Throws std::out_of_range naming "type" for Unknown or any other value.
    static std::unique_ptr<MiniGame> Create(MiniGameType type, MiniGameLocation* location);
};

} // namespace peaks
