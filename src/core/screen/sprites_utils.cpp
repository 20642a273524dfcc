/*
 * Scales and places sprites so that they fill a camera's view, and sets the alpha and aspect ratio
 * of sprites and images. The stretch methods for the top, the sides and the centre get the visible
 * size in world units from VisibleArea, divide it by the sprite's size and write scale and
 * position to the node. They place the node in local coordinates around 0, 0, so the result fits
 * only if its parent is centred on the camera and unscaled. Nothing follows later changes: a new
 * screen size or camera size needs another call.
 */
#include "core/screen/sprites_utils.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace peaks {

namespace {

struct View {
    float width, height;
};

// The orthographic size is half the visible height: 5.4 on a 16 by 9 screen shows about 19.2 by
// 10.8 units. A screen of no height is treated as square.
View VisibleArea(const engine::Camera& camera) {
    const glm::vec2 screen = engine::Camera::ScreenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
    return {2 * camera.OrthographicSize() * aspect, 2 * camera.OrthographicSize()};
}

// A sprite with no extent gets scale 0 and so does not show, instead of an infinite scale reaching
// the node.
float SafeDivide(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}

} // namespace

void SpritesUtils::StretchTop(engine::SpriteRenderer& renderer, const engine::Camera& camera) {
    const View view = VisibleArea(camera);
    engine::Node* node = renderer.GetNode();
    // Only the width is stretched; the strip keeps its own height.
    node->SetLocalScale({SafeDivide(view.width, renderer.Size().x), 1, 0});
    node->SetLocalPosition({0, camera.OrthographicSize(), 0});
}

void SpritesUtils::StretchLeft(engine::SpriteRenderer& renderer, const engine::Camera& camera) {
    const View view = VisibleArea(camera);
    engine::Node* node = renderer.GetNode();
    // One factor for both axes keeps the panel's proportions: the height fills the view and the
    // width follows.
    const float s = SafeDivide(view.height, renderer.Size().y);
    node->SetLocalScale({s, s, 0});
    // Keeps the node's z, so its depth among other sprites survives the move.
    node->SetLocalPosition({-view.width / 2, 0, node->LocalPosition().z});
}

void SpritesUtils::StretchRight(engine::SpriteRenderer& renderer, const engine::Camera& camera) {
    const View view = VisibleArea(camera);
    engine::Node* node = renderer.GetNode();
    const float s = SafeDivide(view.height, renderer.Size().y);
    node->SetLocalScale({s, s, 0});
    node->SetLocalPosition({view.width / 2, 0, node->LocalPosition().z});
}

void SpritesUtils::StretchCenter(engine::SpriteRenderer& renderer, const engine::Camera& camera) {
    const View view = VisibleArea(camera);
    engine::Node* node = renderer.GetNode();
    const glm::vec2 size = renderer.Size();
    // The larger factor leaves no gap on either axis. A 12 by 9 sprite in a 19.2 by 10.8 view
    // needs 1.6 and 1.2; with 1.6 it becomes 19.2 by 14.4, and the extra height is cut off.
    const float s = std::max(SafeDivide(view.width, size.x), SafeDivide(view.height, size.y));
    node->SetLocalScale({s, s, s});
    node->SetLocalPosition({0, 0, node->LocalPosition().z});
}

void SpritesUtils::StretchFullScreen(engine::SpriteRenderer& renderer, const engine::Camera& camera) {
    (void)camera;
    engine::Node* node = renderer.GetNode();
    if (node->GetComponent<engine::RectTransform>() == nullptr) return;
    const glm::vec2 screen = engine::Camera::ScreenSize();
    // The scale comes from device pixels, not from the camera's units, and leaves the sprite's own
    // size out.
    node->SetLocalScale({2 * screen.x, 2 * screen.y, 0});
    node->SetLocalPosition({0, 0, node->LocalPosition().z});
}

void SpritesUtils::SetAlpha(engine::SpriteRenderer& renderer, float alpha) {
    // Reads the whole colour first so that red, green and blue keep their values.
    auto color = renderer.GetColor();
    color.a = alpha;
    renderer.SetColor(color);
}

void ImageExtensions::SetAlpha(engine::Image& image, float alpha) {
    auto color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

void ImageExtensions::FitAspectRatio(engine::Image& image, engine::AspectFitter::Mode mode, float aspect_ratio) {
    auto* fitter = image.GetNode()->GetComponent<engine::AspectFitter>();
    if (fitter == nullptr) return;
    if (aspect_ratio == 0) {
        const auto& sprite = image.GetSprite();
        // A 300 by 200 sprite gives 1.5; with no sprite, or one of no height, the ratio is 1.
        aspect_ratio = sprite && sprite->size.y != 0 ? sprite->size.x / sprite->size.y : 1.0f;
    }
    fitter->SetMode(mode);
    fitter->SetAspectRatio(aspect_ratio);
}

} // namespace peaks
