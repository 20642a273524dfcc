#include "engine/system/unbuilt.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

namespace engine::unbuilt {

void FeedInput(const SDL_Event&) {} // UNBUILT: input state

void UpdateInput() {} // UNBUILT: input state

void SetScreenSize(int, int) {} // UNBUILT: Camera::SetScreenSize

void PollHttp() {} // UNBUILT: Http::Poll

bool InitRenderer(std::string*) { // UNBUILT: Renderer::Init
    return true;
}

void CollectScene(Scene*) {} // UNBUILT: FrameCollector::Collect

size_t DrawCollected(int width, int height) { // UNBUILT: Renderer::Draw
    glViewport(0, 0, width, height);
    glClearColor(0.11f, 0.32f, 0.42f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return 0;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) { // UNBUILT
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

std::string DefaultDataRoot() { // UNBUILT: files::DefaultDataRoot
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/peaks";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/peaks";
}

bool UseDataRoot(const std::string& path) { // UNBUILT: files::SetDataRoot + files::MakeDirectories
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

void UseConfig(const std::string&) {} // UNBUILT: services configuration

void SetNetworkReachable(bool) {} // UNBUILT: services reachability

void StartClockAt(int64_t) {} // UNBUILT: services clock

void AdvanceClock(double) {} // UNBUILT: services clock

void SeedRandom(uint64_t) {} // UNBUILT: services random source

} // namespace engine::unbuilt
