#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "engine/system/application.h"

namespace peaks::tutorials {

class AreaPresenter;

// What a tutorial's guide and its bubble keep clear of on the screen now, in pixels from the
// lower left: what the tutorial's areas lift and their arrows, the markers of the map on screen,
// the table's open cards and its pile, the play, quests and options buttons and the counters along
// the top.
std::vector<engine::ScreenRect> KeepClearBoxes(const std::vector<std::unique_ptr<AreaPresenter>>& areas);

bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b);

// The guide's shift up (positive) or down, a whole number of steps of step_pixels, nearest to
// none, at which its bubble stands whole on the screen, the guide no further past the screen's
// edges than it stood, and both clear of every kept box; nothing when no shift of up to max_steps
// steps either way finds room.
std::optional<int> ClearShiftSteps(const engine::ScreenRect& bubble, const engine::ScreenRect& guide,
                                   const std::vector<engine::ScreenRect>& keep, glm::vec2 screen, float step_pixels,
                                   int max_steps);

} // namespace peaks::tutorials
