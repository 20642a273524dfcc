#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace peaks {

class DeviceSavesListResponse;
class DeviceSaveInfoResponse;
class UserSaveInfoResponse;
class UserSaveIdResponse;

// The controls of a test scene that try each game-server command with fixed values against the
// local test server and write the replies to the log, each as its label and then its JSON.
class ServerConnectionTests : public engine::Component {
public:
    // Plain web requests to port 1337 of this machine: where the local server listens.
    std::string ServerUrl = "http://127.0.0.1:1337/";
    engine::OrderedMap<std::string, std::string> UrlParams{{"ver", "1"}};
    std::string DeviceId = "123456";
    std::string SaveId = "11";
    int64_t SaveVer = 12;
    int PlatformId = 1;
    std::string BuildVer = "0.0.1";

    // Initialises the game-server connection with ServerUrl when the game has not.
    void CheckConnection();
    void DeviceGet();
    void DeviceSave();
    void UserSavesGet();
    void UserSavesCreate();
    void GameStateLoad();
    void GameStateSave();
    void AppConfigInit();

    void OnDeviceGet(const DeviceSavesListResponse& reply);
    void OnDeviceSave(const DeviceSaveInfoResponse& reply);
    void OnUserSavesGet(const UserSaveInfoResponse& reply);
    void OnUserSavesCreate(const UserSaveIdResponse& reply);
    void OnGameStateLoad(bool is_new_user);
};

} // namespace peaks
