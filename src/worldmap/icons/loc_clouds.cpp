/*
 * Lays a grid of clouds over the map field and moves each between the scene and a pool. Init
 * builds the grid and files the clouds under the render's blocks; AddToParent makes the container
 * and subscribes to the render, so Init has to come first. When a view starts loading, it receives
 * the clouds that overlap it, and each change of the render runs Redraw, which decides from those
 * lists what to show, fade or remove. The clouds belong to clouds_, while blocks and views hold
 * bare pointers to them.
 */
#include "worldmap/icons/loc_clouds.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/base/log.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "tween/kiv_tween.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/views/loc_view.h"
#include "worldmap/views/loc_view_layer.h"
#include "worldmap/views/loc_views_pool.h"
#include "worldmap/views/loc_views_render.h"

namespace peaks {

namespace {

// Shared by all clouds: the first one found without a renderer logs, the others stay silent.
bool logged_once = false;

// The clouds draw over every map view: their container is one sorting group after the views'
// own orders, inside which the clouds keep theirs.
constexpr int kCloudsDrawOrder = 30000;

} // namespace

// The two lists are indexed by the same cloud kind, so they must keep equal lengths. The grid step
// of 5 by 3 is smaller than the whole sprite of 6.64 by 4.35, so neighbours overlap and leave no
// gaps. The biggest size, 3.32, is half of the full width.
void CloudSettings::Init() {
    BiggestCloudSize = 3.32f;
    SpriteName = "map_cloud";
    CloudsVisibleLocRects.assign(1, LocRect(0.82f, -0.68f, 5, 3));
    CloudsFullLocRects.assign(1, LocRect(0, 0, 6.64f, 4.35f));
}

// One cloud ---------------------------------------------------------------------------------------

LocViewCloud::~LocViewCloud() {
    if (tween_) tween_->Kill();
}

void LocViewCloud::ResetLoggedOnce() {
    logged_once = false;
}

void LocViewCloud::Init(glm::vec2 position, const LocRect& full_rect, int sorting_order) {
    position_ = position;
    // Only the size of full_rect counts here; its own corner is ignored.
    FullArea = LocRect(position.x, position.y, full_rect.Width(), full_rect.Height());
    sorting_order_ = sorting_order;
}

// Also rescues a cloud in the middle of its fade: it keeps its object, and Appear makes it opaque
// again.
void LocViewCloud::AddToRender(engine::Node* parent, const std::string& sprite_name) {
    Visible = true;
    ReadyToDisappear = false;
    if (!AddedToParent()) AddToParent(parent, sprite_name);
    Appear();
}

void LocViewCloud::AddToParent(engine::Node* parent, const std::string& sprite_name) {
    // A cloud holds one pooled object at a time; a second would leave the first with no owner to
    // return it.
    if (AddedToParent()) throw std::logic_error("Cloud already added to parent");
    engine::Node* object = LocViewsPool::InstantiateCloud(parent);
    if (!object) return;
    object_ = object;
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    if (!renderer) renderer = object->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!renderer) return;
    sprite_renderer_ = renderer;
    renderer->SetSprite(Res::Sprites().Find(sprite_name));
    renderer->SetSortingOrder(sorting_order_);
    object->SetParent(parent, false);
    // Only the map's camera draws the map's layer: a cloud scrolls with the views it covers.
    object->SetLayer(LocViewLayer(), true);
    object->SetLocalPosition({position_.x, position_.y, 0});
}

// Undoes whatever a broken-off fade or an earlier use of the pooled object left behind: the
// running tween, the flag and the partial alpha.
void LocViewCloud::Appear() {
    if (tween_) tween_->Reset();
    IsDisappearing = false;
    if (engine::Node* object = object_.Peek()) object->SetActive(true);
    SetAlpha(1);
}

void LocViewCloud::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* renderer = sprite_renderer_.Peek()) {
        engine::Color color = engine::Color::White();
        color.a = alpha;
        renderer->SetColor(color);
    }
}

void LocViewCloud::Disappear() {
    // Redraw may ask again while the fade runs; starting over each time would keep the cloud from
    // ever finishing.
    if (IsDisappearing) return;
    engine::SpriteRenderer* renderer = sprite_renderer_.Peek();
    if (!renderer) {
        if (!logged_once) {
            logged_once = true;
            engine::log::Error("Cant disappear LocViewCloud, SpriteRenderer is null (calls many times!)");
        }
        return;
    }
    IsDisappearing = true;
    if (engine::Node* object = object_.Peek()) object->SetActive(true);
    // The spread gives 0.3 to 0.5 s, so clouds over one view do not vanish in step.
    const float duration =
        BasicDisappearDuration + engine::Services::Random().Range(-DisappearSpreadDuraion, DisappearSpreadDuraion);
    tween_ = KivTween::Reset(tween_, {this, &LocViewCloud::CompleteDisappear});
    tween_->AlphaTo(renderer, 0, duration);
}

