/*
 * Answers taps on locked ground by looking up one pixel of a mask. While the view is on the map it
 * listens to the pointer: a press inside the area is remembered, and a release at the very same
 * point goes to CheckClick. That turns the map point into a mask pixel, then into a pixel of the
 * atlas page, and plays the effect where the value is zero.
 */
#include "worldmap/views/loc_view_locked_area.h"

#include <algorithm>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/base/numbers.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "ui/elements/elements.h"
#include "worldmap/camera/loc_touch.h"

namespace peaks {

const std::vector<std::string>& LocViewLockedArea::GetIdsToLoad() {
    if (ids_to_load_.empty()) ids_to_load_.push_back(id_);
    return ids_to_load_;
}

void LocViewLockedArea::AddToParent(engine::Node*) {
    mask_ = Res::Sprites().Find(id_);
    // Hundredths of a map unit per mask pixel: an area 4 wide over a mask 200 pixels wide gives 4
    // * 100 / 200 = 2.
    if (mask_ && mask_->size.x > 0) resolution_difference_ = area_.Width() * 100 / mask_->size.x;
    if (loc_touch_ && !subscribed_) {
        loc_touch_->OnPointerDownListeners.Add(this, &LocViewLockedArea::OnPointerDown);
        loc_touch_->OnPointerUpListeners.Add(this, &LocViewLockedArea::OnPointerUp);
        subscribed_ = true;
    }
}

void LocViewLockedArea::RemoveFromParent() {
    if (loc_touch_ && subscribed_) {
        loc_touch_->OnPointerDownListeners.Remove(this, &LocViewLockedArea::OnPointerDown);
        loc_touch_->OnPointerUpListeners.Remove(this, &LocViewLockedArea::OnPointerUp);
    }
    subscribed_ = false;
    // A press still pending is dropped, so a release after the view returns cannot complete it.
    pointer_down_ = false;
}

void LocViewLockedArea::OnPointerDown(glm::vec2 point) {
    // A press during the effect is not recorded, so its release finds nothing to check.
    if (LockedAreaEffect::IsPlaying()) return;
    if (!area_.Contains(point.x, point.y)) return;
    mouse_down_position_ = point;
    pointer_down_ = true;
}

void LocViewLockedArea::OnPointerUp(glm::vec2 point) {
    // Only a tap that did not move, and during which the camera did not scroll, counts.
    if (pointer_down_ && area_.Contains(point.x, point.y) && point == mouse_down_position_) CheckClick(point);
    pointer_down_ = false;
}

void LocViewLockedArea::CheckClick(glm::vec2 point) {
    // Written as a negated comparison so that NaN is turned away along with zero and negatives,
    // before the divisions below.
    if (!mask_ || !mask_->texture || !(resolution_difference_ > 0)) return;
    const engine::Texture& texture = *mask_->texture;
    int width = engine::ToInt32(mask_->size.x);
    int height = engine::ToInt32(mask_->size.y);
    // At a scale of 2, a point 1 unit right of the view's gives column 50; one 0.5 below it, in a
    // mask 100 high, gives row -25 + 100 = 75.
    int column = engine::ToInt32((point.x - position_.x) * 100 / resolution_difference_);
    // Rows count from the mask's bottom; the view's point is its top edge.
    int row = engine::ToInt32((point.y - position_.y) * 100 / resolution_difference_ + static_cast<float>(height));
    if (column < 0 || row < 0 || column >= width || row >= height) return;
    // The sprite is a rectangle of its atlas page, whose rows run from the top.
    int page_x = engine::ToInt32(mask_->uv.x * static_cast<float>(texture.Width())) + column;
    // Turns the row over: of 100 rows, row 75 from the bottom is 24 from the top.
    int page_y = engine::ToInt32(mask_->uv.y * static_cast<float>(texture.Height())) + (height - 1 - row);
    if (page_x < 0 || page_y < 0 || page_x >= texture.Width() || page_y >= texture.Height()) return;
    size_t channels = texture.SingleChannel() ? 1 : 4;
    // Index of the pixel's first channel, the only one tested; it is widened before multiplying so
    // that a large page does not overflow int.
    size_t at =
        (static_cast<size_t>(page_y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(page_x)) * channels;
    if (at >= texture.Pixels().size()) return;
    if (texture.Pixels()[at] == 0) LockedAreaEffect::Play(point);
}

} // namespace peaks
