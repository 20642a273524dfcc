#pragma once

#include <string_view>

#include "economy/count_manager.h"

namespace peaks {

class ServerTime;

// UNBUILT: the lives; regeneration and unlimited lives come with the economy. The stored
// "recover", "occupy" and "infin" pass through the saved game unchanged.
class LivesManager : public CountManager {
public:
    void ReadSettings(std::string_view) {}
    void StartUpdating(ServerTime&) {}
    engine::json::object GetStates() const {
        auto states = extra_;
        states["count"] = Count();
        return states;
    }
    void ReadStates(const engine::json::object* states) {
        CountManager::ReadStates(states);
        extra_ = states ? *states : engine::json::object{};
        engine::json::EraseKeepingOrder(extra_, "count");
    }

private:
    engine::json::object extra_;
};

} // namespace peaks
