/*
 * Runs the icons of both sidebars from filing to removal. Filing puts an icon in a slot without
 * making a view; the next UpdateIcons works out its place and calls Appear, which creates the
 * view, loads the picture and grows the icon in. RemoveIfVisible frees the slot at once and parks
 * the shrinking icon in leaving_, where a later UpdateIcons deletes it after its view is gone. The
 * slots own the icons and their order decides the places on screen. Tweens and loaders call back
 * into an icon, so its destructor stops them.
 */
#include "ui/panels/hud/sidebar_panel.h"

#include <glm/geometric.hpp>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/sale.h"
#include "economy/sale_kinds.h"
#include "economy/sales_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/text/text.h"
#include "events/adventure.h"
#include "events/adventures_manager.h"
#include "locations/distributor.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/effects/code_effects.h"
#include "ui/panels/hud/event_icons.h"
#include "ui/panels/hud/sale_icons.h"
#include "ui/placement.h"
#include "ui/ui_resources.h"

namespace peaks {

// ---- icon ----

SidebarIcon::SidebarIcon() = default;
SidebarIcon::SidebarIcon(std::string id) : Id(std::move(id)) {}
SidebarIcon::SidebarIcon(std::string id, std::string prefab) : Id(std::move(id)), Prefab(std::move(prefab)) {}
SidebarIcon::SidebarIcon(std::string id, Action on_appear)
    : Id(std::move(id)), OnAppearCallback(std::move(on_appear)) {}
SidebarIcon::SidebarIcon(std::string id, std::string prefab, Action on_appear)
    : Id(std::move(id)), Prefab(std::move(prefab)), OnAppearCallback(std::move(on_appear)) {}

SidebarIcon::~SidebarIcon() {
    // The tweens and the loader hold callbacks to this object and must be stopped before it goes.
    // The view is a scene node that the icon has to destroy itself.
    ClearTween();
    ClearMoveTween();
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    if (auto* node = game_object_.Peek()) node->Destroy();
}

bool SidebarIcon::IsActive() const {
    KivButton* button = button_.Peek();
    return button && button->GetNode()->ActiveSelf();
}

void SidebarIcon::CreateGameObject() {
    // An icon that still has its view keeps it, so Appear can be called again without making a
    // second one.
    if (game_object_) return;
    CanTriggerAppearCallback = true;
    // Made inside its sidebar's container when there is one, so that it is drawn with it. A
    // feature's own icon template that is not there yet falls back to the plain icon, so the
    // feature still shows.
    engine::RectTransform* container = Sidebar ? Sidebar->IconsContainer() : nullptr;
    engine::Node* parent = container ? container->GetNode() : engine::Scene::Current()->Root();
    // Icons with a countdown fall back to the timer template, because their CreateComponents looks
    // for a timer label in it.
    const char* plain = dynamic_cast<SidebarIconWithTimer*>(this) ? SidebarIconWithTimer::PrefabName : PrefabName;
    const std::string& prefab = Prefab == plain || Res::Prefabs().Has(Prefab) ? Prefab : std::string(plain);
    engine::Node* node = ui_res::Instantiate(prefab, parent);
    if (!node) return;
    node->SetName("SidebarIcon_" + Id);
    // Hidden until PlayAppearAnim, so the template's picture does not show while the real one
    // loads. IsActive reads the same state.
    node->SetActive(false);
    // Must be set before CreateComponents, which reads the node from here.
    game_object_ = node;
    CreateComponents();
}

// Parts the template lacks stay empty, and the methods that use them do nothing for that part.
// Subclasses call this first and then look up their own.
void SidebarIcon::CreateComponents() {
    engine::Node* node = game_object_.Peek();
    if (!node) return;
    engine::Node* image = node->FindDeep("Image");
    image_ = image ? image->GetComponent<engine::Image>() : nullptr;
    attention_icon_ = node->FindDeep("AttentionIcon");
    button_ = node->GetComponent<KivButton>();
    if (KivButton* button = button_.Peek(); button && !button->Inited()) button->Init();
}

void SidebarIcon::Appear(const glm::vec2& position) {
    // Set before Load, since PlayAppearAnim clears it; if the load completed within the call,
    // setting it afterwards would leave the icon loading for good. While it is set, UpdateIcons
    // does not call Appear again.
    IsLoading = true;
    CreateGameObject();
    if (auto* node = game_object_.Peek()) SetPlace(node, {position.x, position.y, 0.0f});
    Load({this, &SidebarIcon::PlayAppearAnim});
}

void SidebarIcon::Load(Action on_complete) {
    // A second Load drops the first along with its callback, so the icon is not shown twice.
    if (loader_) loader_->Kill();
    on_loaded_ = std::move(on_complete);
    loader_ = ResLoader::Create();
    loader_->Add(SpriteName);
    loader_->Load({this, &SidebarIcon::OnPictureLoaded}, nullptr);
}

void SidebarIcon::OnPictureLoaded() {
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    // Taken out of the member first, so that a new Load made by the callback is not wiped out when
    // this returns.
    Action done = std::move(on_loaded_);
    on_loaded_ = nullptr;
    if (done) done();
}

// The end of loading. Both flags change even without a view, so UpdateIcons treats the icon as
// shown and does not retry it. A sprite that cannot be found leaves the template's picture and
// size.
void SidebarIcon::PlayAppearAnim() {
    IsLoading = false;
    HasAppeared = true;
    engine::Node* node = game_object_.Peek();
    if (!node) return;
    if (engine::Image* image = image_.Peek()) {
        if (engine::SpritePtr sprite = ui_res::FindSprite(SpriteName)) {
            image->SetSprite(sprite);
            image->SetNativeSize();
        }
    }
    // The template's own scale has to be read before it is zeroed: a template scaled to 0.8 grows
    // from 0 to 0.8. The x scale serves for both axes.
    const float target = node->LocalScale().x;
    node->SetLocalScale({0.0f, 0.0f, 1.0f});
    node->SetActive(true);
    Tween = KivTween::Reset(Tween, {this, &SidebarIcon::OnAppearComplete});
    Tween->ScaleFromTo(node, 0.0f, target, AnimDuration)->SetEase(EaseType::BackOut);
}

void SidebarIcon::OnAppearComplete() {
    // Taps are accepted from here on, not while the icon is still growing.
    SetMouseListening(true);
    ClearTween();
}

void SidebarIcon::Disappear() {
    SetMouseListening(false);
    // A picture still loading must not pop the leaving icon back in.
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    IsLoading = false;
    engine::Node* node = game_object_.Peek();
    // Without a view there is nothing to shrink, so the removal ends within this call;
    // RemoveIfVisible relies on that to tell whether the icon must live on.
    if (!node) {
        OnDisappearComplete();
        return;
    }
    node->SetLocalScale({1.0f, 1.0f, 1.0f});
    Tween = KivTween::Reset(Tween, {this, &SidebarIcon::OnDisappearComplete});
    Tween->ScaleFromTo(node, 1.0f, 0.0f, AnimDuration)->SetEase(EaseType::BackIn);
}

// Clearing game_object_ is the sign UpdateIcons waits for before it deletes a leaving icon. The
// icon object itself stays alive here.
void SidebarIcon::OnDisappearComplete() {
    if (auto* node = game_object_.Peek()) node->Destroy();
    game_object_ = nullptr;
    ClearTween();
}

// The flag keeps the listener from being added twice. Without a button it stays as it was, so a
// later call can still subscribe.
void SidebarIcon::SetMouseListening(bool on) {
    if (on == mouse_listening_) return;
    KivButton* button = button_.Peek();
    if (!button) return;
    mouse_listening_ = on;
    if (on) {
        button->OnClickListeners.Add(this, &SidebarIcon::OnClick);
    } else {
        button->OnClickListeners.Remove(this, &SidebarIcon::OnClick);
    }
}

void SidebarIcon::OnClick() {
    if (OnClickCallback) OnClickCallback();
}

// No area unless a kind overrides it, as BattlepassIcon does.
std::optional<engine::ScreenRect> SidebarIcon::OverlayArea() const {
    return std::nullopt;
}

void SidebarIcon::UpdateAttentionIcon() {
    // An icon without a status function has its mark hidden.
    if (engine::Node* mark = attention_icon_.Peek()) mark->SetActive(AttentionStatusFunc && AttentionStatusFunc());
}

// Slides the icon to its place in the column and keeps its depth.
void SidebarIcon::MoveToPosition(float x, float y) {
    engine::Node* node = game_object_.Peek();
    if (!node) return;
    const glm::vec3 target{x, y, PlaceOf(node).z};
    const glm::vec3 from = PlaceOf(node);
    const glm::vec2 d = glm::vec2(from) - glm::vec2(target);
    // Compares the squared distance: an offset of (0.6, 0.6) gives 0.72 and snaps, while (1, 0)
    // gives 1 and slides. Snapping also stops a slide under way, which would otherwise pull the
    // icon off its place.
    if (glm::dot(d, d) < 1.0f) {
        SetPlace(node, target);
        ClearMoveTween();
        return;
    }
    // OnDisappearComplete drops the view without stopping this tween, so each step looks the node
    // up again instead of keeping a pointer to it.
    MoveTween = KivTween::Reset(MoveTween, {this, &SidebarIcon::OnMoveComplete});
    MoveTween
        ->FromTo({this,
                  [this, z = target.z](glm::vec2 v) {
                      if (auto* n = game_object_.Peek()) SetPlace(n, {v.x, v.y, z});
                  }},
                 glm::vec2(from), glm::vec2(target), AnimDuration)
        ->SetEase(EaseType::SineIn);
}

void SidebarIcon::ClearTween() {
    if (Tween) Tween->Kill();
    Tween = nullptr;
}

void SidebarIcon::ClearMoveTween() {
    if (MoveTween) MoveTween->Kill();
    MoveTween = nullptr;
}

// Does not test the flag, so a caller that wants one call per showing has to. The flag is lowered
// before the callback runs; CreateGameObject and SidebarPanel::Appear raise it again.
void SidebarIcon::InvokeOnAppearCallback() {
    CanTriggerAppearCallback = false;
    if (OnAppearCallback) OnAppearCallback();
}

// ---- icon with a countdown ----

SidebarIconWithTimer::SidebarIconWithTimer() : SidebarIcon({}, PrefabName) {}

SidebarIconWithTimer::SidebarIconWithTimer(std::string id, int64_t duration, Action on_appear, Action on_timer_complete)
    : SidebarIcon(std::move(id), PrefabName, std::move(on_appear)),
      Duration(duration),
      OnTimerCompleteCallback(std::move(on_timer_complete)) {}

SidebarIconWithTimer::~SidebarIconWithTimer() {
    // The repeating tween calls UpdateTimer on this object and must not outlive it.
    StopTimer();
}

void SidebarIconWithTimer::CreateComponents() {
    SidebarIcon::CreateComponents();
    engine::Node* node = game_object_.Peek();
    if (!node) return;
    engine::Node* timer = node->Find("TimerBg/Timer");
    timer_ = timer ? timer->GetComponent<engine::Text>() : nullptr;
    timer_bg_ = node->Find("TimerBg");
}

void SidebarIconWithTimer::Appear(const glm::vec2& position) {
    SidebarIcon::Appear(position);
    // The tween is started before the first UpdateTimer so that a duration of 0 can stop it
    // straight away. The other way round, the completion callback would run again a second later.
    TimerTween = KivTween::Reset(TimerTween, nullptr);
    TimerTween->DoEvery({this, &SidebarIconWithTimer::UpdateTimer}, 1.0f);
    UpdateTimer();
}

void SidebarIconWithTimer::Disappear() {
    StopTimer();
    SidebarIcon::Disappear();
}

void SidebarIconWithTimer::StopTimer() {
    if (TimerTween) TimerTween->Kill();
    TimerTween = nullptr;
}

// One tick. The first comes from Appear itself: a Duration of 2 shows 1 at once and 0 a second
// later, and the callback runs on the tick after that, two seconds after Appear.
void SidebarIconWithTimer::UpdateTimer() {
    if (Duration > 0) {
        --Duration;
        if (engine::Text* label = timer_.Peek()) label->SetText(ServerTime::SecsToText(Duration));
        return;
    }
    // Stopped before the callback, which may lead to the icon's removal.
    StopTimer();
    if (OnTimerCompleteCallback) OnTimerCompleteCallback();
}

// ---- panel ----

SidebarPanel::SidebarPanel(std::string prefab_name) : Panel(std::move(prefab_name)) {}

SidebarPanel::~SidebarPanel() = default;

// Both plain templates are loaded with the panel, because CreateGameObject falls back to them when
// an icon's own template is not there.
std::vector<std::string> SidebarPanel::GetIdsToLoad() const {
    std::vector<std::string> ids = Panel::GetIdsToLoad();
    ids.push_back(SidebarIcon::PrefabName);
    ids.push_back(SidebarIconWithTimer::PrefabName);
    return ids;
}

void SidebarPanel::CreateGameObject() {
    Panel::CreateGameObject();
    engine::Node* container = GameObject() ? GameObject()->FindDeep("IconsContainer") : nullptr;
    // Stays empty if the template has no such node; UpdateIcons then places no icons.
    icons_container_ = container ? container->GetComponent<engine::RectTransform>() : nullptr;
}

void SidebarPanel::Appear(float duration) {
    // A new showing of the panel arms the appear callbacks again, also for icons that have been on
    // it for a while.
    for (SidebarIcon* icon : GetIcons()) icon->CanTriggerAppearCallback = true;
    Panel::Appear(duration);
}

bool SidebarPanel::HasIcon(const std::string& id) const {
    return FindIcon(id) != nullptr;
}

// Searches the slots and not leaving_, so an id can be filed anew while its old icon is still
// shrinking.
SidebarIcon* SidebarPanel::FindIcon(const std::string& id) const {
    for (const auto& icon : slots_)
        if (icon && icon->Id == id) return icon.get();
    return nullptr;
}

// Goes in slot order and skips empty slots, so the icons after a removed one move up. With slots
// A, empty, C the list is A, C and C gets index 1.
std::vector<SidebarIcon*> SidebarPanel::GetIcons() const {
    std::vector<SidebarIcon*> icons;
    for (const auto& icon : slots_)
        if (icon) icons.push_back(icon.get());
    return icons;
}

// Takes ownership. The slot freed last is used first: if B is removed from A, B, C, a new D goes
// between A and C and the others keep their order.
void SidebarPanel::File(std::unique_ptr<SidebarIcon> icon) {
    if (!free_slots_.empty()) {
        const size_t slot = free_slots_.back();
        free_slots_.pop_back();
        slots_[slot] = std::move(icon);
        return;
    }
    slots_.push_back(std::move(icon));
}

SidebarIcon* SidebarPanel::AddAdventureIcon(const std::string& adventure_id, const std::string& id,
                                            const std::string& sprite, int64_t duration, SidebarIcon::Action on_appear,
                                            SidebarIcon::Action on_click,
                                            SidebarIcon::StatusFunc attention_status_func) {
    // An icon already filed under this id is returned as it is; the new sprite, duration and
    // callbacks are ignored.
    if (SidebarIcon* filed = FindIcon(id)) return filed;
    // The unique_ptr takes over the raw pointer the factory returns. The panel's OnChange is
    // passed as the end of the countdown, so the distributor runs again when time is up.
    std::unique_ptr<SidebarIcon> icon(AdventureIconsFactory::Create(adventure_id, id, duration, std::move(on_appear),
                                                                    {this, &SidebarPanel::OnChange}));
    icon->SpriteName = sprite;
    icon->OnClickCallback = std::move(on_click);
    icon->AttentionStatusFunc = std::move(attention_status_func);
    icon->Sidebar = this;
    SidebarIcon* raw = icon.get();
    File(std::move(icon));
    return raw;
}

void SidebarPanel::RemoveIfVisible(const std::string& id) {
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
        std::unique_ptr<SidebarIcon>& icon = slots_[slot];
        if (!icon || icon->Id != id) continue;
        // An icon may refuse to go. It then keeps its slot and is asked again the next time its id
        // is to be removed.
        if (!icon->PrepareToRemove()) return;
        icon->Disappear();
        // A shrinking icon lives on until its view is gone; one that never had a view goes now.
        if (icon->GameObject()) leaving_.push_back(std::move(icon));
        icon.reset();
        // The slot is free although the old view may still be shrinking, so the next UpdateIcons
        // closes the gap during the animation.
        free_slots_.push_back(slot);
        return;
    }
}

