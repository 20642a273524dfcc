#pragma once

#include <string>

// UNBUILT: the calls of the application and the game's entry points into parts whose bodies
// are not in the build yet. Each function stands for one real call, named beside it; wiring
// one up means replacing its uses by that call.
namespace engine::unbuilt {

// assets: files::DefaultDataRoot.
std::string DefaultDataRoot();
// assets: files::SetDataRoot + files::MakeDirectories.
bool UseDataRoot(const std::string& path);
// services: the configuration file of addresses and keys (never logged), for whatever reads it.
void UseConfig(const std::string& path);

} // namespace engine::unbuilt
