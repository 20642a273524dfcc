#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

#include "engine/base/event.h"

namespace engine {
class RectTransform;
}

namespace peaks {

enum class ScreenOrientation : uint8_t { AutoRotation, Portrait, Landscape };

// Development simulation of phones with notches, applied in development builds when chosen.
enum class SimDevice : uint8_t { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

// Follows the device's safe area (the screen clear of notches and bars) and turns it into a
// symmetric inset and anchors for the interface: the larger inset of each axis is used on both
// sides, so centred layouts stay centred. Panel groups apply the anchors and listen for changes;
// the mouse asks whether a touch lies inside. The interface manager holds the one instance.
class SafeArea {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        float XMax() const { return x + width; }
        float YMax() const { return y + height; }
        friend bool operator==(const Rect&, const Rect&) = default;
    };

    // Every frame, first of the game's per-frame work: reads the window's safe area and size.
    void Update();
    // The same from given facts (screen pixels from the lower left).
    void Update(const Rect& safe_area, int32_t width, int32_t height, ScreenOrientation orientation);

    void Apply(engine::RectTransform& rect) const;
    // Left and bottom edges inside, right and top edges outside.
    bool Contains(glm::vec2 screen_position) const;
    float Dx() const { return CenterArea.x; }
    float Dy() const { return CenterArea.y; }

    glm::vec2 AnchorMin{0, 0};
    glm::vec2 AnchorMax{0, 0};
    Rect CenterArea;
    Rect LastSafeArea;
    int32_t LastScreenWidth = 0;
    int32_t LastScreenHeight = 0;
    ScreenOrientation LastOrientation = ScreenOrientation::AutoRotation;
    engine::Event<> OnChangeListeners;

    inline static SimDevice Sim = SimDevice::None;

private:
    void ApplySafeArea(const Rect& r, int32_t width, int32_t height);
};

} // namespace peaks
