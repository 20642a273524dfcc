#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace peaks {

// The game is laid out for a 1920 by 1080 reference screen at 100 pixels a world unit. These
// conversions bridge the device's screen, the reference screen and world units, and tell the
// tablet-like screens on which popups and tutorials shift or shrink their views. The match-3
// location shows a smaller camera, so its canvas is a reduced copy of the reference.
class MobileAdaptationScreen {
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;
    static constexpr float DefaultCameraSize = 5.4f;
    static constexpr float Match3CameraSize = 3.25f;

    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;
    static constexpr float kReferenceAspect = 1.7777778f;
    // Below this width-to-height ratio (plus the margin) a screen counts as square.
    static constexpr float kSquareAspect = 1.3333334f;
    static constexpr float kSquareMargin = 0.1f;
    static constexpr float kMatch3Ratio = Match3CameraSize / DefaultCameraSize;
    static constexpr float kMatch3Width = kReferenceWidth * kMatch3Ratio;
    static constexpr float kMatch3Height = kReferenceHeight * kMatch3Ratio;

    static bool IsSquareScreen();
    static bool IsMatch3();
    static bool IsSolitaire();
    static float RatioCameraSizeMatch3ToDefault() { return kMatch3Ratio; }
    static float RatioOrthographicCamera() { return kMatch3Ratio; }
    static float RatioAspectScreenCurrentToDefault();

    static glm::vec2 GetScreenResolutionFromPixels(bool ignore_match3 = false);
    static glm::vec2 GetScreenResolutionFromUnits();
    static glm::vec2 GetOriginalScreenResolutionFromPixels() { return {kReferenceWidth, kReferenceHeight}; }
    static glm::vec2 GetOriginalScreenResolutionFromUnits() {
        return {kReferenceWidth / DefaultPixelsPerUnit, kReferenceHeight / DefaultPixelsPerUnit};
    }
    static glm::vec2 GetOriginalScreenMatch3ResolutionFromPixels() { return {kMatch3Width, kMatch3Height}; }
    static glm::vec2 GetOffset();
    static glm::vec2 GetOriginalOffset();

    // The pointer on the reference screen.
    static glm::vec3 MousePosition();
    static glm::vec3 WorldToScreenPoint(const glm::vec3& position);
    static glm::vec2 PixelsToUnits(const glm::vec2& size);
    static glm::vec2 ConvertCanvasPixelToWorldPosMatch3(float x, float y);
    static glm::vec3 AdaptivePositionFromMatch3ToOriginal(const glm::vec3& position);
    static glm::vec3 ConvertCanvasPixelToWorldPos(const glm::vec3& position) { return position; }
    static glm::vec3 GetConvertMatch3Position(const glm::vec3& position) { return position; }
    static glm::vec3 GetConvertMatch3CanvasPosition(const glm::vec3& position) { return position; }
    static glm::vec3 AdaptivePosition(const glm::vec3& position) { return position; }

    // The device screen in pixels.
    static glm::vec2 ScreenSize();
};

// Positions on the interface canvas, relative to its centre, from the screen, the viewport and
// the world.
class GameCoords {
public:
    static glm::vec3 ViewportPointToCanvas(const glm::vec3& viewport);
    static glm::vec3 ScreenToCanvas(const glm::vec3& screen);
    static glm::vec3 WorldToCanvas(const glm::vec3& world);
    // A reference-screen pixel, from the centre, as a position under a camera at the top left.
    static glm::vec2 PixelsToCameraPosition(float x, float y);
};

} // namespace peaks
