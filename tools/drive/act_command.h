#pragma once

#include <string>

namespace drive {

// "act NAME" starts the script of that name of the map on the screen; "act {...}" builds the act
// record given on the line and starts it there, so that a script or a developer plays a scene
// that the story does not reach yet. The act is kept until the next act command. False, with the
// reason, when no map is on the screen or the record cannot be built.
bool PlayAct(const std::string& text, std::string* error);

} // namespace drive
