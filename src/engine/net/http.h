#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace engine {

// One web request, polled by the frame loop; every callback comes on the main thread from
// Http::Poll. Addresses starting with "file://" (and plain paths) read local files the same
// way, so packaged content and downloaded content go through one path. Certificates are always
// verified.
struct HttpRequest {
    enum class Method : uint8_t { Get, Post, Put };
    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;           // raw bytes for Post/Put (a form is already encoded by the caller)
    float timeout_seconds = 30; // whole request; 0 means none
    float connect_timeout_seconds = 10;
    // A reply body longer than this ends the request as a network error, so a server that sends
    // without end cannot fill the memory.
    size_t max_body_bytes = kDefaultMaxBodyBytes;
    static constexpr size_t kDefaultMaxBodyBytes = size_t{64} << 20;
};

struct HttpResponse {
    long status = 0; // HTTP status; 200 for a file that was read
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool network_error = false; // no answer: refused, timed out, no route, file missing
    bool http_error = false;    // an answer with a status of 400 or more
    bool cancelled = false;
    std::string error; // a readable reason when either flag is set
    bool Ok() const { return !network_error && !http_error && !cancelled; }
    std::string Header(const std::string& name) const; // case-insensitive, empty when absent
};

// A running request. Dropping the handle does not cancel it; Cancel() does, and then the
// completion comes once with `cancelled` set.
class HttpHandle {
public:
    uint64_t Id() const { return id_; }
    void Cancel();
    // The part of the reply received so far, 0 to 1: 0 while its size is unknown, 1 once done.
    float Progress() const;
    bool Done() const;
    explicit HttpHandle(uint64_t id = 0) : id_(id) {}

private:
    uint64_t id_;
};

class Http {
public:
    // The response is the completion's own: it may take the body (a large file need not be
    // copied), and it is gone once the completion returns.
    using Completion = Callback<void(HttpResponse&)>;
    static HttpHandle Send(HttpRequest request, Completion on_complete);
    // Advances transfers and delivers completions; called once a frame and by tests.
    static void Poll();
    // Cancels everything (shutdown).
    static void CancelAll();
    // While cut off, requests to the network fail at the next Poll as network errors, those
    // running and those sent meanwhile; local files are read as always. For a start that must
    // go on without a server that does not answer in time.
    static void SetCutOff(bool cut_off);
    static bool CutOff();
    static size_t Running();
};

} // namespace engine
