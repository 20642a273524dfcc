#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/server/response_models.h"
#include "engine/base/callback.h"

namespace peaks {

template <class T>
using ServerCallback = engine::Callback<void(const T&)>;
using ServerErrorCallback = engine::Callback<void(const ServerError&)>;

// The game server's commands. Each sends one signed request and sets the given callbacks on its
// reply; a command without an error callback never reports a failure. GET parameters travel in
// the query, POST parameters as form fields.
struct GameServerDevice {
    static void GetInfo(const std::string& device_id, ServerCallback<DeviceSavesListResponse> callback,
                        ServerErrorCallback on_error);
    static void CreateSave(const std::string& device_id, const std::string& save_id, const std::string& build_ver,
                           ServerCallback<DeviceSaveInfoResponse> callback, ServerErrorCallback on_error);
    static void RemoveSave(const std::string& device_id, ServerCallback<BooleanResponseModel> callback);
};

struct GameServerUserSaves {
    static void GetInfo(const std::string& save_id, ServerCallback<UserSaveInfoResponse> callback,
                        ServerErrorCallback on_error);
    static void Create(const std::string& save_id, const std::string& state_hash, int64_t ver,
                       ServerCallback<UserSaveIdResponse> callback, ServerErrorCallback on_error);
};

struct GameServerPayment {
    // The purchase record goes as its JSON text, with the clock's time of the log.
    static void Log(const boost::json::object& purchase_info, ServerCallback<BooleanResponseModel> callback = nullptr);
};

struct GameServerABCampaigns {
    // The error callback is for the campaigns' check, which must end even when the server fails.
    static void Create(const std::vector<int32_t>& campaigns, ServerCallback<ABCampaignsResponse> callback,
                       ServerErrorCallback on_error = nullptr);
};

} // namespace peaks
