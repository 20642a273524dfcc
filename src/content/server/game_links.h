#pragma once

#include <cstdint>
#include <string>

// The few calls from the server code into the game's registry and the device.
namespace peaks::links {

// The game clock's Now (Game::ServerTime().Now()).
int64_t Now();
// Fixes the time that Now answers (tests); 0 goes back to the game clock.
void SetNow(int64_t now);

// The device's unique identifier.
std::string DeviceId();
// Whether the device reports a network.
bool InternetReachable();

} // namespace peaks::links
