/*
 * Copies each line the log hands to its listener, together with its level. Both vectors grow in
 * the same callback, so index i in lines_ and in levels_ speaks of the same line.
 */
#include "support/log_capture.h"

namespace test {

LogCapture::LogCapture() {
    engine::log::SetListener([this](engine::log::Level level, std::string_view line) {
        lines_.emplace_back(line);
        levels_.push_back(level);
    });
}

LogCapture::~LogCapture() {
    // The listener holds this, so it must be gone before the vectors are destroyed.
    engine::log::SetListener(nullptr);
}

std::vector<std::string> LogCapture::Problems() const {
    std::vector<std::string> problems;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (levels_[i] != engine::log::Level::Info) problems.push_back(lines_[i]);
    }
    return problems;
}

bool LogCapture::Contains(const std::string& fragment) const {
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

} // namespace test
