#include "worldmap/views/loc_view_speech.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/render/color.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"
#include "worldmap/views/loc_view_json.h"
#include "worldmap/views/loc_view_layer.h"
#include "worldmap/views/loc_views_pool.h"

namespace peaks {
namespace {

// The frame's room around the text, on each side.
constexpr float kBgPadding = 0.3f;

} // namespace

LocViewSpeech::~LocViewSpeech() {
    if (tween_) tween_->Kill();
}

void LocViewSpeech::Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) {
    LocView::Init(model, loc_touch, sorting_order);
    left_ = model.Left;
    left_offset_ = {model.LeftOffset.x, model.LeftOffset.y};
}

void LocViewSpeech::SetPosition(const glm::vec3& position) {
    LocView::SetPosition(position);
    if (auto* object = scene_object_.Peek()) {
        object->SetLocalPosition(position);
        FitAreaToFrame();
    }
}

void LocViewSpeech::SetFile() {
    SetFileOf(PrefabName);
}
void LocViewEmojiSpeech::SetFile() {
    SetFileOf(PrefabName);
}

void LocViewSpeech::AddToParent(engine::Node* parent) {
    engine::Node* object = LocViewsPool::Instantiate(PoolKind(), parent);
    scene_object_ = object;
    if (!object) return;
    object->SetName(id_);
    // Only the map's camera draws the map's layer: the bubble scrolls with its speaker.
    object->SetLayer(LocViewLayer(), true);
    // Invisible until the show animation grows it.
    object->SetLocalScale({0, 0, 0});
    glm::vec3 position = position_;
    if (left_) position += glm::vec3(left_offset_, 0);
    object->SetLocalPosition(position);
    if (engine::Node* arrow = object->Find("Arrow")) {
        arrow_ = arrow->GetComponent<engine::SpriteRenderer>();
        if (auto* renderer = arrow_.Peek()) renderer->SetFlip(left_, renderer->FlipY());
    }
    sorting_group_ = object->GetComponent<engine::SortingGroup>();
    if (auto* group = sorting_group_.Peek()) group->SetSortingOrder(sorting_order_);
    if (engine::Node* bg = object->Find("Container/Bg")) bg_sprite_ = bg->GetComponent<engine::SpriteRenderer>();
    if (engine::Node* label = object->Find("Container/Bg/Text")) text_ = label->GetComponent<engine::WorldText>();
    if (auto* label = text_.Peek()) label->SetText(text_to_show_);
    UpdateArea();
    object->SetActive(true);
    if (!tween_) tween_ = KivTween::Create();
    is_active_ = true;
}

