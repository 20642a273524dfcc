/*
 * Reads the service settings from JSON and keeps one copy for the whole process. Load and Parse
 * only return a new struct; Current shows it once the caller has passed it to Set.
 */
#include "content/server/service_config.h"

#include <boost/describe.hpp>

#include "engine/assets/files.h"
#include "engine/base/json_reader.h"

namespace peaks {

// A field missing from this list is invisible to reflection over the struct, so a new setting has
// to be added here as well as in the header.
BOOST_DESCRIBE_STRUCT(ServiceConfig, (),
                      (GameServerUrl, StatisticsUrl, ContentUrl, TimeServer, TimeServerPort, ServerSecret, HashKey,
                       StatisticsUidKey, DevToDevAppId, DevToDevSecret, FirebaseAppId, AppsFlyerDevKey, FacebookAppId))

namespace {
// Built on first use. Set assigns into this same object, so references already taken from Current
// see the new values.
ServiceConfig& CurrentConfig() {
    static ServiceConfig config;
    return config;
}
} // namespace

std::optional<ServiceConfig> ServiceConfig::Parse(std::string_view text, std::string* error) {
    ServiceConfig config;
    engine::json::Reader reader("configuration");
    if (!engine::json::ReadText(text, config, reader)) {
        // The reader names paths and kinds, never the values, so this is safe to show.
        if (error) *error = reader.ErrorText();
        return std::nullopt;
    }
    return config;
}

std::optional<ServiceConfig> ServiceConfig::Load(const std::string& path, std::string* error) {
    auto text = engine::files::ReadText(path);
    if (!text) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    return Parse(*text, error);
}

const ServiceConfig& ServiceConfig::Current() {
    return CurrentConfig();
}

void ServiceConfig::Set(ServiceConfig config) {
    CurrentConfig() = std::move(config);
}

} // namespace peaks
