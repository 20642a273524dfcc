#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {
class Scene;
}

// UNBUILT: the frame loop's calls into engine parts whose bodies are not in the build yet.
// Each function stands for one real call, named beside it; wiring one up means replacing its
// body in unbuilt.cpp by that call. Nothing else in the loop knows these are stand-ins.
namespace engine::unbuilt {

// input: the input system's feed of one window event (touch 0 from the mouse, wheel, keys, text).
void FeedInput(const SDL_Event& event);
// input: the input system's per-frame step, after the events of the frame are in.
void UpdateInput();
// render: Camera::SetScreenSize.
void SetScreenSize(int width, int height);
// net: Http::Poll.
void PollHttp();
// render: Renderer::Init.
bool InitRenderer(std::string* error);
// render: FrameCollector::Collect (builds the draw lists; no GL).
void CollectScene(Scene* scene);
// render: Renderer::Draw of the collected lists; returns the draw calls made.
size_t DrawCollected(int width, int height);
// render: WritePng.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// assets: files::DefaultDataRoot.
std::string DefaultDataRoot();
// assets: files::SetDataRoot + files::MakeDirectories.
bool UseDataRoot(const std::string& path);

// services: the configuration file of addresses and keys (never logged).
void UseConfig(const std::string& path);
// services: reachability, forced on or off (--network, the drive tool's network command).
void SetNetworkReachable(bool reachable);
// services: the clock, started at a fixed time, or at the saved game's time when that is later
// (the drive tool, so that a script gives the same game on any day).
void StartClockAt(int64_t unix_seconds);
// services: the clock, moved ahead (the drive tool's clock command).
void AdvanceClock(double seconds);
// services: the random source's seed.
void SeedRandom(uint64_t seed);

} // namespace engine::unbuilt
