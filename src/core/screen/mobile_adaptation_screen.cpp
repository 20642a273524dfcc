/*
 * Converts positions and sizes between device pixels, the 1920 by 1080 reference screen, world
 * units and the interface canvas. Most sizes start from the device's width-to-height ratio divided
 * by the reference ratio, so the height stays fixed while the width stretches with the screen. In
 * the match-3 location the result is scaled down by the ratio of the two camera sizes. The
 * location is looked up on each call and nothing is kept between calls, so the same input can give
 * another result once the location changes. Before the game is built, the code uses the ordinary
 * sizes and a canvas of the reference size.
 */
#include "core/screen/mobile_adaptation_screen.h"

#include "core/game.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "locations/locations_manager.h"
#include "ui/interfaces_manager.h"

namespace peaks {

namespace {

// The interface's camera while the registry lives: conversions also serve tools without a game.
engine::Camera* InterfaceCamera() {
    return Game::Built() ? Game::Interfaces().Camera() : nullptr;
}

// A screen of no height yields the reference ratio, which keeps the division defined and leaves
// the layout unstretched.
float Aspect() {
    const glm::vec2 screen = MobileAdaptationScreen::ScreenSize();
    return screen.y > 0 ? screen.x / screen.y : MobileAdaptationScreen::kReferenceAspect;
}

} // namespace

glm::vec2 MobileAdaptationScreen::ScreenSize() {
    return engine::Camera::ScreenSize();
}

bool MobileAdaptationScreen::IsSquareScreen() {
    // The limit lies at about 1.433: 1024 by 768 gives 1.333 and counts as square, 1280 by 800
    // gives 1.6 and does not. Portrait screens count too, since their difference is negative.
    return Aspect() - kSquareAspect < kSquareMargin;
}

bool MobileAdaptationScreen::IsMatch3() {
    return Game::Built() && Game::Locations().GetCurrentLocationId() == LocationId::Match3;
}

bool MobileAdaptationScreen::IsSolitaire() {
    return Game::Built() && Game::Locations().GetCurrentLocationId() == LocationId::Solitaire;
}

float MobileAdaptationScreen::RatioAspectScreenCurrentToDefault() {
    return Aspect() / kReferenceAspect;
}

glm::vec2 MobileAdaptationScreen::GetScreenResolutionFromPixels(bool ignore_match3) {
    // The height is fixed and the width follows the ratio: a 2048 by 1536 device gives 0.75 of the
    // reference ratio, so 1440 by 1080.
    glm::vec2 result{Aspect() / kReferenceAspect * kReferenceWidth, kReferenceHeight};
    // 3.25 / 5.4 is about 0.602, so those 1440 by 1080 become about 867 by 650.
    if (IsMatch3() && !ignore_match3) result = {result.x * kMatch3Ratio, kMatch3Height};
    return result;
}

glm::vec2 MobileAdaptationScreen::GetScreenResolutionFromUnits() {
    return GetScreenResolutionFromPixels(false) / DefaultPixelsPerUnit;
}

glm::vec2 MobileAdaptationScreen::GetOffset() {
    if (!IsMatch3()) return {0, 0};
    return ScreenSize() - GetScreenResolutionFromPixels(false);
}

glm::vec2 MobileAdaptationScreen::GetOriginalOffset() {
    if (!IsMatch3()) return {0, 0};
    return glm::vec2(kReferenceWidth, kReferenceHeight) - glm::vec2(kMatch3Width, kMatch3Height);
}

glm::vec3 MobileAdaptationScreen::MousePosition() {
    const glm::vec2 screen = ScreenSize();
    const glm::vec2 pointer = engine::Input::PointerPosition();
    // With no screen size there is nothing to scale by, so the pointer is passed on in its own
    // pixels.
    if (screen.x <= 0 || screen.y <= 0) return {pointer, 0};
    return {pointer.x / screen.x * kReferenceWidth, pointer.y / screen.y * kReferenceHeight, 0};
}

// No camera position enters here, so the point must be relative to the centre of the view: the
// world origin lands at 960, 540.
glm::vec3 MobileAdaptationScreen::WorldToScreenPoint(const glm::vec3& p) {
    const glm::vec2 s = GetScreenResolutionFromUnits();
    return {(p.x + s.x / 2) / s.x * kReferenceWidth, (p.y + s.y / 2) / s.y * kReferenceHeight, p.z};
}

glm::vec2 MobileAdaptationScreen::PixelsToUnits(const glm::vec2& size) {
    // Solitaire measures against the fixed 19.2 by 10.8 units, so its sizes do not change with the
    // device's ratio. Elsewhere 100 pixels of width on a 2400 by 1080 screen become 100 / 1920 *
    // 24 = 1.25 units.
    const glm::vec2 s = IsSolitaire() ? GetOriginalScreenResolutionFromUnits() : GetScreenResolutionFromUnits();
    return {size.x / kReferenceWidth * s.x, size.y / kReferenceHeight * s.y};
}

// Takes canvas pixels counted from a corner. Whichever branches are chosen, 960, 540 maps to the
// world origin, because each axis subtracts half of its own span.
glm::vec2 MobileAdaptationScreen::ConvertCanvasPixelToWorldPosMatch3(float x, float y) {
    const glm::vec2 screen = ScreenSize();
    const float a = Aspect() / kReferenceAspect;
    const float units_high = kReferenceHeight / DefaultPixelsPerUnit;
    const float half_wide = kReferenceWidth / DefaultPixelsPerUnit / 2;
    const float b = screen.y == kReferenceHeight ? units_high : units_high / a;
    const float wx = screen.x >= kReferenceWidth
                         ? x / kReferenceWidth * (kReferenceWidth / DefaultPixelsPerUnit) * a - half_wide * a
                         : x / DefaultPixelsPerUnit - half_wide;
    return {wx, y / kReferenceHeight * b - b / 2};
}

glm::vec3 MobileAdaptationScreen::AdaptivePositionFromMatch3ToOriginal(const glm::vec3& p) {
    if (!IsMatch3()) return p;
    // The match-3 canvas sits centred in the reference, with half of this offset on each side,
    // about 382 by 215 pixels. Its corner at 382, 215 therefore moves to 0, 0, while the centre at
    // 960, 540 stays put.
    const glm::vec2 offset = glm::vec2(kReferenceWidth, kReferenceHeight) - glm::vec2(kMatch3Width, kMatch3Height);
    return {(p.x - offset.x / 2) / kMatch3Width * kReferenceWidth,
            (p.y - offset.y / 2) / kMatch3Height * kReferenceHeight, p.z};
}

glm::vec3 GameCoords::ViewportPointToCanvas(const glm::vec3& v) {
    const engine::Canvas* canvas = Game::Built() ? Game::Interfaces().Canvas() : nullptr;
    const glm::vec2 size =
        canvas ? canvas->Size()
               : glm::vec2(MobileAdaptationScreen::kReferenceWidth, MobileAdaptationScreen::kReferenceHeight);
    // Moves the origin from the corner to the centre: on the reference canvas 0.5, 0.5 gives 0, 0
    // and 1, 1 gives 960, 540.
    return {v.x * size.x - size.x / 2, v.y * size.y - size.y / 2, v.z};
}

glm::vec3 GameCoords::ScreenToCanvas(const glm::vec3& screen) {
    glm::vec3 viewport = screen;
    if (auto* camera = InterfaceCamera()) {
        const glm::vec4 rect = camera->PixelRect();
        viewport = {(screen.x - rect.x) / rect.z, (screen.y - rect.y) / rect.w, screen.z};
    }
    return ViewportPointToCanvas(viewport);
}

glm::vec3 GameCoords::WorldToCanvas(const glm::vec3& world) {
    glm::vec3 viewport = world;
    if (auto* camera = InterfaceCamera()) viewport = camera->WorldToViewportPoint(world);
    // ViewportPointToCanvas hands z through unchanged, so a depth left in it would end up in the
    // canvas position.
    viewport.z = 0;
    return ViewportPointToCanvas(viewport);
}

glm::vec2 GameCoords::PixelsToCameraPosition(float x, float y) {
    // Shifts the origin from the centre to a corner; the negative divisor turns y downward. So
    // -960, -540 gives 0, 0, and 960, 540 gives 19.2, -10.8.
    return {(x + MobileAdaptationScreen::kReferenceWidth / 2) / MobileAdaptationScreen::DefaultPixelsPerUnit,
            (y + MobileAdaptationScreen::kReferenceHeight / 2) / -MobileAdaptationScreen::DefaultPixelsPerUnit};
}

} // namespace peaks
