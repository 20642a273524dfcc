#pragma once

#include <string>

#include "core/state/game_state_local_storage.h"
#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

class DeviceSavesListResponse;
class UserSaveInfoResponse;

// Copies another device's cloud save into this game: asks the game server for the device's
// saves, fetches the first one's state, makes it every manager's running state and writes it to
// this device's save file. Failed requests end the chain quietly.
class GameStateTransferCheat : public engine::Object {
public:
    using Complete = engine::Callback<void(const std::string&)>;
    static constexpr const char* NoSavesMessage = "Нет игровых сохранений для устройства: ";
    static constexpr const char* NoStateMessage = "Нет состояния игрового процесса на сервере для устройства: ";

    GameStateTransferCheat();
    ~GameStateTransferCheat() override;

    // on_complete hears a message when the transfer fails for want of a save or a state.
    void Load(const std::string& device_id, Complete on_complete);
    void Clear();

    GameStateLocalStorage LocalStorage;
    std::string DeviceId;
    Complete OnComplete;

    // The two replies, in order.
    void OnDeviceInfo(const DeviceSavesListResponse& reply);
    void OnSaveInfo(const UserSaveInfoResponse& reply);

private:
    void Fail(const char* message);
};

} // namespace peaks
