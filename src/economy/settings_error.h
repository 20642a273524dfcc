#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace peaks {

// A fault of a settings file, named by its resource and the JSON path of the field:
// "shop_settings: $.List[3].Id: repeated id 7".
class SettingsError : public std::invalid_argument {
public:
    SettingsError(const std::string& resource, const std::string& path, const std::string& message)
        : std::invalid_argument(resource + ": " + path + ": " + message) {}
};

// Runs a step that builds something from one field (a reward, a price, a condition) and names the
// file and the field in whatever error it raises.
template <class F>
auto AtField(const std::string& resource, const std::string& path, F&& build) -> decltype(build()) {
    try {
        return std::forward<F>(build)();
    } catch (const SettingsError&) {
        throw;
    } catch (const std::exception& error) {
        throw SettingsError(resource, path, error.what());
    }
}

} // namespace peaks
