#pragma once

#include <cstddef>
#include <cstdint>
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
// render: FrameCollector::Collect + Renderer::Draw; returns the draw calls made.
size_t DrawScene(Scene* scene, int width, int height);
// render: WritePng.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// assets: files::DefaultDataRoot.
std::string DefaultDataRoot();
// assets: files::SetDataRoot + files::MakeDirectories.
bool UseDataRoot(const std::string& path);

} // namespace engine::unbuilt
