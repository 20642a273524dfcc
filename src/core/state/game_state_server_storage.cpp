#include "core/state/game_state_server_storage.h"

#include <memory>
#include <utility>

#include "content/server/game_server_commands.h"
#include "content/server/game_server_connection.h"
#include "core/game.h"
#include "core/state/game_state.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"

namespace peaks {

namespace {

// Each command answers once: the reply goes to the caller's callback, a failure to its error
// callback with the server's message.
ServerErrorCallback Failure(GameStateServerStorage::OnError on_error) {
    return ServerErrorCallback::Free(
        [on_error = std::move(on_error)](const ServerError& error) mutable { on_error(error.Message); });
}

} // namespace

bool GameStateServerStorage::IsAvailableSync() const {
    // A network alone is not enough: without a game-server connection, or without its address,
    // nothing would ever answer.
    return engine::Services::Network().InternetReachable() && GameServerConnection::IsInited() &&
           GameServerConnection::IsAvailable();
}

void GameStateServerStorage::Save(const GameState& state, engine::Callback<void()> on_save_complete, OnError on_error) {
    GameServerUserSaves::Create(
        state.Id(), GameStateCrypto::Encode(state.States), state.Version,
        ServerCallback<UserSaveIdResponse>::Free(
            [done = std::move(on_save_complete)](const UserSaveIdResponse&) mutable { done(); }),
        Failure(std::move(on_error)));
}

void GameStateServerStorage::GetDeviceSaves(const std::string& device_id,
                                            engine::Callback<void(std::vector<std::string>)> on_get_info,
                                            OnError on_error) {
    GameServerDevice::GetInfo(
        device_id,
        ServerCallback<DeviceSavesListResponse>::Free(
            [done = std::move(on_get_info)](const DeviceSavesListResponse& reply) mutable { done(reply.Ids); }),
        Failure(std::move(on_error)));
}

void GameStateServerStorage::LoadState(const std::string& save_id, engine::Callback<void(std::string)> on_get_state,
                                       OnError on_error) {
    // A saving the server holds no text for, or says it does not hold at all (a device linked
    // before its first upload failed), reads as empty: nothing to merge. A failure of the network
    // says nothing of what is stored, and stays a failure.
    auto done = std::make_shared<engine::Callback<void(std::string)>>(std::move(on_get_state));
    GameServerUserSaves::GetInfo(
        save_id, ServerCallback<UserSaveInfoResponse>::Free([done](const UserSaveInfoResponse& reply) {
            (*done)(reply.StateHash.value_or(std::string()));
        }),
        ServerErrorCallback::Free([done, on_error = std::move(on_error)](const ServerError& error) mutable {
            if (error.Code == kNoSuchSave) {
                (*done)(std::string());
            } else {
                on_error(error.Message);
            }
        }));
}

void GameStateServerStorage::CreateDeviceSave(const std::string& device_id, const std::string& save_id,
                                              engine::Callback<void()> on_save_complete, OnError on_error) {
    GameServerDevice::CreateSave(
        device_id, save_id, Game::BundleVersion(),
        ServerCallback<DeviceSaveInfoResponse>::Free(
            [done = std::move(on_save_complete)](const DeviceSaveInfoResponse&) mutable { done(); }),
        Failure(std::move(on_error)));
}

void GameStateServerStorage::RemoveDeviceSave(const std::string& device_id) {
    GameServerDevice::RemoveSave(device_id, nullptr);
}

} // namespace peaks
