#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/server/json_connection.h"
#include "engine/base/json.h"

namespace peaks {

class KivEvent;
class SendBuffersController;

// The statistics gateway: JSON-RPC bodies posted to one address. Batches of events go through
// the send buffers, which keep each batch until the gateway answers it with status 200; user
// parameters go out at once and are never resent.
class StatisticsServerConnection {
public:
    static void Init(const ServerConnectionConfig& config);
    static void Disable() { SetAvailable(false); }
    static void SetAvailable(bool flag);
    static bool Available();
    static bool Inited();
    // Back to the state before Init (tests, the developer reset).
    static void Reset();

    // A request through the gateway's connection; the caller sets the responder's callbacks.
    // Without an address it is accepted and never answered.
    static std::shared_ptr<RequestResponder<>> Invoke(const std::string& method, const std::string& endpoint,
                                                      engine::json::object requestParams);
    static uint64_t GetId();
    static void SendEvent(const std::string& method, engine::json::value eventParams);
    // One event on its own, unbuffered; kills the event.
    static void SendEvent(KivEvent* e, const std::string& uid);
    // Takes the events from the sequence and kills each after use.
    template <class Sequence>
    static void SendEventsInBatch(Sequence& events, const std::string& uid) {
        BeginBatch();
        while (auto* e = events.Next()) AddToBatch(e, uid);
        EndBatch();
    }
    static bool IsInternetReachable();
    // Raises when Init has not run.
    static ServerConnection& Connection();
    static SendBuffersController& SendBuffers();

private:
    static void BeginBatch();
    static void AddToBatch(KivEvent* e, const std::string& uid);
    static void EndBatch();
};

} // namespace peaks
