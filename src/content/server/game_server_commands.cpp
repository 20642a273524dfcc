/*
 * Builds the game server's commands, each as a set of named parameters with an HTTP method and a
 * path. They all go through Send, which starts the request and hangs the caller's callbacks on the
 * responder it gets back. The commands return nothing themselves; the typed reply or the error
 * arrives through those callbacks.
 */
#include "content/server/game_server_commands.h"

#include "content/server/game_links.h"
#include "content/server/game_server_connection.h"

namespace peaks {

namespace {

using engine::json::object;

// T is deduced from the callback, so a command's callback type decides which response model is
// requested from Invoke.
template <class T>
void Send(const char* method, const char* endpoint, object params, ServerCallback<T> callback,
          ServerErrorCallback on_error) {
    auto responder = GameServerConnection::Invoke<T>(method, endpoint, std::move(params));
    // The callbacks are set after Invoke has returned, so this relies on the reply not being
    // delivered inside that call.
    responder->OnComplete = std::move(callback);
    responder->onError = std::move(on_error);
}

} // namespace

void GameServerDevice::GetInfo(const std::string& device_id, ServerCallback<DeviceSavesListResponse> callback,
                               ServerErrorCallback on_error) {
    object params;
    // The keys are the names sent to the server; they must stay as they are even when the C++
    // parameters are renamed.
    params["deviceId"] = device_id;
    Send("GET", "/api/v1/device/get", std::move(params), std::move(callback), std::move(on_error));
}

void GameServerDevice::CreateSave(const std::string& device_id, const std::string& save_id,
                                  const std::string& build_ver, ServerCallback<DeviceSaveInfoResponse> callback,
                                  ServerErrorCallback on_error) {
    object params;
    params["deviceId"] = device_id;
    params["saveId"] = save_id;
    params["buildVer"] = build_ver;
    Send("POST", "/api/v1/device/create", std::move(params), std::move(callback), std::move(on_error));
}

void GameServerDevice::RemoveSave(const std::string& device_id, ServerCallback<BooleanResponseModel> callback) {
    object params;
    params["deviceId"] = device_id;
    Send("POST", "/api/v1/device/remove", std::move(params), std::move(callback), nullptr);
}

// Asks by save id alone; the device is not part of the parameters.
void GameServerUserSaves::GetInfo(const std::string& save_id, ServerCallback<UserSaveInfoResponse> callback,
                                  ServerErrorCallback on_error) {
    object params;
    params["saveId"] = save_id;
    Send("GET", "/api/v1/game/get", std::move(params), std::move(callback), std::move(on_error));
}

void GameServerUserSaves::Create(const std::string& save_id, const std::string& state_hash, int64_t ver,
                                 ServerCallback<UserSaveIdResponse> callback, ServerErrorCallback on_error) {
    object params;
    params["saveId"] = save_id;
    // The hash travels under the key "state", not under its parameter's name.
    params["state"] = state_hash;
    params["ver"] = ver;
    Send("POST", "/api/v1/game/save", std::move(params), std::move(callback), std::move(on_error));
}

void GameServerPayment::Log(const object& purchase_info, ServerCallback<BooleanResponseModel> callback) {
    object params;
    params["paymentInfo"] = engine::json::Write(purchase_info);
    // Read when the command is called, so a purchase logged late carries the later time.
    params["paymentTime"] = links::Now();
    Send("POST", "/api/v1/payment/log", std::move(params), std::move(callback), nullptr);
}

void GameServerABCampaigns::Create(const std::vector<int32_t>& campaigns, ServerCallback<ABCampaignsResponse> callback,
                                   ServerErrorCallback on_error) {
    // Campaigns 3, 7 and 12 become "3,7,12" in one field, with order and duplicates kept. An empty
    // list still sends the request, with an empty text.
    std::string ids;
    for (int32_t id : campaigns) {
        if (!ids.empty()) ids += ',';
        ids += std::to_string(id);
    }
    object params;
    params["campaigns"] = ids;
    Send("POST", "/api/v1/abcampaigns/create", std::move(params), std::move(callback), std::move(on_error));
}

} // namespace peaks
