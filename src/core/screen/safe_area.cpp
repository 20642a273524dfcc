/*
 * Turns the window's safe area into a centred rectangle and a pair of anchors, and tells listeners
 * when they have been recomputed. The Update without arguments gathers the facts, from the
 * application or else from the camera's screen size, and passes them to the other Update. That one
 * compares them with the last ones seen and calls ApplySafeArea only on a difference, so calling
 * it every frame costs little. Apply and Contains read the stored result and are only as fresh as
 * the last Update.
 */
#include "core/screen/safe_area.h"

#include <algorithm>
#include <array>

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/system/application.h"

namespace peaks {

namespace {

// Normalised safe areas of the simulated phones: portrait, then landscape.
struct SimAreas {
    SafeArea::Rect portrait, landscape;
};
// Indexed by the numeric value of SimDevice, so the rows must keep the order of that enum; the
// empty first row stands for None.
constexpr std::array<SimAreas, 5> kSimAreas = {{
    {},
    {{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}},
    {{0, 0.03794643f, 1, 0.9129464f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}},
    {{0, 0, 1, 0.94222975f}, {0, 0, 0.94222975f, 1}},
    {{0, 0, 1, 0.94222975f}, {0.05777027f, 0, 0.94222975f, 1}},
}};

#ifdef PEAKS_DEV
constexpr bool kDevelopmentBuild = true;
#else
constexpr bool kDevelopmentBuild = false;
#endif

} // namespace

void SafeArea::Update() {
    int32_t width = 0, height = 0;
    Rect safe;
    if (auto* app = engine::Application::Current()) {
        width = app->Width();
        height = app->Height();
        const auto area = app->SafeArea();
        safe = {area.x, area.y, area.width, area.height};
    } else {
        const glm::vec2 screen = engine::Camera::ScreenSize();
        width = static_cast<int32_t>(screen.x);
        height = static_cast<int32_t>(screen.y);
        safe = {0, 0, screen.x, screen.y};
    }
    // A screen as wide as it is high counts as landscape, here and in the choice of the simulated
    // area below.
    const auto orientation = width < height ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    if (kDevelopmentBuild && Sim != SimDevice::None) {
        const auto& sim = kSimAreas[static_cast<size_t>(Sim)];
        const Rect& n = width < height ? sim.portrait : sim.landscape;
        const auto w = static_cast<float>(width), h = static_cast<float>(height);
        // The table holds fractions of the screen, so x and width scale by its width, y and height
        // by its height.
        safe = {n.x * w, n.y * h, n.width * w, n.height * h};
    }
    Update(safe, width, height, orientation);
}

void SafeArea::Update(const Rect& safe_area, int32_t width, int32_t height, ScreenOrientation orientation) {
    if (safe_area == LastSafeArea && width == LastScreenWidth && height == LastScreenHeight &&
        orientation == LastOrientation) {
        return;
    }
    // Stored before ApplySafeArea runs, so that listeners called from there already read the new
    // values.
    LastScreenWidth = width;
    LastScreenHeight = height;
    LastOrientation = orientation;
    LastSafeArea = safe_area;
    ApplySafeArea(safe_area, width, height);
}

void SafeArea::ApplySafeArea(const Rect& r, int32_t width, int32_t height) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // Takes the larger inset of the two sides. On a screen 2000 high with 80 blocked below and 110
    // above, y becomes 110 and the height 2000 - 220 = 1780.
    CenterArea.x = std::max(r.x, w - r.XMax());
    CenterArea.y = std::max(r.y, h - r.YMax());
    CenterArea.width = w - 2 * CenterArea.x;
    CenterArea.height = h - 2 * CenterArea.y;
    // A screen of no size (a window being made) leaves the anchors where they were.
    if (w > 0 && h > 0) {
        AnchorMin = {CenterArea.x / w, CenterArea.y / h};
        AnchorMax = {CenterArea.XMax() / w, CenterArea.YMax() / h};
    }
    // Runs after the anchors are set, since listeners may apply them at once.
    OnChangeListeners.Invoke();
}

void SafeArea::Apply(engine::RectTransform& rect) const {
    rect.SetAnchors(AnchorMin, AnchorMax);
}

bool SafeArea::Contains(glm::vec2 p) const {
    // Tests the symmetric area, so a touch in the strip opposite a notch is outside as well, even
    // where the device reports that strip as free.
    return p.x >= CenterArea.x && p.x < CenterArea.XMax() && p.y >= CenterArea.y && p.y < CenterArea.YMax();
}

} // namespace peaks