void LocViewCloud::CompleteDisappear() {
    IsDisappearing = false;
    Visible = false;
    RemoveFromParent();
}

// Usable in any state, including for a cloud with no object. The tween is killed before the object
// goes to the pool, or the fade would go on changing a renderer that another cloud may have taken.
void LocViewCloud::RemoveFromParent() {
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
    IsDisappearing = false;
    Visible = false;
    if (engine::Node* object = object_.Peek()) {
        object->SetActive(false);
        LocViewsPool::AddCloud(object);
    }
    object_ = nullptr;
    sprite_renderer_ = nullptr;
}

// The layer ---------------------------------------------------------------------------------------

LocClouds::LocClouds() = default;

LocClouds::~LocClouds() {
    // While still subscribed, this reaches into the render, which therefore has to outlive the
    // layer or be left through RemoveFromParent first.
    if (listening_ && render_) {
        render_->OnChangeListeners.Remove(this, &LocClouds::OnChange);
        render_->OnViewLoadStartListeners.Remove(this, &LocClouds::OnLoad);
    }
}

void LocClouds::Init(const LocRect& field_rect, LocViewsRenderWithCamera& render, LocWorldCamera& camera) {
    field_rect_ = field_rect;
    render_ = &render;
    camera_ = &camera;
    cloud_setting_.Init();
    CreateClouds({field_rect.Min.x - 1, field_rect.Min.y}, {field_rect.Max.x, field_rect.Max.y});
    std::vector<LocViewCloud*> all;
    for (const auto& cloud : clouds_) all.push_back(cloud.get());
    render.Blocks.AddCloudsToBlocks(all);
}

// Rows from the field's bottom edge up to the first row above its top; columns from one unit
// left of the field while they start inside it. Later clouds draw behind earlier ones.
void LocClouds::CreateClouds(glm::vec2 start, glm::vec2 end) {
    if (start.y > end.y) return;
    const int kinds = static_cast<int>(cloud_setting_.CloudsVisibleLocRects.size());
    int order = 0;
    float y = start.y;
    // For a field from (0, 0) to (10, 6), x starts at -1 and gives clouds at -1, 4 and 9, as 14 is
    // past the edge. Rows stand at 0, 3, 6 and 9: the row at 6 is not above the top yet, so one
    // more follows. That makes 12 clouds with orders 0 to -11.
    while (true) {
        float x = start.x;
        int kind = 0;
        do {
            kind = engine::Services::Random().Range(0, kinds);
            // The jitter shifts the cloud alone and not x, so it does not add up along the row.
            const float jitter = engine::Services::Random().Range(-Jitter, Jitter);
            auto cloud = std::make_unique<LocViewCloud>();
            cloud->Init({x + jitter, y}, cloud_setting_.CloudsFullLocRects[static_cast<size_t>(kind)], order);
            clouds_.push_back(std::move(cloud));
            x += cloud_setting_.CloudsVisibleLocRects[static_cast<size_t>(kind)].Width();
            order -= 1;
        } while (x <= end.x);
        if (y > end.y) return;
        // The row step is the height of the last cloud drawn in the row.
        y += cloud_setting_.CloudsVisibleLocRects[static_cast<size_t>(kind)].Height();
    }
}

void LocClouds::AddToParent(engine::Node* parent) {
    engine::Node* object = Res::Prefabs().Instantiate("Empty", parent);
    if (!object) object = parent->CreateChild(PrefabName);
    object->SetName(PrefabName);
    object->SetLayer(LocViewLayer(), true);
    object->SetLocalPosition({0, 0, 0});
    auto* group = object->GetComponent<engine::SortingGroup>();
    if (!group) group = object->AddComponent<engine::SortingGroup>();
    group->SetSortingOrder(kCloudsDrawOrder);
    object_ = object;
    // The flag keeps a repeated call from subscribing twice, which would redraw twice for each
    // change.
    if (!listening_ && render_) {
        listening_ = true;
        render_->OnChangeListeners.Add(this, &LocClouds::OnChange);
        render_->OnViewLoadStartListeners.Add(this, &LocClouds::OnLoad);
    }
}

