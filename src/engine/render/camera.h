#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace engine {

// A point of view on the scene. Cameras draw in order of Depth, each only the layers in its
// mask, into its viewport (0..1 of the screen). Orthographic cameras show OrthographicSize world
// units from the centre to the top edge; perspective ones have a vertical field of view. Screen
// points are pixels from the lower left of the window; viewport points are 0..1. A camera looks
// along its node's +z; its node's scale is ignored.
//
// The game's cameras stand kFieldDistance in front of the field. The default field of view frames
// on that plane exactly what the default orthographic size shows, so a camera can switch between
// the two projections without the field moving.
class Camera : public Component {
public:
    enum class Clear : uint8_t { Color, DepthOnly, Nothing };

    static constexpr float kFieldDistance = 10.0f;
    static constexpr float kDefaultOrthographicSize = 5.4f; // half of 1080 pixels at 100 a unit
    // The vertical field of view under which a plane `distance` away shows ortho_size units
    // from the centre to the top edge.
    static float MatchingFieldOfView(float ortho_size, float distance);

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool ortho) { orthographic_ = ortho; }
    float OrthographicSize() const { return ortho_size_; }
    void SetOrthographicSize(float size) { ortho_size_ = size; }
    float FieldOfView() const { return fov_degrees_; }
    void SetFieldOfView(float degrees) { fov_degrees_ = degrees; }
    float NearClip() const { return near_; }
    float FarClip() const { return far_; }
    void SetClipPlanes(float near_plane, float far_plane);
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    uint32_t CullingMask() const { return culling_mask_; }
    void SetCullingMask(uint32_t mask) { culling_mask_ = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && ((culling_mask_ >> layer) & 1u); }
    Clear ClearMode() const { return clear_; }
    void SetClearMode(Clear clear) { clear_ = clear; }
    const Color& Background() const { return background_; }
    void SetBackground(const Color& color) { background_ = color; }
    const glm::vec4& ViewportRect() const { return viewport_; }
    void SetViewportRect(const glm::vec4& rect) { viewport_ = rect; }

    // The screen in pixels that every camera shares; set by the window on resize.
    static glm::vec2 ScreenSize();
    static void SetScreenSize(glm::vec2 pixels);

    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    // Cached until the camera moves or its projection changes: every sprite culls against it.
    const glm::mat4& ViewProjection() const;
    // The world direction the camera looks in.
    glm::vec3 Forward() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;  // z: distance from the camera
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const; // z: distance from the camera
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    struct Ray {
        glm::vec3 origin;
        glm::vec3 direction; // normalised
    };
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // The viewport in pixels: x, y of the lower-left corner, then width and height.
    glm::vec4 PixelRect() const;
    // Whether points (a renderable's bounds) are certainly out of view.
    bool Culls(const glm::vec3* corners, size_t count) const;

    // Running cameras in drawing order (by Depth, then creation).
    static std::vector<Camera*> All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::mat4 CameraToWorld() const;
    glm::vec3 ViewToViewport(const glm::vec3& view) const;
    glm::vec3 ViewportToView(const glm::vec3& viewport) const;

    bool orthographic_ = true;
    float ortho_size_ = kDefaultOrthographicSize;
    float fov_degrees_ = 56.738093f; // MatchingFieldOfView(kDefaultOrthographicSize, kFieldDistance)
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    uint32_t culling_mask_ = 0xFFFFFFFFu;
    Clear clear_ = Clear::Color;
    Color background_{0, 0, 0, 1};
    glm::vec4 viewport_{0, 0, 1, 1};
    uint64_t serial_ = 0;
    struct Cache {
        uint64_t transform_version = 0;
        std::array<float, 7> projection{}; // what the projection was made from
        glm::mat4 view_projection{1.0f};
    };
    mutable Cache cache_;
};

} // namespace engine