// Gives the centre of a place, filling a column downwards before starting the next. Index 0 lies
// half a side right of and below the origin, and index IconsInColumn is at the same height one
// side and one gap further right.
glm::vec2 SidebarPanel::CalculateIconPosition(int index) const {
    const int column = index / IconsInColumn;
    const int row = index % IconsInColumn;
    const float half = IconSide / 2.0f;
    return {column * IconSide + half + column * Spacing(), -half - row * IconSide - row * Spacing()};
}

void SidebarPanel::UpdateIcons() {
    // Icons whose shrink has ended are let go.
    std::erase_if(leaving_, [](const std::unique_ptr<SidebarIcon>& icon) { return !icon->GameObject(); });
    engine::RectTransform* container = icons_container_.Peek();
    if (!container) return;
    int i = 0;
    for (SidebarIcon* icon : GetIcons()) {
        // A loading icon is neither moved nor started again. It takes up a place only if its view
        // is already visible.
        if (icon->IsLoading) {
            if (icon->IsActive()) ++i;
            continue;
        }
        const glm::vec2 p = CalculateIconPosition(i);
        if (icon->HasAppeared) {
            icon->MoveToPosition(p.x, p.y);
        } else {
            // Appear creates the view at once, so the parent check and the attention mark below
            // can use it. A view made while no container was known hangs under the scene root and
            // is moved over here.
            icon->Appear(p);
            engine::Node* view = icon->GameObject();
            if (view && view->Parent() != container->GetNode()) view->SetParent(container->GetNode(), false);
        }
        icon->UpdateAttentionIcon();
        ++i;
    }
}