void LocViewSpeech::RemoveFromParent() {
    is_active_ = false;
    if (auto* object = scene_object_.Peek()) {
        object->SetActive(false);
        object->SetLocalScale({0, 0, 0});
        LocViewsPool::Add(PoolKind(), object);
    }
    scene_object_ = nullptr;
    text_ = nullptr;
    bg_sprite_ = nullptr;
    arrow_ = nullptr;
    sorting_group_ = nullptr;
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

std::string LocViewSpeech::ConvertText(const std::string& text) {
    return text;
}

glm::vec2 LocViewSpeech::LabelPreferredSize() const {
    auto* label = text_.Peek();
    return label ? label->Layout().size : glm::vec2(0, 0);
}

void LocViewSpeech::UpdateArea() {
    if (!text_ || FitAreaToFrame()) return;
    glm::vec2 size = LabelPreferredSize();
    area_.SetWidth(size.x);
    area_.SetHeight(size.y);
}

void LocViewSpeech::UpdateBgSprite() {
    auto* bg = bg_sprite_.Peek();
    if (!bg || !text_) return;
    glm::vec2 size = bg->Size();
    const float height = LabelPreferredSize().y + 2 * kBgPadding;
    bg->SetSize({size.x, height});
    // The frame is drawn about its middle; it grows upwards, so that its lower edge stays on the
    // tail and a long line does not cover the speaker below it.
    engine::Node* bg_node = bg->GetNode();
    glm::vec3 at = bg_node->LocalPosition();
    at.y += (height - size.y) / 2;
    bg_node->SetLocalPosition(at);
    FitAreaToFrame();
}

// The render shows and hides the bubble by what it draws: the frame grown upwards from its tail,
// at its scale, and not a box hanging down from the bubble's place.
bool LocViewSpeech::FitAreaToFrame() {
    auto* label = text_.Peek();
    const std::optional<LocRect> frame = label ? FrameArea(label->GetText()) : std::nullopt;
    if (frame) area_ = *frame;
    return frame.has_value();
}

std::optional<LocRect> LocViewSpeech::FrameArea(const std::string& text) {
    engine::Node* object = scene_object_.Peek();
    engine::WorldText* label = text_.Peek();
    engine::SpriteRenderer* bg = bg_sprite_.Peek();
    if (!object || !label || !bg) return std::nullopt;
    // Another text is laid out only to be measured; the one shown already is.
    const std::string shown = label->GetText();
    const bool other = text != shown;
    if (other) label->SetText(text);
    const float height = LabelPreferredSize().y + 2 * kBgPadding;
    if (other) label->SetText(shown);
    // The frame keeps its lower edge and grows upwards to that height (UpdateBgSprite).
    const glm::vec2 size = bg->Size();
    const glm::vec2 at(bg->GetNode()->LocalPosition());
    const float bottom = at.y - size.y / 2;
    glm::vec2 low(at.x - size.x / 2, bottom);
    glm::vec2 high(at.x + size.x / 2, bottom + height);
    if (auto* arrow = arrow_.Peek(); arrow && arrow->GetNode()->ActiveSelf()) {
        const glm::vec2 tail(arrow->GetNode()->LocalPosition());
        low = glm::min(low, tail - arrow->Size() / 2.0f);
        high = glm::max(high, tail + arrow->Size() / 2.0f);
    }
    const glm::vec2 origin(object->LocalPosition());
    low = origin + low * scale_value_;
    high = origin + high * scale_value_;
    return LocRect(low.x, high.y, high.x - low.x, high.y - low.y);
}

void LocViewSpeech::SetText(const std::string& text) {
    text_to_show_ = ConvertText(text);
    if (auto* label = text_.Peek()) {
        label->SetText(text_to_show_);
        UpdateArea();
    }
}

void LocViewSpeech::SetScale(float scale) {
    scale_value_ = scale;
    FitAreaToFrame();
    // While an animation runs the new scale waits for its end.
    if (scene_object_ && (!tween_ || !tween_->Active())) UpdateScale();
}

void LocViewSpeech::UpdateScale() {
    if (auto* object = scene_object_.Peek()) object->SetLocalScale({scale_value_, scale_value_, scale_value_});
}

void LocViewSpeech::PlayShowAnim(engine::Callback<void()> on_complete, float delay) {
    engine::Node* object = scene_object_.Peek();
    // A bubble whose speaker is off screen holds nothing to grow; whoever waits goes on.
    if (!object || !tween_) {
        if (on_complete) on_complete();
        return;
    }
    object->SetLocalScale({0, 0, 0});
    on_show_complete_ = std::move(on_complete);
    tween_->Reset({this, &LocViewSpeech::OnShowAnimComplete});
    tween_->DoAfter({this, &LocViewSpeech::UpdateBgSprite}, 0);
    tween_->ScaleFromTo(object, 0.0f, scale_value_, ShowDuration * time_scale_)
        ->SetDelay(delay * time_scale_)
        ->SetEase(EaseType::BackOut);
}

void LocViewSpeech::OnShowAnimComplete() {
    UpdateScale();
    auto done = std::move(on_show_complete_);
    on_show_complete_ = nullptr;
    if (done) done();
}

void LocViewSpeech::PlayHideAnim(engine::Callback<void()> on_complete) {
    engine::Node* object = scene_object_.Peek();
    if (!object || !tween_) {
        if (on_complete) on_complete();
        return;
    }
    tween_->Reset(std::move(on_complete));
    tween_->ScaleTo(object, 0.0f, HideDuration * time_scale_)->SetEase(EaseType::BackIn);
}

void LocViewSpeech::PlayChangeTextAnim(const std::string& text, engine::Callback<void()> on_complete) {
    pending_text_ = text;
    on_change_complete_ = std::move(on_complete);
    PlayHideAnim({this, &LocViewSpeech::OnChangeTextHidden});
}

void LocViewSpeech::OnChangeTextHidden() {
    // The new words go in as given: not converted, and the bubble keeps its size.
    if (auto* label = text_.Peek()) label->SetText(pending_text_);
    auto done = std::move(on_change_complete_);
    on_change_complete_ = nullptr;
    PlayShowAnim(std::move(done), ChangeTextDelay);
}

std::string LocViewEmojiSpeech::ConvertText(const std::string& text) {
    show_border_ = text.find(BorderTag) != std::string::npos;
    std::string out = text;
    const std::string tag = BorderTag;
    for (size_t at = out.find(tag); at != std::string::npos; at = out.find(tag, at)) out.erase(at, tag.size());
    return out;
}

void LocViewEmojiSpeech::UpdateArea() {
    if (!text_) return;
    glm::vec2 preferred = LabelPreferredSize();
    float width = std::max(preferred.x, MinWidth);
    float height = preferred.y;
    if (auto* bg = bg_sprite_.Peek()) {
        float old_width = bg->Size().x;
        bg->SetSize({width + 2 * kBgPadding, height + 2 * kBgPadding});
        engine::Node* bg_node = bg->GetNode();
        glm::vec3 at = bg_node->LocalPosition();
        // Growing from the left edge: the frame keeps its left side where it was.
        at.x -= (old_width - (width + 2 * kBgPadding)) / 2;
        at.z = 0;
        bg_node->SetLocalPosition(at);
        bg->SetColor(show_border_ ? engine::Color::White() : engine::Color::Clear());
    }
    if (auto* arrow = arrow_.Peek()) arrow->GetNode()->SetActive(show_border_);
    // Measured once the frame and tail are as they will be drawn.
    LocViewSpeech::UpdateArea();
}

} // namespace peaks