void LocClouds::AddCloudsToView(LocView* view) {
    const LocRect& area = view->Area();
    for (size_t i = 0; i < render_->Blocks.Count(); ++i) {
        // The coarse test by block spares checking each cloud of the field against the view.
        if (!render_->Blocks.RenderBlocks[i].Intersects(area)) continue;
        for (LocViewCloud* cloud : render_->Blocks.CloudsByBlocks[i]) {
            if (!cloud->FullArea.Intersects(area)) continue;
            std::vector<LocViewCloud*>& list = view->Clouds();
            // A cloud can be met again through another block or a repeated load of the view, so it
            // is added only if absent.
            if (std::find(list.begin(), list.end(), cloud) == list.end()) list.push_back(cloud);
        }
    }
}

// Does nothing until Init has run and the container stands. Blocks are tested against the camera's
// rectangle enlarged by the cloud size, while single clouds are shown or faded only where the
// camera really sees them.
void LocClouds::Redraw() {
    if (!render_ || !camera_) return;
    engine::Node* parent = object_.Peek();
    if (!parent) return;
    cloud_camera_rect_ = camera_->CreatePlusSizeRect(cloud_setting_.BiggestCloudSize);
    // Checked lasts for one pass, and only the clouds marked in the last pass need clearing.
    for (LocViewCloud* cloud : checked_clouds_) cloud->Checked = false;
    checked_clouds_.clear();
    LocRenderBlocks& blocks = render_->Blocks;
    for (size_t i = 0; i < blocks.Count(); ++i) {
        if (cloud_camera_rect_.Intersects(blocks.RenderBlocks[i])) {
            blocks.CloudBlocksShow[i] = true;
            for (LocView* view : render_->RenderingViews(static_cast<int>(i))) {
                if (!view->Area().Intersects(cloud_camera_rect_)) continue;
                for (LocViewCloud* cloud : view->Clouds())
                    if (cloud->Visible && !cloud->IsDisappearing && !cloud->Checked) cloud->ReadyToDisappear = true;
                // A cloud may lie over both a loading and a loaded view, and the loading one wins
                // in either order. If it comes first, Checked stops the loaded view from fading
                // the cloud; if it comes second, AddToRender cancels the fade just begun.
                if (!view->Loaded()) {
                    for (LocViewCloud* cloud : view->Clouds()) {
                        if (!camera_->IntersectsVisible(cloud->FullArea)) continue;
                        cloud->AddToRender(parent, cloud_setting_.SpriteName);
                        checked_clouds_.push_back(cloud);
                        cloud->Checked = true;
                    }
                }
                // A view that is loaded but not yet showing keeps its clouds, or the bare map
                // would be seen through them.
                if (view->Showing() && view->Loaded()) {
                    for (LocViewCloud* cloud : view->Clouds())
                        if (cloud->Visible && cloud->ReadyToDisappear && !cloud->Checked &&
                            camera_->IntersectsVisible(cloud->FullArea))
                            cloud->Disappear();
                }
            }
        } else if (blocks.CloudBlocksShow[i]) {
            // The flag limits the removal to the pass in which the camera leaves the block; later
            // passes skip it.
            blocks.CloudBlocksShow[i] = false;
            for (LocViewCloud* cloud : blocks.CloudsByBlocks[i]) cloud->RemoveFromParent();
        }
    }
}

// Goes at once, without a fade; a later redraw can bring the cloud back while its view is loading.
void LocClouds::HideCloud(LocViewCloud* cloud) {
    cloud->RemoveFromParent();
}

void LocClouds::RemoveFromParent() {
    if (camera_ && render_) {
        cloud_camera_rect_ = camera_->CreatePlusSizeRect(cloud_setting_.BiggestCloudSize);
        LocRenderBlocks& blocks = render_->Blocks;
        for (size_t i = 0; i < blocks.Count(); ++i) {
            if (!cloud_camera_rect_.Intersects(blocks.RenderBlocks[i])) continue;
            // The clouds hang from the container, so they are handed to the pool before it is
            // destroyed below.
            for (LocViewCloud* cloud : blocks.CloudsByBlocks[i]) cloud->RemoveFromParent();
        }
    }
    if (engine::Node* object = object_.Peek()) object->Destroy();
    object_ = nullptr;
    if (listening_ && render_) {
        // Clearing the flag lets a later AddToParent subscribe again and leaves the destructor
        // nothing to remove.
        listening_ = false;
        render_->OnChangeListeners.Remove(this, &LocClouds::OnChange);
        render_->OnViewLoadStartListeners.Remove(this, &LocClouds::OnLoad);
    }
}

} // namespace peaks
