/*
 * Drives small canvas widgets and the message shown for a click on a locked area. The widgets look
 * up and measure their nodes in Init or Awake; later calls write to what was found and skip what
 * is missing. The message is a single shared instance: Play calls Start, which shows it at once or
 * after loading its resources, and Complete ends it when its tween finishes, a popup is open or
 * its node can't be created. Complete only hides the node, so the next Play can reuse it.
 */
#include "ui/elements/elements.h"

#include <algorithm>

#include "content/resources/res.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/horizontal_layout.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "tween/kiv_tween.h"
#include "ui/effects/code_effects.h"
#include "ui/interfaces_manager.h"
#include "ui/labels.h"
#include "ui/placement.h"
#include "ui/popups/popups_manager.h"
#include "ui/ui_resources.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

namespace {
// Where a point of the story map's world shows on the screen; without a map, the point itself.
glm::vec2 MapWorldToScreen(glm::vec2 world) {
    // The cast also fails for a map of another kind, which is then treated like no map.
    if (auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Map()))
        return glm::vec2(map->World().Camera().GetWorldToScreenPoint({world.x, world.y, 0}));
    return world;
}
} // namespace

void TimerView::Init(engine::Text* label) {
    label_ = label;
    if (!label) return;
    engine::Node* node = label->GetNode();
    // Measured as laid out, not as the template left it.
    if (auto* canvas = engine::Canvas::RootOf(*node)) canvas->Layout();
    position_ = PlaceOf(node);
    const auto* rect = node->GetComponent<engine::RectTransform>();
    // Without a rect the width is 0, so both offsets are zero and the label stays at its measured
    // place.
    const float width = rect ? rect->Size().x : 0.0f;
    offset5_ = {Offset5Share * width, 0, 0};
    offset7_ = {Offset7Share * width, 0, 0};
    placed_ = position_;
}

glm::vec3 TimerView::LabelPosition() const {
    return placed_;
}

void TimerView::Place(const glm::vec3& position) {
    // Recorded even when the label is gone, so LabelPosition always has an answer.
    placed_ = position;
    if (auto* label = label_.Peek()) SetPlace(label->GetNode(), position);
}

void TimerView::SetTime(int64_t secs) {
    const std::string text = ServerTime::SecsToText(secs);
    if (secs >= SecondsInDay) {
        SetText(text);
        return;
    }
    // Left alignment pins the first character, so the text does not shift as its digits change
    // width. The offset then places a short text by its length: up to five characters take
    // offset5_, six or seven take offset7_, longer ones stay at the measured place. A day or more
    // is centred by SetText instead.
    SetLabelAlignment(label_.Peek(), LabelAlign::LeftMidline);
    SetLabel(label_.Peek(), text);
    if (text.size() <= 5) {
        Place(position_ + offset5_);
    } else if (text.size() <= 7) {
        Place(position_ + offset7_);
    } else {
        Place(position_);
    }
}

void TimerView::SetText(const std::string& text) {
    SetLabelAlignment(label_.Peek(), LabelAlign::CentreCapLine);
    SetLabel(label_.Peek(), text);
    // Drops the offset that an earlier SetTime may have left.
    Place(position_);
}

void FillBar::Init(engine::Node* transform) {
    Init(transform ? transform->GetComponent<engine::RectTransform>() : nullptr);
}

void FillBar::Init(engine::RectTransform* rect_transform) {
    rect_ = rect_transform;
    if (!rect_transform) return;
    // The size found here counts as the full bar. The call to SetProgress below shrinks it, so a
    // second Init on the same rect would take the shrunken width as full.
    const glm::vec2 size = rect_transform->SizeDelta();
    min_ = {MinX, size.y};
    max_ = {size.x, size.y};
    SetProgress(0.0f);
}

// Not clamped: a bar past its end shows an overflow.
void FillBar::SetProgress(float progress) {
    // Linear from MinX to the full width: if these were 10 and 110, progress 0.5 would give 60 and
    // 1.2 would give 130.
    SetPosition(MinX + (max_.x - MinX) * progress);
}

void FillBar::SetPosition(float width) {
    if (auto* rect = rect_.Peek()) rect->SetSizeDelta({width, max_.y});
}

void FillBar::SetVisible(bool value) {
    if (auto* rect = rect_.Peek()) rect->GetNode()->SetActive(value);
}

// Defined here because destroying counter_ needs the full definition of TmpCounterEffect, which
// this file includes.
LevelTaskView::~LevelTaskView() = default;

