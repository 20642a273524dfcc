/*
 * Maps points between world, view, viewport and screen, builds the view and projection matrices,
 * and keeps the list of enabled cameras. World points go through the inverse of the node's pose
 * into view space, are divided by the half extents of the view at their depth, and are then scaled
 * into the pixel rectangle; the way back undoes these steps in reverse. The screen size and the
 * camera list are shared by all cameras, while the combined matrix is cached in each one. Drawing
 * order comes from All, by depth and then by serial.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

namespace {

glm::vec2& Screen() {
    static glm::vec2 size{1920, 1080};
    return size;
}

std::vector<Camera*>& RunningCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Serials start at 1, which leaves 0 to mark a camera that has not been numbered yet.
uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

} // namespace

float Camera::MatchingFieldOfView(float ortho_size, float distance) {
    // With size 5.4 at distance 10, atan(0.54) is about 28.37 degrees, and doubling it gives the
    // full angle of 56.74.
    return glm::degrees(2.0f * std::atan(ortho_size / distance));
}

void Camera::SetClipPlanes(float near_plane, float far_plane) {
    near_ = near_plane;
    far_ = far_plane;
}

glm::vec2 Camera::ScreenSize() {
    return Screen();
}

void Camera::SetScreenSize(glm::vec2 pixels) {
    // At least one pixel each way, so a window shrunk to nothing does not bring zero sizes into
    // the divisions.
    Screen() = glm::max(pixels, glm::vec2(1, 1));
}

float Camera::Aspect() const {
    // The shape of the viewport counts, not that of the screen: the left half of 1920x1080 gives
    // 960 / 1080, about 0.89. A viewport without height falls back to 1.
    const glm::vec2 pixels = PixelRect().w > 0 ? glm::vec2(PixelRect().z, PixelRect().w) : glm::vec2(1, 1);
    return pixels.y > 0 ? pixels.x / pixels.y : 1.0f;
}

glm::vec4 Camera::PixelRect() const {
    const glm::vec2 screen = Screen();
    return {viewport_.x * screen.x, viewport_.y * screen.y, viewport_.z * screen.x, viewport_.w * screen.y};
}

glm::mat4 Camera::CameraToWorld() const {
    // Scale never changes what a camera sees, so the view ignores it.
    const Node* node = GetNode();
    if (!node) return glm::mat4(1.0f);
    return glm::translate(glm::mat4(1.0f), node->WorldPosition()) * glm::mat4_cast(node->WorldRotation());
}

glm::vec3 Camera::Forward() const {
    return GetNode() ? glm::normalize(GetNode()->WorldRotation() * glm::vec3(0, 0, 1)) : glm::vec3(0, 0, 1);
}

glm::mat4 Camera::ViewMatrix() const {
    return glm::inverse(CameraToWorld());
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    // GL's clip depth runs from -1 to 1, whatever the rest of the maths uses.
    if (orthographic_) {
        return glm::orthoLH_NO(-ortho_size_ * aspect, ortho_size_ * aspect, -ortho_size_, ortho_size_, near_, far_);
    }
    return glm::perspectiveLH_NO(glm::radians(fov_degrees_), aspect, near_, far_);
}

const glm::mat4& Camera::ViewProjection() const {
    const uint64_t version = GetNode() ? GetNode()->TransformVersion() : 0;
    const std::array<float, 7> projection{
        orthographic_ ? 1.0f : 0.0f, ortho_size_, fov_degrees_, near_, far_, Aspect(), 0.0f};
    // Version 0 stands for having no node here, and is never served from the cache. The setters
    // need not clear anything, because the values they change are compared on each call.
    if (cache_.transform_version != version || cache_.projection != projection || version == 0) {
        cache_.transform_version = version;
        cache_.projection = projection;
        cache_.view_projection = ProjectionMatrix() * ViewMatrix();
    }
    return cache_.view_projection;
}

glm::vec3 Camera::ViewToViewport(const glm::vec3& view) const {
    // Projects a camera-space point (z forward) to viewport 0..1, keeping z as the distance.
    const float aspect = Aspect();
    // Half the width and height of what the camera shows at this depth. The default orthographic
    // camera at 16:9 has {9.6, 5.4}, so view x 4.8 becomes ndc 0.5 and viewport 0.75.
    glm::vec2 half;
    if (orthographic_) {
        half = {ortho_size_ * aspect, ortho_size_};
    } else {
        const float t = std::tan(glm::radians(fov_degrees_) * 0.5f) * view.z;
        half = {t * aspect, t};
    }
    // In perspective a point at depth 0 has no extent to divide by; it lands in the middle of the
    // viewport.
    const glm::vec2 ndc{half.x != 0 ? view.x / half.x : 0.0f, half.y != 0 ? view.y / half.y : 0.0f};
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

// The inverse of ViewToViewport: z must be the distance from the camera, since in perspective it
// sets how far from the axis the point lies.
glm::vec3 Camera::ViewportToView(const glm::vec3& viewport) const {
    const float aspect = Aspect();
    const glm::vec2 ndc{viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f};
    if (orthographic_) return {ndc.x * ortho_size_ * aspect, ndc.y * ortho_size_, viewport.z};
    const float t = std::tan(glm::radians(fov_degrees_) * 0.5f) * viewport.z;
    return {ndc.x * t * aspect, ndc.y * t, viewport.z};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    return ViewToViewport(glm::vec3(ViewMatrix() * glm::vec4(world, 1.0f)));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    return glm::vec3(CameraToWorld() * glm::vec4(ViewportToView(viewport), 1.0f));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    const glm::vec4 px = PixelRect();
    return {px.x + v.x * px.z, px.y + v.y * px.w, v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec4 px = PixelRect();
    const glm::vec3 viewport{px.z > 0 ? (screen.x - px.x) / px.z : 0.0f, px.w > 0 ? (screen.y - px.y) / px.w : 0.0f,
                             screen.z};
    return ViewportToWorldPoint(viewport);
}

Camera::Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // The ray starts on the near plane, as picking expects.
    const glm::vec3 start = ScreenToWorldPoint({screen.x, screen.y, near_});
    // A second point one unit deeper under the same pixel gives the direction: parallel to Forward
    // in orthographic, spreading out from the eye in perspective.
    const glm::vec3 further = ScreenToWorldPoint({screen.x, screen.y, near_ + 1.0f});
    return {start, glm::normalize(further - start)};
}

bool Camera::Culls(const glm::vec3* corners, size_t count) const {
    // True only when every point lies beyond one and the same side of the view.
    if (count == 0) return false;
    const glm::mat4& vp = ViewProjection();
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < count; ++i) {
        const glm::vec4 c = vp * glm::vec4(corners[i], 1.0f);
        // Comparing with w instead of dividing by it keeps the test usable for points behind a
        // perspective camera, where w is negative. One point may count for several sides.
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    // Points split between the left and the right fill neither counter, so a large object spanning
    // the view is kept.
    return std::any_of(std::begin(outside), std::end(outside), [&](int n) { return n == static_cast<int>(count); });
}

std::vector<Camera*> Camera::All() {
    // Works on a copy, so the caller can go through the result while cameras are enabled or
    // disabled.
    std::vector<Camera*> cameras = RunningCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
        return a->serial_ < b->serial_;
    });
    return cameras;
}

void Camera::OnEnable() {
    // The serial is given once and kept, so switching a camera off and on does not change its
    // place among cameras of equal depth.
    if (serial_ == 0) serial_ = NextSerial();
    RunningCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = RunningCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

} // namespace engine
