/*
 * Sends test commands to a game server and logs what comes back. The request methods that talk to
 * GameServerDevice and GameServerUserSaves first call CheckConnection, then pass one of this
 * component's On... methods as the reply callback. Those callbacks rebuild the parsed reply as
 * JSON, using the response class's own key constants, and hand it to LogReply. GameStateLoad and
 * GameStateSave go through Game::Saver() instead, so they exercise the game's own saver.
 */
#include "devtools/cheats/server/server_connection_tests.h"

#include "content/server/game_server_commands.h"
#include "content/server/game_server_connection.h"
#include "content/server/json_connection.h"
#include "core/game.h"
#include "core/state/game_state_saver.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace peaks {

namespace {

void LogReply(const char* label, const engine::json::object& reply) {
    engine::log::Info("{}", label);
    engine::log::Info("{}", engine::json::Write(reply));
}

// Writes null for an absent value instead of leaving the key out, so the log tells a missing field
// (null) from an empty string ("").
void Put(engine::json::object& out, const char* key, const std::optional<std::string>& text) {
    if (text) {
        out[key] = *text;
    } else {
        out[key] = nullptr;
    }
}

} // namespace

// An existing connection is kept as it is: once one is initialised, by the game or by an earlier
// call here, later edits to ServerUrl or UrlParams do not reach it.
void ServerConnectionTests::CheckConnection() {
    if (GameServerConnection::IsInited()) return;
    ServerConnectionConfig config;
    config.ServerUrl = ServerUrl;
    config.UrlParams = UrlParams;
    GameServerConnection::Init(config);
}

void ServerConnectionTests::DeviceGet() {
    CheckConnection();
    GameServerDevice::GetInfo(DeviceId, {this, &ServerConnectionTests::OnDeviceGet}, nullptr);
}

void ServerConnectionTests::DeviceSave() {
    CheckConnection();
    GameServerDevice::CreateSave(DeviceId, SaveId, BuildVer, {this, &ServerConnectionTests::OnDeviceSave}, nullptr);
}

void ServerConnectionTests::UserSavesGet() {
    CheckConnection();
    GameServerUserSaves::GetInfo(SaveId, {this, &ServerConnectionTests::OnUserSavesGet}, nullptr);
}

void ServerConnectionTests::UserSavesCreate() {
    CheckConnection();
    GameServerUserSaves::Create(SaveId, "1", SaveVer, {this, &ServerConnectionTests::OnUserSavesCreate}, nullptr);
}

// The saver reports back a single flag, so this reply is logged as a line of text and not through
// LogReply.
void ServerConnectionTests::GameStateLoad() {
    CheckConnection();
    Game::Saver().Load({this, &ServerConnectionTests::OnGameStateLoad});
}

void ServerConnectionTests::GameStateSave() {
    Game::Saver().Save();
}

void ServerConnectionTests::AppConfigInit() {}

// A device without saves still logs the key, with an empty array.
void ServerConnectionTests::OnDeviceGet(const DeviceSavesListResponse& reply) {
    engine::json::object out;
    engine::json::array ids;
    for (const std::string& id : reply.Ids) ids.emplace_back(id);
    out[DeviceSavesListResponse::IdsKey] = std::move(ids);
    LogReply("GameServerDevice::GetInfo", out);
}

void ServerConnectionTests::OnDeviceSave(const DeviceSaveInfoResponse& reply) {
    engine::json::object out;
    Put(out, DeviceSaveInfoResponse::DeviceIdKey, reply.DeviceId);
    Put(out, DeviceSaveInfoResponse::SaveIdKey, reply.SaveId);
    out[DeviceSaveInfoResponse::VerKey] = reply.Ver;
    LogReply("GameServerDevice::Create", out);
}

// The value logged under StateKey is the reply's StateHash.
void ServerConnectionTests::OnUserSavesGet(const UserSaveInfoResponse& reply) {
    engine::json::object out;
    Put(out, UserSaveInfoResponse::StateKey, reply.StateHash);
    Put(out, UserSaveInfoResponse::SaveIdKey, reply.SaveId);
    out[UserSaveInfoResponse::VerKey] = reply.Ver;
    LogReply("GameServerUserSaves::GetInfo", out);
}

void ServerConnectionTests::OnUserSavesCreate(const UserSaveIdResponse& reply) {
    engine::json::object out;
    Put(out, UserSaveIdResponse::SaveIdKey, reply.SaveId);
    out[UserSaveIdResponse::VerKey] = reply.Version;
    LogReply("GameServerUserSaves::Create", out);
}

void ServerConnectionTests::OnGameStateLoad(bool is_new_user) {
    engine::log::Info("Complete isNewUser:{}", is_new_user ? "True" : "False");
}

} // namespace peaks
