#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/services/analytics.h"

namespace test {

// Every analytics service at once, writing each call as one line ("service Call args") into one
// list, so a test sees what reached which service in which order.
class FakeAnalytics {
public:
    FakeAnalytics();
    ~FakeAnalytics();
    std::vector<std::string> Calls;
    // The calls of one service ("product", "predefined", "attribution", "social", "crash").
    std::vector<std::string> Of(const std::string& service) const;
    void Clear() { Calls.clear(); }

    static std::string Text(const engine::analytics::Value& value);
    static std::string Text(const engine::analytics::Params& params);
};

} // namespace test
