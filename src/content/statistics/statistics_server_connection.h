#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/json.h"

namespace peaks {

class KivEvent;
class SendBuffersController;

// The address of an outside endpoint.
struct GatewayConnectionConfig {
    std::string ServerUrl;
};

// The statistics gateway: JSON-RPC bodies posted to one address. Batches of events go through
// the send buffers, which keep each batch until the gateway answers it with status 200; user
// parameters go out at once and are never resent.
class StatisticsServerConnection {
public:
    using StatusListener = engine::Callback<void(int64_t)>;

    static void Init(const GatewayConnectionConfig& config);
    static void Disable() { SetAvailable(false); }
    static void SetAvailable(bool flag);
    static bool Available();
    static bool Inited();
    // Back to the state before Init (tests, the developer reset).
    static void Reset();

    // Posts a body; the listener gets the final status code (0 when no answer came).
    static void Invoke(const std::string& method, const std::string& endpoint, const engine::json::object& body,
                       StatusListener onResponse = nullptr);
    static uint64_t GetId();
    static void SendEvent(const std::string& method, engine::json::value eventParams);
    // Takes the events from the sequence and kills each after use.
    template <class Sequence>
    static void SendEventsInBatch(Sequence& events, const std::string& uid) {
        BeginBatch();
        while (auto* e = events.Next()) AddToBatch(e, uid);
        EndBatch();
    }
    static bool IsInternetReachable();
    static SendBuffersController& SendBuffers();

private:
    static void BeginBatch();
    static void AddToBatch(KivEvent* e, const std::string& uid);
    static void EndBatch();
};

} // namespace peaks
