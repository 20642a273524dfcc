#pragma once

#include <optional>
#include <string>

namespace peaks {

// The addresses of the outside services and the keys the game speaks to them with. They come
// from the one configuration file given with --config; every value is empty by default, and with
// nothing set the whole game is playable and nothing leaves the machine. The values are never
// logged: a bad file is reported by its path and the JSON path of the fault only.
struct ServiceConfig {
    // The game server's base address, without a trailing slash ("https://host").
    std::string GameServerUrl;
    // The whole address of the statistics gateway ("https://host/mobile_cards/ds/json_gateway.php").
    std::string StatisticsUrl;
    // Base address of the downloadable content, ending in "/".
    std::string ContentUrl;
    // Host name of the SNTP time server, and its port.
    std::string TimeServer;
    int TimeServerPort = 123;
    // The key with which requests and replies of both servers are signed.
    std::string ServerSecret;
    // The key of the saved game's integrity hash.
    std::string HashKey;
    // The key (16 characters) of the keyed hash that turns the device id into the statistics
    // user id. Ids already reported depend on it: never change it once set.
    std::string StatisticsUidKey;
    // Keys issued by the analytics and attribution services.
    std::string DevToDevAppId;
    std::string DevToDevSecret;
    std::string FirebaseAppId;
    std::string AppsFlyerDevKey;
    std::string FacebookAppId;

    // Reads a configuration file. nullopt, with the reason in error, when it cannot be read.
    static std::optional<ServiceConfig> Load(const std::string& path, std::string* error = nullptr);
    static std::optional<ServiceConfig> Parse(std::string_view text, std::string* error = nullptr);
    // The configuration in use; empty until Set.
    static const ServiceConfig& Current();
    static void Set(ServiceConfig config);
};

} // namespace peaks
