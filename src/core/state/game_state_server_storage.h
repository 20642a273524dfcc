#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace peaks {

class GameState;

// The cloud save, one game-server command per call; replies come back on the main thread.
class GameStateServerStorage {
public:
    using OnError = engine::Callback<void(std::string)>;
    // The code of the server's answer that it holds no saving under the id asked for.
    static constexpr int32_t kNoSuchSave = 404;

    // The internet is reachable and the game has a game server to talk to.
    bool IsAvailableSync() const;
    void Save(const GameState& state, engine::Callback<void()> on_save_complete, OnError on_error);
    void GetDeviceSaves(const std::string& device_id, engine::Callback<void(std::vector<std::string>)> on_get_info,
                        OnError on_error);
    void LoadState(const std::string& save_id, engine::Callback<void(std::string)> on_get_state, OnError on_error);
    void CreateDeviceSave(const std::string& device_id, const std::string& save_id,
                          engine::Callback<void()> on_save_complete, OnError on_error);
    void RemoveDeviceSave(const std::string& device_id);
};

} // namespace peaks
