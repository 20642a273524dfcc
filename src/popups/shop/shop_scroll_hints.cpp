/*
 * Works two arrow buttons at the sides of a horizontal scroll view, showing them by how much
 * content is hidden and gliding the view when one is pressed. Bind connects the parts, a press
 * sets a distance to travel through Page, and Update spends that distance over the following
 * frames. Two fields, remaining_ and gliding_, carry the glide between calls, and remaining_
 * counts only while gliding_ is set.
 */
#include "popups/shop/shop_scroll_hints.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

// Either button may be null. Each call adds listeners without removing earlier ones, so bind an
// object once.
void ShopScrollHints::Bind(engine::ScrollView* scroll, KivButton* left, KivButton* right) {
    scroll_ = scroll;
    left_ = left;
    right_ = right;
    if (left) left->OnClickListeners.Add(this, &ShopScrollHints::ScrollLeft);
    if (right) right->OnClickListeners.Add(this, &ShopScrollHints::ScrollRight);
    Refresh();
}

float ShopScrollHints::HiddenLeft() const {
    const engine::ScrollView* scroll = scroll_.Peek();
    if (!scroll) return 0.0f;
    // In the bounds x is the left edge and z the right one. Content starting at -300 in a view
    // starting at 0 has 300 hidden; content starting inside the view gives 0, not a negative
    // amount.
    return std::max(0.0f, scroll->ViewBounds().x - scroll->ContentBounds().x);
}

float ShopScrollHints::HiddenRight() const {
    const engine::ScrollView* scroll = scroll_.Peek();
    if (!scroll) return 0.0f;
    return std::max(0.0f, scroll->ContentBounds().z - scroll->ViewBounds().z);
}

void ShopScrollHints::Refresh() {
    // The goal of a glide counts as reached already, so an arrow does not blink on the way.
    const float left = HiddenLeft() + (gliding_ ? remaining_ : 0.0f);
    const float right = HiddenRight() - (gliding_ ? remaining_ : 0.0f);
    if (KivButton* button = left_.Peek()) button->GetNode()->SetActive(left > Slack);
    if (KivButton* button = right_.Peek()) button->GetNode()->SetActive(right > Slack);
}

void ShopScrollHints::Page(float direction) {
    engine::ScrollView* scroll = scroll_.Peek();
    if (!scroll) return;
    const glm::vec4 view = scroll->ViewBounds();
    // The page is a share of the visible width, so it follows the size of the view.
    const float page = (view.z - view.x) * PageShare;
    // From where the current glide would end, never past the row's ends.
    const float left = HiddenLeft() + (gliding_ ? remaining_ : 0.0f);
    const float right = HiddenRight() - (gliding_ ? remaining_ : 0.0f);
    const float step = direction > 0 ? std::min(page, left) : -std::min(page, right);
    remaining_ = (gliding_ ? remaining_ : 0.0f) + step;
    // A distance of half a unit or less is not worth a glide and is dropped.
    gliding_ = std::abs(remaining_) > 0.5f;
    // Stops the scroll view's own motion, which would otherwise add to the glide.
    scroll->StopMovement();
}

void ShopScrollHints::Update(float dt) {
    engine::ScrollView* scroll = scroll_.Peek();
    if (scroll && gliding_) {
        // The player's drag takes over: the rest of the glide is given up, not resumed afterwards.
        if (scroll->Dragging()) {
            gliding_ = false;
        } else {
            // Each frame covers a share of what is left, so the glide slows towards its end. At a
            // share of 0.25, a distance of 100 moves 25, then 18.75. The cap of 1 keeps a long
            // frame from overshooting.
            float move = remaining_ * std::min(1.0f, dt * GlideRate);
            // Takes the last stretch in one move. Shares alone would keep leaving a small rest;
            // this makes remaining_ exactly 0, which ends the glide below.
            if (std::abs(remaining_ - move) < 0.5f) move = remaining_;
            scroll->ScrollBy({move, 0.0f});
            remaining_ -= move;
            gliding_ = std::abs(remaining_) > 0.0f;
        }
    }
    // Runs on every update, glide or not, because a drag or a change of content also alters what
    // is hidden.
    Refresh();
}

} // namespace peaks
