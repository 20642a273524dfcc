#pragma once

namespace engine::display_link {

// Notices when the window's display goes away under the game (the X server stops). Left alone,
// Xlib ends the process from inside whichever call met the broken connection, in the middle of
// a frame, and the exit crashes. Watched, the broken connection only marks the display lost:
// the frame loop then saves and ends the game itself. A request refused because the window no
// longer exists (another program destroyed it) marks the display lost too; any other refused
// request is logged once instead of ending the process the same way.

// Watches the display of `window` (an SDL_Window); does nothing on a display that is not X11.
void Watch(void* window);
// Whether a watched display has gone away since start.
bool Lost();

} // namespace engine::display_link