void SidebarPanel::OnChange() {
    Game::Distributor().Start();
}

// ---- left: adventures ----

SidebarLeftPanel::SidebarLeftPanel() : SidebarPanel("SidebarLeftPanel") {
    Name = "SidebarLeft";
}

// Adds the ids of icons filed before the panel loads; an icon filed later loads what it needs in
// its own Load. Repeated ids are not filtered out.
std::vector<std::string> SidebarLeftPanel::GetIdsToLoad() const {
    std::vector<std::string> ids = SidebarPanel::GetIdsToLoad();
    for (SidebarIcon* icon : GetIcons())
        for (const std::string& id : icon->GetIdsToLoad()) ids.push_back(id);
    return ids;
}

// Brings the filed icons in line with the adventures and can be run repeatedly: an icon already
// filed is left alone, and one that refused removal is asked again on the next run.
void SidebarLeftPanel::AddIconsWithTimer() {
    for (Adventure* adventure : Game::Adventures().GetAll()) {
        const std::string id = "Adventure_" + adventure->Id;
        const int64_t now = Game::ServerTime().Now();
        if (!adventure->CanShowIcon()) {
            RemoveIfVisible(id);
            continue;
        }
        if (HasIcon(id)) continue;
        // The time left is worked out once, here; later changes to EndTime do not reach the
        // Duration of an icon already filed.
        SidebarIcon* icon = AddAdventureIcon(
            adventure->Id, id, adventure->IconName, adventure->EndTime() - now, {adventure, &Adventure::OnIconAppear},
            {adventure, &Adventure::OnSidebarClick}, {adventure, &Adventure::GetAttentionStatus});
        if (auto* adventure_icon = dynamic_cast<AdventureIcon*>(icon)) {
            // The icon and its adventure point at each other; the adventure is linked before
            // UpdateIcons makes the view.
            adventure_icon->Adventure = adventure;
            adventure->AdventureIcon = adventure_icon;
        }
    }
}

