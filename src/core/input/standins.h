#pragma once

// UNBUILT: the registry's body, the interface manager, the tutorials, the levels, the locations
// and the rate-the-app popup are not in the game yet. The mouse, keys, sounds, music and app
// rating reach them through these stand-ins, one line each, until each lands; then the line
// becomes the registry's call (Game::Mouse(), Game::Tutorial().Active ...). Until then whoever
// builds the game, or a test, points them at what exists.

#include <cstdint>

#include "engine/base/callback.h"

namespace engine {
class Camera;
class Canvas;
} // namespace engine

namespace peaks {

class Mouse;
class MusicManager;
class SafeArea;
class SoundsManager;

namespace standin {

inline Mouse* mouse = nullptr;                     // Game::Mouse()
inline SoundsManager* sounds = nullptr;            // Game::Sounds()
inline MusicManager* music = nullptr;              // Game::Music()
inline const SafeArea* safe_area = nullptr;        // Game::Interfaces().SafeArea
inline bool tutorial_active = false;               // Game::Tutorial().Active
inline int64_t now = 0;                            // Game::ServerTime().Now
inline int32_t levels_completed = 0;               // Game::Levels().NumCompleted
inline int32_t solitaire_visits_this_session = -1; // Game::Locations().Solitaire, -1 while not created
inline int32_t current_location_id = 0;            // Game::Locations().GetCurrentLocationId()
inline engine::Camera* interface_camera = nullptr; // Game::Interfaces().Camera
inline engine::Canvas* interface_canvas = nullptr; // Game::Interfaces().Canvas
// AppRatingPopup::Open(callback); without a popup the callback runs at once.
inline void (*open_app_rating_popup)(engine::Callback<void()> callback) = nullptr;

} // namespace standin
} // namespace peaks
