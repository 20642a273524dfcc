#include "core/state/game_state_server_storage.h"

#include "content/server/game_server_connection.h"
#include "core/entry/standins.h"
#include "core/game.h"
#include "core/state/game_state.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"

namespace peaks {

bool GameStateServerStorage::IsAvailableSync() const {
    // A network alone is not enough: without a game-server address nothing would ever answer.
    return engine::Services::Network().InternetReachable() && GameServerConnection::IsAvailable();
}

void GameStateServerStorage::Save(const GameState& state, engine::Callback<void()> on_save_complete, OnError on_error) {
    server_standin::CreateSave(state.Id(), GameStateCrypto::Encode(state.States), state.Version,
                               std::move(on_save_complete), std::move(on_error));
}

void GameStateServerStorage::GetDeviceSaves(const std::string& device_id,
                                            engine::Callback<void(std::vector<std::string>)> on_get_info,
                                            OnError on_error) {
    server_standin::GetDeviceSaves(device_id, std::move(on_get_info), std::move(on_error));
}

void GameStateServerStorage::LoadState(const std::string& save_id, engine::Callback<void(std::string)> on_get_state,
                                       OnError on_error) {
    server_standin::LoadSave(save_id, std::move(on_get_state), std::move(on_error));
}

void GameStateServerStorage::CreateDeviceSave(const std::string& device_id, const std::string& save_id,
                                              engine::Callback<void()> on_save_complete, OnError on_error) {
    server_standin::CreateDeviceSave(device_id, save_id, Game::BundleVersion(), std::move(on_save_complete),
                                     std::move(on_error));
}

void GameStateServerStorage::RemoveDeviceSave(const std::string& device_id) {
    server_standin::RemoveDeviceSave(device_id);
}

} // namespace peaks
