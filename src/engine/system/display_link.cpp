#include "engine/system/display_link.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

namespace engine::display_link {

namespace {

std::atomic<bool> lost{false};

#if defined(SDL_VIDEO_DRIVER_X11)
// Xlib's own handler prints two lines about the broken connection; the game says it in one.
int QuietIoError(Display*) {
    return 0;
}

// Returning, rather than exiting as Xlib's default does, leaves the connection marked broken:
// later calls on it fail quietly until the game has closed.
void NoteLost(Display*, void*) {
    lost = true;
}
#endif

} // namespace

void Watch(void* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(window), &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(QuietIoError);
    XSetIOErrorExitHandler(info.info.x11.display, NoteLost, nullptr);
#else
    (void)window;
#endif
}

bool Lost() {
    return lost;
}

} // namespace engine::display_link
