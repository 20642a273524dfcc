/*
 * Takes a screen from resource loading to scene object to input, and back again. Load starts a
 * loader whose completion sets LoadedForShowing and tells the listeners; AddToScene spends that
 * flag, makes or reactivates the scene object and starts the music; Start and Stop add and remove
 * the back-key listener. ResourcesLoader is non-null only while a load is held, and the scene
 * object can be null, so callers test GameObject() first.
 */
#include "locations/location.h"

#include "content/resources/replacer.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/audio/music_manager.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "locations/distributor.h"
#include "locations/locations_manager.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tutorials_manager.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/popups_manager.h"

namespace peaks {

Location::Location(LocationId id, std::string prefab_name, std::string music_name)
    : id_(id), prefab_name_(std::move(prefab_name)), music_name_(std::move(music_name)) {}

Location::~Location() {
    Location::StopLoading();
    // The listener list belongs to the game, so it is touched only while the game is built.
    if (Game::Built()) Game::Keys().OnBackListeners.RemoveAll(this);
}

engine::Node* Location::GameObject() const {
    return game_object_.Peek();
}

void Location::SetGameObject(engine::Node* node) {
    game_object_ = node;
}

engine::Node* Location::Root() const {
    return manager_ ? manager_->Root() : nullptr;
}

void Location::Load() {
    LoadResources();
}

void Location::LoadResources() {
    // At most one loader is held: an earlier one is killed before its pointer is overwritten.
    StopLoading();
    ResourcesLoader = ResLoader::Create();
    ResourcesLoader->Add(GetIdsToLoad());
    ResourcesLoader->Load({this, &Location::OnResourcesLoaded}, nullptr);
}

void Location::OnResourcesLoaded() {
    StopLoading();
    // Must come before Invoke: the manager's listener runs AddToScene, which clears the flag. Set
    // afterwards, it would stay true and the next entry would skip loading.
    LoadedForShowing = true;
    OnLoadCompleteListeners.Invoke();
}

std::vector<std::string> Location::GetIdsToLoad() const {
    return {prefab_name_};
}

void Location::StopLoading() {
    if (!ResourcesLoader) return;
    ResLoader* loader = ResourcesLoader;
    // Cleared before Kill, so a nested StopLoading returns at once.
    ResourcesLoader = nullptr;
    loader->Kill();
}

float Location::GetLoadingProgress() const {
    // Zero also after a finished load, because the loader is gone by then; LoadedForShowing tells
    // the two apart.
    return ResourcesLoader ? ResourcesLoader->GetProgress() : 0.0f;
}

void Location::AddToScene() {
    LoadedForShowing = false;
    if (!GameObject()) {
        CreateGameObject();
    } else {
        GameObject()->SetActive(true);
    }
    // Every location paints the whole screen, so the camera clears to its background.
    if (engine::Camera* camera = Game::Interfaces().Camera()) camera->SetClearMode(engine::Camera::Clear::Color);
    PlayMusic();
}

void Location::CreateGameObject() {
    engine::Node* root = Root();
    if (!root) {
        engine::log::Error("Location {} has no root to be made under", LocationName(id_));
        return;
    }
    engine::Node* node = Res::Prefabs().Instantiate(prefab_name_, root);
    if (!node) return; // the resources manager has said why
    node->SetName(std::string(LocationName(id_)));
    game_object_ = node;
    Replacer::ReplaceSprites(node);
}

void Location::DestroyGameObject() {
    if (engine::Node* node = GameObject()) node->Destroy();
    // With the reference empty, the next AddToScene makes the object anew.
    game_object_.Reset();
}

void Location::Start() {
    ++EnterCounts;
    SetKeysListening(true);
    OnStartListeners.Invoke();
}

void Location::Stop() {
    SetKeysListening(false);
}

void Location::RemoveFromScene() {
    if (engine::Node* node = GameObject()) node->SetActive(false);
}

void Location::PlayMusic() {
    if (!music_name_.empty()) Game::Music().Play(music_name_);
}

void Location::SetKeysListening(bool enabled) {
    auto& back = Game::Keys().OnBackListeners;
    if (enabled) {
        back.Add(this, &Location::OnBackKey);
    } else {
        back.Remove(this, &Location::OnBackKey);
    }
}

void Location::OnBackKey() {
    // The back key reaches the kind's OnBackKeyClick only when no popup, tutorial, dialogue or
    // distribution is in progress.
    if (Game::Popups().CountOpened() != 0 || Game::Tutorial().Busy() || Game::Dialogues().IsActive ||
        Game::Distributor().IsDistributing)
        return;
    OnBackKeyClick();
}

} // namespace peaks