// ---- right: sales ----

SidebarRightPanel::SidebarRightPanel() : SidebarPanel("SidebarRightPanel") {
    Name = "SidebarRight";
}

std::vector<std::string> SidebarRightPanel::GetIdsToLoad() const {
    std::vector<std::string> ids = SidebarPanel::GetIdsToLoad();
    for (SidebarIcon* icon : GetIcons())
        for (const std::string& id : icon->GetIdsToLoad()) ids.push_back(id);
    return ids;
}

// Handles the sales without a timer, as AddIconsWithTimer does those with one. The id prefixes
// differ, so sale 7 changing over loses "Sale_7" here and gains "SaleWithTimer_7" there.
void SidebarRightPanel::AddIcons() {
    SalesManager& sales = Game::Sales();
    for (Sale* sale : sales.GetAllSales()) {
        const std::string id = "Sale_" + std::to_string(sale->Id());
        if (!sales.IsActive(sale->Id()) || sales.HasTimer(sale->Id())) {
            RemoveIfVisible(id);
            continue;
        }
        if (HasIcon(id)) continue;
        // Only the piggy bank runs without a countdown; any other such sale has no icon to show.
        auto* safe = dynamic_cast<SaleSafe*>(sale);
        if (!safe) continue;
        // The tap callback keeps the id and not the pointer, so the sale is looked up when the
        // icon is tapped.
        const int32_t sale_id = sale->Id();
        auto* icon =
            AddIcon<SaleSafeIcon>(id, sale->GetIconTexture(), {this, [sale_id] { Game::Sales().ShowPopup(sale_id); }});
        icon->SetSale(sale);
        // The template is chosen when the view is created, so Prefab has to be set before the
        // first UpdateIcons.
        icon->Prefab = sale->GetIconPrefab();
        icon->OnAppearCallback = {sale, &Sale::OnIconAppear};
        sale->SetIcon(icon);
    }
}

void SidebarRightPanel::AddIconsWithTimer() {
    SalesManager& sales = Game::Sales();
    for (Sale* sale : sales.GetAllSales()) {
        const std::string id = "SaleWithTimer_" + std::to_string(sale->Id());
        if (!sales.IsActive(sale->Id()) || !sales.HasTimer(sale->Id())) {
            RemoveIfVisible(id);
            continue;
        }
        if (HasIcon(id)) continue;
        const int32_t sale_id = sale->Id();
        // The duration passed here is just a starting value, as SaleIcon reads the remaining time
        // from the sale on each tick.
        auto* icon = AddIconWithTimer<SaleIcon>(id, sale->GetIconTexture(), sales.GetRemainingTime(sale->Id()),
                                                {this, [sale_id] { Game::Sales().ShowPopup(sale_id); }},
                                                {sale, &Sale::OnIconAppear});
        icon->Prefab = sale->GetIconPrefab();
        // Needed before Appear: the icon finds its texture, title, timer place and remaining time
        // through this id.
        icon->SaleId = sale->Id();
        sale->SetIcon(icon);
    }
}

} // namespace peaks
