#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace peaks {

// The RPC methods that the statistics gateway understands.
struct KivEventsMethods {
    static constexpr const char* EventNew_save = "EventNew.save";
    static constexpr const char* EventNew_batch = "EventNew.processBatch";
    static constexpr const char* User_save = "User.saveParams";
};

// One named event for the statistics gateway with its parameters in the order they were set.
// Events are pooled: the statistics client makes thousands in a long session, and a killed event
// goes back to the pool for the next report.
class KivEvent {
public:
    static constexpr const char* DefaultRPCMethod = KivEventsMethods::EventNew_batch;
    static constexpr size_t PoolMaxCount = 100;

    // An event from the pool, or a new one. An empty method gives the batch method.
    static KivEvent* Create(std::string_view name, std::string_view rpcMethod = {});
    // Clears the event and returns it to the pool (or frees it when the pool is full). The caller
    // drops its pointer.
    void Kill();
    static size_t PoolCount();
    // Frees every pooled event (end of the process, tests).
    static void ClearPool();

    // Adds a parameter. Setting one key twice is a bug of the caller and throws.
    void Set(std::string_view key, int32_t value);
    void Set(std::string_view key, int64_t value);
    void Set(std::string_view key, float value);
    void Set(std::string_view key, std::string_view value);
    void Set(std::string_view key, const char* value) { Set(key, std::string_view(value)); }
    void Set(std::string_view key, const std::string& value) { Set(key, std::string_view(value)); }
    void SetMethod(std::string_view method) { RPCMethod = method; }

    std::string Name;
    engine::json::object Params;
    std::string RPCMethod;

private:
    KivEvent() = default;
    void Add(std::string_view key, engine::json::value value);
};

// Everything the gateway receives and every file it keeps is written with this: non-integers with
// exactly two decimals and never with an exponent.
std::string WriteGatewayJson(const engine::json::value& value);

} // namespace peaks
