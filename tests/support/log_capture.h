#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace test {

// Collects the log lines written while it lives, to check what a failure reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& Lines() const { return lines_; }
    // Lines at warning level or above.
    std::vector<std::string> Problems() const;
    bool Contains(const std::string& fragment) const;

private:
    std::vector<std::string> lines_;
    std::vector<engine::log::Level> levels_;
};

} // namespace test
