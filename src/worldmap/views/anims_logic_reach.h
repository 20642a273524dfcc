#pragma once

namespace peaks {

class AnimsLogic;

// Whether some fill of the tree can hold a clip that plays on its own, not only in answer to a
// tap. A tree for which this is false would make a player that skips tap entries draw forever.
bool CanGiveRegularClip(const AnimsLogic* logic);

} // namespace peaks
