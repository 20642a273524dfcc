#pragma once

#include <cstdint>
#include <string>

// The few calls from the server code into the game's registry. The registry's managers are not
// built yet, so each body here is a stand-in; the calls themselves stay where they belong.
namespace peaks::links {

// The game clock's Now (Game::ServerTime().Now()).
int64_t Now();
// Replaces the clock for the stand-in (tests, start-up until the registry owns it); 0 goes back
// to the device clock.
void SetNow(int64_t now);

// The device's unique identifier.
std::string DeviceId();
// Whether the device reports a network.
bool InternetReachable();

} // namespace peaks::links
