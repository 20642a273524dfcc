#pragma once

#include <optional>

namespace engine {

// Whether the internet can be reached. The game asks before it talks to its servers; the command
// line and the drive tool can force the answer ("network on|off").
class Reachability {
public:
    virtual ~Reachability() = default;
    bool InternetReachable() const { return override_ ? *override_ : SystemReports(); }
    // nullopt goes back to what the system reports.
    void SetOverride(std::optional<bool> reachable) { override_ = reachable; }
    std::optional<bool> Override() const { return override_; }

protected:
    // True when a network interface other than loopback is up and has an address.
    virtual bool SystemReports() const;

private:
    std::optional<bool> override_;
};

} // namespace engine
