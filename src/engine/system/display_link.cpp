#include "engine/system/display_link.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

#include "engine/base/log.h"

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

// The game's own window, whose loss is the display's loss to the game.
std::atomic<unsigned long> watched{0};

// A request the server refused, such as a swap of a window it already dropped while shutting
// down, is not worth the game: Xlib's default prints it and exits from inside the call, which
// tears the game down in the middle of a frame. A refusal because the game's window no longer
// exists (another program destroyed it) leaves nothing to show the game in: it is noted as a
// lost display, so the game saves and stops rather than run on unseen. Any other refusal is
// logged once and the game goes on; a connection that breaks next is noted as above.
int NoteRefused(Display*, XErrorEvent* event) {
    const bool window_gone =
        (event->error_code == BadWindow || event->error_code == BadDrawable) && event->resourceid == watched.load();
    if (window_gone) {
        if (!lost.exchange(true)) log::Warn("the game's window was destroyed");
        return 0;
    }
    static std::atomic<bool> logged{false};
    if (!logged.exchange(true))
        log::Warn("the display refused a request (error {}, request {}.{})", event->error_code, event->request_code,
                  event->minor_code);
    return 0;
}
#endif

} // namespace

void Watch(void* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(window), &info) || info.subsystem != SDL_SYSWM_X11) return;
    watched = info.info.x11.window;
    XSetErrorHandler(NoteRefused);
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
