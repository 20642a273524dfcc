/*
 * Binds the table's scene nodes to the code that draws a level. Awake creates the effect and view
 * registries, finds the fixed child views by path and notes the streaks counter's two positions.
 * Clear returns all this to an empty table between attempts, while the registries themselves stay.
 */
#include "cardgame/display/field_view.h"

#include <algorithm>

#include "cardgame/display/audio_helper.h"
#include "cardgame/display/board_view.h"
#include "cardgame/display/booster_views.h"
#include "cardgame/display/card_state_effects.h"
#include "cardgame/display/field_effects.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/ladybug_views.h"
#include "cardgame/display/streaks_counter_view.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace peaks {

float FieldView::VisibleHalfHeight() {
    const glm::vec2 screen = engine::Camera::ScreenSize();
    float half_height = engine::Camera::kDefaultOrthographicSize;
    // Keeps 9.6 units visible to each side: 1024 by 768 needs 9.6 * 768 / 1024 = 7.2, 1920 by 1080
    // needs 5.4. A screen without a size yet keeps the default and avoids a division by zero.
    if (screen.x > 0 && screen.y > 0) half_height = std::max(half_height, TableHalfWidth * screen.y / screen.x);
    return half_height;
}

namespace {
template <class T>
T* FindView(engine::Node* root, const char* path) {
    engine::Node* node = root->Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}
} // namespace

FieldView::FieldView() = default;

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs the full types.
FieldView::~FieldView() = default;

void FieldView::Awake() {
    // The shivers that greet a new gold card or joker wait for the creation's own animation.
    Card::GoldCardCreateRustleDelay = &CardRustleEffect::GoldCardDelay;
    Card::JokerCreateRustleDelay = &CardRustleEffect::JokerDelay;
    effects_ = std::make_unique<FieldEffects>(this);
    views_ = std::make_unique<FieldViews>(this);
    engine::Node* node = GetNode();
    board_view_ = FindView<BoardView>(node, "BoardView");
    if (!board_view_) {
        // A board node without the component gets one; without the node, the pointer stays null.
        if (engine::Node* board = node->Find("BoardView")) board_view_ = board->AddComponent<BoardView>();
    }
    streaks_ = FindView<StreaksCounterView>(node, "StreaksCounterContainer/StreaksCounter");
    plane_booster_view_ = FindView<PlaneBoosterView>(node, "Boosters/PlaneBoosterView");
    peek_booster_view_ = FindView<PeekBoosterView>(node, "Boosters/PeekBoosterView");
    double_joker_booster_view_ = FindView<DoubleJokerBoosterView>(node, "Boosters/DoubleJokerBoosterView");
    ladybug_view_ = node->Find("Other/LadybugView");
    if (board_view_) board_view_->Construct();
    if (streaks_) {
        // The counter's place in the scene is its shown position, so it must be read before the
        // counter is moved out of sight.
        streaks_start_pos_ = streaks_->GetNode()->LocalPosition();
        streaks_hidden_pos_ = streaks_start_pos_ + StreaksHiddenOffset;
        // The counter starts hidden; the deal brings it in.
        streaks_->GetNode()->SetLocalPosition(streaks_hidden_pos_);
    }
}

ISolitaireBridge* FieldView::Bridge() const {
    return field_ ? field_->Bridge : nullptr;
}

void FieldView::SetBridge(ISolitaireBridge* bridge) {
    if (!audio_) audio_ = std::make_unique<AudioHelper>(bridge);
}

void FieldView::Clear() {
    if (streaks_) streaks_->Reset();
    // Effects go before the piles and views, since a running effect still points at them.
    if (effects_) effects_->Clear();
    if (board_view_) board_view_->Clear();
    if (views_) views_->Clear();
    if (plane_booster_view_) plane_booster_view_->Clear();
    // The class name is qualified because the member function LadybugView hides it inside this
    // class.
    if (auto* ladybug = ladybug_view_ ? ladybug_view_->GetComponent<peaks::LadybugView>() : nullptr) {
        ladybug->ResetTriggers();
        ladybug->ResetPosition();
    }
}

} // namespace peaks