void LevelTaskView::Awake() {
    engine::Node* node = GetNode();
    engine::Node* icon = FindChild(node, "Icon");
    engine::Node* mark = FindChild(node, "MarkCompleted");
    icon_ = icon ? icon->GetComponent<engine::Image>() : nullptr;
    mark_completed_ = mark ? mark->GetComponent<engine::Image>() : nullptr;
    count_node_ = FindChild(node, "Count");
    counter_ = std::make_unique<TmpCounterEffect>();
    counter_->DeactivateSound();
    counter_->Init(FindLabel(count_node_.Peek()));
    // Applies a completed state set before Awake, when Redraw had no nodes to change yet.
    Redraw();
}

void LevelTaskView::Redraw() {
    if (auto* mark = mark_completed_.Peek()) mark->GetNode()->SetActive(completed_);
    if (auto* count = count_node_.Peek()) count->SetActive(!completed_);
}

void LevelTaskView::SetCount(int count, bool with_effect) {
    // A count set before Awake is dropped, unlike the completed state, which is kept.
    if (!counter_) return;
    if (with_effect) {
        counter_->ChangeCount(count, CountDuration);
    } else {
        counter_->SetCount(count);
    }
}

void LevelTaskView::SetCompleted(bool value) {
    if (value == completed_) return;
    completed_ = value;
    Redraw();
}

void LevelTaskView::SetTexture(const std::string& texture) {
    if (auto* icon = icon_.Peek()) {
        icon->SetSprite(ui_res::FindSprite(texture));
        // Has to follow SetSprite, since the native size comes from the sprite in place.
        icon->SetNativeSize();
    }
}

void LevelTaskView::SetVisible(bool value) {
    GetNode()->SetActive(value);
}

void LevelTasksViews::Init() {
    engine::Node* grid = FindChild(GetNode(), "Grid");
    layout_ = grid ? grid->GetComponent<engine::HorizontalLayout>() : nullptr;
    // Init may run again; without this the views would be listed twice and their indices would no
    // longer match the grid.
    tasks_.clear();
    if (grid) {
        for (auto* task : grid->GetComponentsInChildren<LevelTaskView>(true)) tasks_.emplace_back(task);
    }
}

int LevelTasksViews::ChoosePadding(int tasks_visible_count) const {
    // The table is indexed by the number of visible tasks; a count outside it gets no left
    // padding.
    if (tasks_visible_count >= 0 && tasks_visible_count < static_cast<int>(LeftPaddings.size()))
        return LeftPaddings[static_cast<size_t>(tasks_visible_count)];
    return 0;
}

void LevelTasksViews::SetCountVisible(int count) {
    if (auto* layout = layout_.Peek()) {
        auto padding = layout->GetPadding();
        padding.left = static_cast<float>(ChoosePadding(count));
        layout->SetPadding(padding);
    }
    // The first count views are shown and the rest hidden: with four views, a count of 2 shows
    // indices 0 and 1, and a count of 6 shows all four.
    for (size_t i = 0; i < tasks_.size(); ++i)
        if (auto* task = tasks_[i].Peek()) task->SetVisible(static_cast<int>(i) < count);
}

LevelTaskView* LevelTasksViews::FindTaskView(int index) const {
    if (index < 0 || index >= static_cast<int>(tasks_.size())) return nullptr;
    return tasks_[static_cast<size_t>(index)].Peek();
}

namespace {
std::unique_ptr<LockedAreaEffect>& SharedLockedArea() {
    // Built on first use and destroyed at program exit unless Reset empties it earlier, which is
    // why the destructor asks whether the game still exists.
    static std::unique_ptr<LockedAreaEffect> instance;
    return instance;
}
} // namespace

LockedAreaEffect::~LockedAreaEffect() {
    if (tween_) tween_->Kill();
    if (loader_) loader_->Kill();
    // The shared message outlives the registry when the program exits.
    if (listening_ && Game::Built()) Game::Popups().OnChangeListeners.Remove(this, &LockedAreaEffect::OnPopupsChange);
}

LockedAreaEffect* LockedAreaEffect::Instance() {
    return SharedLockedArea().get();
}

void LockedAreaEffect::Reset() {
    SharedLockedArea().reset();
}

bool LockedAreaEffect::IsPlaying() {
    auto* instance = Instance();
    return instance && instance->playing_;
}

void LockedAreaEffect::Play(glm::vec2 click_position) {
    if (!SharedLockedArea()) SharedLockedArea() = std::make_unique<LockedAreaEffect>();
    SharedLockedArea()->Start(click_position);
}

void LockedAreaEffect::Start(glm::vec2 click_position) {
    // Set before any loading, so IsPlaying is already true while the resources are on their way.
    playing_ = true;
    // Another click can restart a message that is still playing; the flag keeps the listener from
    // being added twice.
    if (!listening_) {
        Game::Popups().OnChangeListeners.Add(this, &LockedAreaEffect::OnPopupsChange);
        listening_ = true;
    }
    click_position_ = click_position;
    const std::vector<std::string> ids{PrefabName, TextsFile};
    if (Res::Loaded(ids, false)) {
        Show();
        return;
    }
    // A click during loading drops the earlier load, and the message appears at the latest click.
    if (loader_) loader_->Kill();
    loader_ = ResLoader::Create();
    loader_->Add(ids);
    loader_->Load({this, &LockedAreaEffect::OnLoaded}, nullptr);
}

