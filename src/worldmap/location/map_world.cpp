/*
 * Joins the parts of one map into a single object and passes calls on to the part that does the
 * work. Init builds the chain from the settings: camera first, then views and field rectangle,
 * then the render blocks, clouds and input that depend on them. Show hangs the result on a scene
 * node made from the prefab. Hide takes that node away but keeps the views and settings, so Show
 * can follow again without Init, while Clear replaces every part. Calls that take string ids look
 * the views up in views_ before handing them to the render or camera.
 */
#include "worldmap/location/map_world.h"

#include <exception>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"
#include "worldmap/camera/loc_drag.h"
#include "worldmap/camera/loc_touch.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/camera/loc_zoom.h"
#include "worldmap/icons/loc_clouds.h"
#include "worldmap/location/world_settings.h"
#include "worldmap/views/loc_view.h"
#include "worldmap/views/loc_view_layer.h"
#include "worldmap/views/loc_views_dict.h"
#include "worldmap/views/loc_views_pool.h"
#include "worldmap/views/loc_views_render.h"
#include "worldmap/views/map_level_marker_view.h"

namespace peaks {

namespace {

// Width over height, so a 1600 by 800 screen gives 2. A screen without height gives 1 rather than
// a division by zero.
float ScreenRatio() {
    const glm::vec2 screen = engine::Camera::ScreenSize();
    return screen.y > 0 ? screen.x / screen.y : 1.0f;
}

} // namespace

MapWorld::MapWorld()
    : views_(std::make_unique<LocViewsDict>()),
      render_(std::make_unique<LocViewsRenderWithCamera>()),
      camera_(std::make_unique<LocWorldCamera>()),
      drag_(std::make_unique<LocDrag>()),
      zoom_(std::make_unique<LocZoom>()),
      touch_(std::make_unique<LocTouch>()),
      clouds_(std::make_unique<LocClouds>()) {}

// The endless follow tween calls back into this object, so it is killed before the camera and drag
// it uses are freed.
MapWorld::~MapWorld() {
    if (screen_follow_) screen_follow_->Kill();
    if (engine::Node* node = game_object_.Peek()) node->Destroy();
}

engine::Node* MapWorld::GameObject() const {
    return game_object_.Peek();
}

// The private overload sets inited_, and only after the parsing, so a text that throws here leaves
// the world free to be initialised again.
void MapWorld::Init(const std::string& settings_text) {
    if (inited_) return;
    settings_ = WorldSettings::FromJson(settings_text);
    Init(*settings_);
}

// The order matters. The views must be read before ResetViews takes their list, and field_rect_
// must be set before the blocks, the camera bounds and the clouds use it. The render, drag, zoom
// and touch receive a raw pointer to the camera, so it must not be replaced without them.
void MapWorld::Init(const WorldSettings& settings) {
    inited_ = true;
    const float size = settings.ZoomSettings.DefaultCameraSize;
    // The second value is the size scaled by the screen's shape: a size of 5 on a 1600 by 800
    // screen passes 5 and 10.
    camera_->InitCamera(size, ScreenRatio() * size);
    InitViews(settings);
    SetFieldSizeSettings(settings.FieldSizeSettings);
    render_->RegisterCamera(camera_.get());
    render_->Blocks.Init(field_rect_);
    render_->Blocks.ResetViews(views_->List());
    camera_->InitBounds(field_rect_, true);
    clouds_->Init(field_rect_, *render_, *camera_);
    drag_->Init(camera_.get());
    zoom_->Init(camera_.get(), settings.ZoomSettings);
    touch_->Init(camera_.get());
}

// All the parts are replaced together because Init gave them raw pointers to one another; a drag
// kept from before would still point at the old camera. Resetting inited_ lets the next Init past
// its guard.
void MapWorld::Clear() {
    views_ = std::make_unique<LocViewsDict>();
    render_ = std::make_unique<LocViewsRenderWithCamera>();
    camera_ = std::make_unique<LocWorldCamera>();
    drag_ = std::make_unique<LocDrag>();
    zoom_ = std::make_unique<LocZoom>();
    touch_ = std::make_unique<LocTouch>();
    clouds_ = std::make_unique<LocClouds>();
    field_rect_ = LocRect();
    settings_.reset();
    inited_ = false;
}

void MapWorld::InitViews(const WorldSettings& settings) {
    const WorldFilesSettings& files = settings.FilesSettings;
    // A broken record ends the reading there; the views before it stay, and the rest of the
    // world (camera, blocks, input) is still set up, so the map stays usable.
    try {
        // An empty file name means a world without views. The views get the touch pointer here,
        // before touch_ itself is initialised.
        if (!files.Views.empty()) views_->AddViews(files.Views, touch_.get(), 0);
    } catch (const std::exception& error) {
        engine::log::Error("The views file {} does not read: {}", files.Views, error.what());
    }
    views_->InitAnims(files.Anims);
}

void MapWorld::SetFieldSizeSettings(const WorldFieldSizeSettings& settings) {
    field_rect_ = LocRect(settings.X, settings.Y, settings.Width, settings.Height);
    camera_->SetZ(settings.CameraZ);
}

void MapWorld::PaceArrival() {
    render_->PaceShowing();
}

bool MapWorld::Arriving() const {
    return render_->ShowingPending();
}

// The camera is bound before the views and clouds join the node, and auto updating starts last,
// when everything is in place.
void MapWorld::Show(engine::Node* parent) {
    engine::Node* node = Res::Prefabs().Instantiate(PrefabName, parent);
    if (!node) {
        render_->StopAutoUpdating(); // nothing will show: no arrival to wait for
        return;                      // the resources manager has said why
    }
    game_object_ = node;
    if (auto* camera = node->GetComponentInChildren<engine::Camera>(true)) {
        // The map camera draws the map's layer only; the interface camera draws the rest over it.
        camera->SetCullingMask(1u << LocViewLayer());
        camera_->SetSceneCamera(camera);
    }
    render_->AddToParent(node);
    clouds_->AddToParent(node);
    render_->StartAutoUpdating();
    // Hide clears this pointer, so showing an already shown world does not start a second tween.
    if (!screen_follow_) {
        screen_follow_ = KivTween::Create();
        screen_follow_->DoInfin(engine::Callback<void()>(this, &MapWorld::FollowScreen));
    }
}

// The drag is refitted after the camera, and only on frames where the camera's FitScreen returns
// true.
void MapWorld::FollowScreen() {
    if (camera_->FitScreen()) drag_->FitScreen();
}

// The tween goes first so that no FollowScreen call reaches a disabled camera, and the views and
// clouds are detached before their parent node is destroyed. The pool is cleared through a static
// call, not through a member of this world. Input is not stopped here; Stop does that.
void MapWorld::Hide() {
    if (screen_follow_) screen_follow_->Kill();
    screen_follow_ = nullptr;
    camera_->Disable();
    render_->RemoveFromParent(views_->List());
    clouds_->RemoveFromParent();
    LocViewsPool::Clear();
    if (engine::Node* node = game_object_.Peek()) node->Destroy();
    game_object_.Reset();
}

// Start gives back the input only; the render's auto updating is started in Show.
void MapWorld::Stop() {
    DisableInput();
    render_->StopAutoUpdating();
}

void MapWorld::EnableInput() {
    drag_->Start();
    zoom_->Start();
    touch_->Start();
}

void MapWorld::DisableInput() {
    drag_->Stop();
    zoom_->Stop();
    touch_->Stop();
}

void MapWorld::SetInputLockByActs(bool value) {
    drag_->SetLockByActs(value);
    zoom_->SetMouseLockByActs(value);
    touch_->SetLockByActs(value);
}

void MapWorld::ResetInputLocks() {
    drag_->ResetLocks();
    zoom_->ResetLocks();
    touch_->ResetLocks();
}

LocView* MapWorld::FindView(const std::string& id) const {
    return views_->Find(id);
}

// Keeps the order of the ids and skips unknown ones silently, so the result can be shorter than
// the request and must not be matched to it by index.
std::vector<LocView*> MapWorld::FindViews(const std::vector<std::string>& ids) const {
    std::vector<LocView*> found;
    found.reserve(ids.size());
    for (const std::string& id : ids)
        if (LocView* view = views_->Find(id)) found.push_back(view);
    return found;
}

std::vector<LocView*> MapWorld::AllViews() const {
    return views_->List();
}

std::vector<MapLevelMarkerView*> MapWorld::AllMarkerViews() const {
    std::vector<MapLevelMarkerView*> markers;
    for (LocView* view : views_->List())
        if (view->Type() == LocViewType::LevelMarker)
            if (auto* marker = dynamic_cast<MapLevelMarkerView*>(view)) markers.push_back(marker);
    return markers;
}

std::vector<LocView*> MapWorld::AllAddedViews() const {
    return views_->AddedList();
}

// Returns every view of the world, whether or not it is in the render set; GetRenderingViewsIds
// gives the narrower list.
std::vector<std::string> MapWorld::GetViewsToShow() const {
    std::vector<std::string> ids;
    for (LocView* view : views_->List()) ids.push_back(view->Id());
    return ids;
}

std::vector<LocView*> MapWorld::GetRenderingViews() const {
    return render_->GetAllRenderedViews();
}

std::vector<std::string> MapWorld::GetRenderingViewsIds() const {
    std::vector<std::string> ids;
    for (LocView* view : GetRenderingViews()) ids.push_back(view->Id());
    return ids;
}

// Asks only the rendered views whose area meets the camera's preload zone. Ids are not made
// unique: a resource named by two views is listed twice.
std::vector<std::string> MapWorld::GetIdsToLoad() const {
    std::vector<std::string> ids;
    for (LocView* view : GetRenderingViews()) {
        if (!camera_->IntersectsPreload(view->Area())) continue;
        for (const std::string& id : view->GetIdsToLoad()) ids.push_back(id);
    }
    return ids;
}

// Returns ids of views, not of their resources as GetIdsToLoad does, and leaves out those already
// showing. The rectangle is taken around the given position, so it can ask about a place before
// the camera is moved there.
std::vector<std::string> MapWorld::GetViewsAroundPoint(glm::vec2 position) const {
    const LocRect around = camera_->GetPreloadSizeRect(position);
    std::vector<std::string> ids;
    for (LocView* view : GetRenderingViews())
        if (view && !view->Showing() && view->Area().Intersects(around)) ids.push_back(view->Id());
    return ids;
}

void MapWorld::AddToRender(const std::string& id) {
    LocView* view = views_->Find(id);
    if (!view) {
        engine::log::Error("AddToRender cant find view = {}", id);
        return;
    }
    render_->Add(view);
}

void MapWorld::RemoveFromRender(const std::string& id) {
    LocView* view = views_->Find(id);
    if (!view) {
        engine::log::Error("RemoveFromRender cant find view = {}", id);
        return;
    }
    render_->Remove(view);
}

// An empty list is passed on as empty; it is the overload without arguments that takes every view.
void MapWorld::ResetRenderedViews(const std::vector<std::string>& ids) {
    render_->ResetViews(FindViews(ids));
}

void MapWorld::ResetRenderedViews() {
    render_->ResetViews(views_->List());
}

// Brings the camera bounds back to the whole field, which undoes an earlier SetBounds.
void MapWorld::ResetRender() {
    camera_->SetBounds(field_rect_);
    const std::vector<LocView*> added = views_->AddedList();
    render_->SubscribeViews(added);
    render_->Blocks.AddViews(added);
}

void MapWorld::Redraw() {
    render_->Redraw();
}

void MapWorld::MarkChanged() {
    render_->MarkChanged();
}

bool MapWorld::CheckAllViewsLoaded() const {
    return render_->CheckAllViewsLoaded();
}

void MapWorld::SetCameraPosition(glm::vec2 position) {
    camera_->SetPosition({position, 0});
}

// A null view leaves the camera where it is, and so does an unknown id in the overload below.
void MapWorld::SetCameraToView(const LocView* view) {
    if (view) camera_->SetPosition(view->Position());
}

void MapWorld::SetCameraToView(const std::string& id) {
    SetCameraToView(views_->Find(id));
}

// The height runs from the field's Min.y to bounds_y: with Min.y at -10 and bounds_y at 30 it is
// 40. So bounds_y has to lie above Min.y; the horizontal extent stays that of the field.
void MapWorld::SetBounds(float bounds_y) {
    camera_->SetBounds(LocRect(field_rect_.Min.x, bounds_y, field_rect_.WidthValue, bounds_y - field_rect_.Min.y));
}

} // namespace peaks
