#include "devtools/cheats/server/game_state_transfer_cheat.h"

#include "content/server/game_server_commands.h"
#include "core/state/game_state.h"

namespace peaks {

GameStateTransferCheat::GameStateTransferCheat() = default;
GameStateTransferCheat::~GameStateTransferCheat() = default;

void GameStateTransferCheat::Load(const std::string& device_id, Complete on_complete) {
    DeviceId = device_id;
    OnComplete = std::move(on_complete);
    GameServerDevice::GetInfo(device_id, {this, &GameStateTransferCheat::OnDeviceInfo}, nullptr);
}

void GameStateTransferCheat::Clear() {
    DeviceId.clear();
    OnComplete = nullptr;
}

void GameStateTransferCheat::Fail(const char* message) {
    // A copy: the listener may start another transfer on this tool.
    Complete complete = OnComplete;
    if (complete) complete(message + DeviceId);
}

void GameStateTransferCheat::OnDeviceInfo(const DeviceSavesListResponse& reply) {
    if (reply.Ids.empty()) {
        Fail(NoSavesMessage);
        return;
    }
    GameServerUserSaves::GetInfo(reply.Ids.front(), {this, &GameStateTransferCheat::OnSaveInfo}, nullptr);
}

void GameStateTransferCheat::OnSaveInfo(const UserSaveInfoResponse& reply) {
    if (!reply.StateHash || reply.StateHash->empty()) {
        Fail(NoStateMessage);
        return;
    }
    GameState state;
    // A state that does not read is no state: the managers and the save file stay as they are.
    if (!state.Read(*reply.StateHash)) {
        Fail(NoStateMessage);
        return;
    }
    state.ApplyToGameManagers();
    state.PrepareNewSaving();
    LocalStorage.Save(state);
    Clear();
}

} // namespace peaks