void LockedAreaEffect::OnLoaded() {
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    if (playing_) Show();
}

void LockedAreaEffect::Show() {
    if (!game_object_) {
        engine::Node* node = ui_res::Instantiate(PrefabName, Game::Interfaces().Panels());
        if (!node) {
            // Ends the play properly, or IsPlaying would stay true with nothing on the screen.
            Complete();
            return;
        }
        node->SetName(PrefabName);
        game_object_ = node;
        text_field_ = FindLabel(node);
        // The message's table is loaded with the effect; it joins the game's texts here.
        ui_res::ReadTexts(TextsFile, PrefabName);
        SetLabel(text_field_.Peek(), Game::Texts().Get(Text));
        settings_ = node->GetComponent<LockedAreaEffectSettings>();
        if (!settings_) settings_ = node->AddComponent<LockedAreaEffectSettings>();
    }
    engine::Node* node = game_object_.Get();
    node->SetActive(true);
    const LockedAreaEffectSettings& s = *settings_;

    // Kept clear of the screen's edges, so the whole message can be read. The borders are set
    // against the canvas's reference screen, where the message has its size; a larger screen
    // shows both larger.
    const engine::Canvas* canvas = engine::Canvas::RootOf(*node);
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const glm::vec2 screen_size = engine::Camera::ScreenSize();
    // A border of 50 at a scale factor of 2 keeps 100 screen pixels free.
    const float left = s.BorderLeft * scale, right = s.BorderRight * scale;
    const float bottom = s.BorderBottom * scale, top = s.BorderTop * scale;
    glm::vec2 screen = MapWorldToScreen(click_position_);
    // std::clamp needs its low bound to be no greater than its high one. On a screen 1000 wide
    // with borders of 600 each, the high bound would be 400; std::max raises it to 600 and the
    // message stands at 600.
    screen.x = std::clamp(screen.x, left, std::max(left, screen_size.x - right));
    screen.y = std::clamp(screen.y, bottom, std::max(bottom, screen_size.y - top));
    glm::vec3 world{screen, 0};
    if (auto* camera = Game::Interfaces().Camera()) {
        // The depth from the camera to the plane z = 0: a camera at z = -10 gives 10. Without a
        // camera the screen point itself is used as the world point.
        const float distance = -camera->GetNode()->WorldPosition().z;
        world = camera->ScreenToWorldPoint({screen.x, screen.y, distance});
    }
    // On the canvas, which lays its views out every frame, the message stands and rises through
    // its place there.
    SetWorldPlace(node, {world.x, world.y, 0});

    // Replaces the tween of a message still playing, so a new click starts the fade and the rise
    // from the beginning.
    tween_ = KivTween::Reset(tween_, {this, &LockedAreaEffect::Complete});
    if (auto* label = text_field_.Peek()) {
        tween_->AlphaFromTo(label, 0.0f, 1.0f, s.AppearDuration)->SetEase(s.AppearEase);
        tween_->AlphaFromTo(label, 1.0f, 0.0f, s.DisappearDuration)
            ->SetDelay(s.DisappearDelay)
            ->SetEase(s.DisappearEase);
    } else {
        // With no label to fade, an empty wait keeps the node up until the time the fade-out would
        // have ended.
        tween_->Wait(s.DisappearDelay + s.DisappearDuration);
    }
    // Read after the node has been put at its world point, so the rise starts there; x and z stay
    // fixed and only y grows by MoveUpDeltaY.
    const glm::vec3 from = PlaceOf(node);
    tween_
        ->FromTo({this,
                  [this, z = from.z](glm::vec2 at) {
                      if (auto* n = game_object_.Peek()) SetPlace(n, {at.x, at.y, z});
                  }},
                 glm::vec2(from), glm::vec2(from.x, from.y + s.MoveUpDeltaY), s.MoveUpDuration)
        ->SetDelay(s.MoveUpDelay)
        ->SetEase(s.MoveUpEase);
}

void LockedAreaEffect::OnPopupsChange() {
    // The listener also runs when popups close; with none open the message carries on.
    if (Game::Popups().CountOpened() > 0) Complete();
}

void LockedAreaEffect::Complete() {
    // Can run at any stage, even while loading or with no node, so each part is checked and its
    // field cleared. Killing the loader keeps a late load from bringing the message back.
    playing_ = false;
    if (listening_) Game::Popups().OnChangeListeners.Remove(this, &LockedAreaEffect::OnPopupsChange);
    listening_ = false;
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (auto* node = game_object_.Peek()) node->SetActive(false);
}

} // namespace peaks
