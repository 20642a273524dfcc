/*
 * Moves a group of panels as one unit. The open calls go through OpenMax, which places the shared
 * container among its siblings and starts the slide-in; the close calls switch automatic hiding
 * off and start the slide-out. Panels animate themselves while the list runs a timer of the same
 * length and reports the end when it fires. During a slide-out appeared_ is already false while
 * visible_ stays true until the timer ends. Popup, dialogue and shop events drive the same Appear
 * and Disappear. PanelsShadow works apart from the list and keeps a sprite stretched along the top
 * of the screen.
 */
#include "ui/panels/panels_list.h"

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/screen/sprites_utils.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "popups/shop/shop_popup.h"
#include "scripted/dialogues_manager.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"
#include "ui/panels/panel.h"
#include "ui/popups/popups_manager.h"
#include "ui/ui_resources.h"

namespace peaks {

PanelsList::PanelsList(std::string name, bool play_sounds) : Name(std::move(name)), PlaySounds(play_sounds) {}

PanelsList::~PanelsList() {
    if (appear_timer_) appear_timer_->Kill();
    if (disappear_timer_) disappear_timer_->Kill();
    if (auto_hide_by_shop_) ShopPopup::OnChangeListeners().Remove(this, &PanelsList::OnChangeShop);
    // A list that lives as long as its location may go down with the registry at the end of the
    // run; the managers' events go with it then, and there is nothing left to leave.
    if (!Game::Built()) return;
    if (auto_hide_by_popups_ || popups_listening_) StartChangePopupsListening(false);
    if (visible_) Game::Interfaces().SafeArea.OnChangeListeners.Remove(this, &PanelsList::OnChangeSafeArea);
}

void PanelsList::AddPanel(std::unique_ptr<Panel> panel) {
    // Before the first opening there is no container yet; CreateContainer then parents the panels
    // gathered so far.
    if (auto* container = game_object_.Peek()) panel->SetParent(container);
    panels_.push_back(std::move(panel));
}

std::unique_ptr<Panel> PanelsList::Remove(Panel* panel) {
    for (auto it = panels_.begin(); it != panels_.end(); ++it) {
        if (it->get() != panel) continue;
        std::unique_ptr<Panel> removed = std::move(*it);
        panels_.erase(it);
        // The set holds bare pointers, so the entry must go with the panel, or a later panel at
        // the same address would count as disabled.
        disabled_.erase(panel);
        return removed;
    }
    return nullptr;
}

std::vector<Panel*> PanelsList::GetAll() const {
    std::vector<Panel*> all;
    for (const auto& p : panels_) all.push_back(p.get());
    return all;
}

std::vector<std::string> PanelsList::GetIdsToLoad() const {
    std::vector<std::string> ids;
    for (const auto& p : panels_)
        for (auto& id : p->GetIdsToLoad()) ids.push_back(std::move(id));
    if (PlaySounds && Game::Sounds().EnabledPreloading()) {
        ids.push_back("panels_sound");
        ids.push_back("panels_sound");
    }
    return ids;
}

void PanelsList::Open() {
    engine::Node* root = Game::Interfaces().Panels();
    // The child count is one past the end on purpose, and OpenMax clamps it. With 3 children, a
    // new container becomes the fourth and gets index 3; a container already among the 3 gets
    // index 2.
    OpenMax(root, root ? static_cast<int>(root->ChildCount()) : 0, false);
}

void PanelsList::OpenUnderPopups() {
    OpenMax(Game::Interfaces().Panels(), 0, false);
}

void PanelsList::OpenWithAutoHideByShop() {
    engine::Node* root = Game::Interfaces().Panels();
    OpenMax(root, root ? static_cast<int>(root->ChildCount()) : 0, true);
}

void PanelsList::OpenMax(engine::Node* parent, int sibling_index, bool auto_hide_by_shop) {
    // Comes first because CanAppear reads this flag. Open and OpenUnderPopups pass false, so they
    // also end an earlier subscription to the shop.
    SetAutoHideByShop(auto_hide_by_shop);
    if (!game_object_) {
        CreateContainer(parent);
    } else if (game_object_->Parent() != parent) {
        game_object_->SetParent(parent, false);
    }
    if (auto* node = game_object_.Peek(); node && node->Parent()) {
        const int last = static_cast<int>(node->Parent()->ChildCount()) - 1;
        node->SetSiblingIndex(std::min(sibling_index, last));
    }
    // When something blocks the list, it is left placed but hidden, and a later change event
    // brings it in.
    if (CanAppear()) Appear();
}

void PanelsList::CreateContainer(engine::Node* parent) {
    engine::Node* node = ui_res::Instantiate(ContainerPrefab, parent);
    // With no container game_object_ stays empty, so the next opening tries again.
    if (!node) return;
    node->SetName(Name);
    node->SetActive(visible_);
    game_object_ = node;
    rect_transform_ = node->GetComponent<engine::RectTransform>();
    if (auto* safe_rect = rect_transform_.Peek()) Game::Interfaces().SafeArea.Apply(*safe_rect);
    for (const auto& p : panels_) p->SetParent(node);
}

bool PanelsList::CanAppear() const {
    if (auto_hide_by_popups_ && Game::Popups().CountOpened() > 0) return false;
    if (auto_hide_by_shop_ && ShopPopup::Opened()) return false;
    return true;
}

void PanelsList::Appear() {
    appeared_ = true;
    SetVisible(true);
    // A slide-out may still be running; its timer would hide the container under panels that are
    // coming back.
    if (disappear_timer_) disappear_timer_->Kill();
    disappear_timer_ = nullptr;
    AppearPanels();
    if (appear_timer_) appear_timer_->Kill();
    appear_timer_ = KivTween::Create();
    appear_timer_->DoAfter({this, &PanelsList::OnAppearComplete}, PanelsSettings::AppearDuration);
}

void PanelsList::AppearPanels() {
    // Disabled panels are skipped only here. DisappearPanels hides them too, so a panel disabled
    // while on screen still leaves with the rest.
    for (const auto& p : panels_)
        if (!disabled_.count(p.get())) p->Show(PanelsSettings::AppearDuration);
}

void PanelsList::OnAppearComplete() {
    if (appear_timer_) appear_timer_->Kill();
    // Cleared before the listeners run, so a listener that opens the list again does not have its
    // new timer wiped afterwards.
    appear_timer_ = nullptr;
    OnAppearCompleteListeners();
}

void PanelsList::Disappear(float duration) {
    // Set at the start of the slide-out, so a second popup event in the meantime does not start it
    // again, and an all-clear event can turn it back into an Appear.
    appeared_ = false;
    DisappearPanels(duration);
    if (disappear_timer_) disappear_timer_->Kill();
    disappear_timer_ = nullptr;
    if (duration > 0.0f) {
        disappear_timer_ = KivTween::Create();
        disappear_timer_->DoAfter({this, &PanelsList::OnDisappearComplete}, duration);
    } else {
        // With a zero duration the container is hidden and the listeners are called before this
        // method returns.
        OnDisappearComplete();
    }
}

void PanelsList::DisappearPanels(float duration) {
    for (const auto& p : panels_) p->Hide(duration);
}

void PanelsList::OnDisappearComplete() {
    if (disappear_timer_) disappear_timer_->Kill();
    disappear_timer_ = nullptr;
    SetVisible(false);
    OnDisappearCompleteListeners();
}

void PanelsList::Close() {
    // Both subscriptions go first, or the list would come back when the popup or shop it gave way
    // to closes.
    SetAutoHideByPopups(false);
    SetAutoHideByShop(false);
    // A list that has already given way gets no second slide-out, and so no further completion
    // event from this call.
    if (appeared_) Disappear(PanelsSettings::DisappearDuration);
}

void PanelsList::CloseFast() {
    SetAutoHideByPopups(false);
    SetAutoHideByShop(false);
    // Unlike Close this does not look at appeared_, so the completion listeners run even when the
    // list was already hidden.
    Disappear(0.0f);
}

void PanelsList::SetAutoHideByPopups(bool value) {
    // Changing the setting neither shows nor hides anything at once; it takes effect at the next
    // opening or event.
    if (value == auto_hide_by_popups_) return;
    auto_hide_by_popups_ = value;
    StartChangePopupsListening(value);
}

void PanelsList::StartChangePopupsListening(bool value) {
    // Keeps adding and removing in pairs. The flag is separate from auto_hide_by_popups_ because
    // this method can also be called directly, and the handler then works without that setting.
    if (value == popups_listening_) return;
    popups_listening_ = value;
    if (value) {
        Game::Popups().OnChangeListeners.Add(this, &PanelsList::OnChangePopups);
        Game::Dialogues().OnStartListeners.Add(this, &PanelsList::OnChangePopups);
        Game::Dialogues().OnCompleteListeners.Add(this, &PanelsList::OnChangePopups);
    } else {
        Game::Popups().OnChangeListeners.Remove(this, &PanelsList::OnChangePopups);
        Game::Dialogues().OnStartListeners.Remove(this, &PanelsList::OnChangePopups);
        Game::Dialogues().OnCompleteListeners.Remove(this, &PanelsList::OnChangePopups);
    }
}

void PanelsList::OnChangePopups() {
    // The state is read afresh instead of trusting the event: when one of two popups closes, the
    // count is still 1 and the list stays away.
    if (Game::Popups().CountOpened() > 0 || Game::Dialogues().IsActive) {
        if (appeared_) Disappear(PanelsSettings::DisappearDuration);
    } else if (!appeared_) {
        Appear();
    }
}

void PanelsList::SetAutoHideByShop(bool value) {
    if (value == auto_hide_by_shop_) return;
    auto_hide_by_shop_ = value;
    if (value) {
        ShopPopup::OnChangeListeners().Add(this, &PanelsList::OnChangeShop);
    } else {
        ShopPopup::OnChangeListeners().Remove(this, &PanelsList::OnChangeShop);
    }
}

void PanelsList::OnChangeShop() {
    if (ShopPopup::Opened()) {
        if (appeared_) Disappear(PanelsSettings::DisappearDuration);
    } else if (!appeared_) {
        Appear();
    }
}

void PanelsList::SetVisible(bool value) {
    // Repeated calls stop here, so the safe area event holds one subscription at most. Without a
    // container the value is still kept, and CreateContainer applies it.
    if (value == visible_) return;
    visible_ = value;
    if (value) {
        Game::Interfaces().SafeArea.OnChangeListeners.Add(this, &PanelsList::OnChangeSafeArea);
    } else {
        Game::Interfaces().SafeArea.OnChangeListeners.Remove(this, &PanelsList::OnChangeSafeArea);
    }
    if (auto* node = game_object_.Peek()) node->SetActive(value);
}

void PanelsList::OnChangeSafeArea() {
    if (auto* safe_rect = rect_transform_.Peek()) Game::Interfaces().SafeArea.Apply(*safe_rect);
}

void PanelsShadow::Show(engine::Node* parent) {
    engine::Node* node = nullptr;
    if (auto* sprite = sprite_renderer_.Peek()) {
        node = sprite->GetNode();
        node->SetActive(true);
        node->SetParent(parent, false);
    } else {
        node = ui_res::Instantiate(Prefab, parent);
        if (!node) return;
        node->SetName("LocationShadow");
        sprite_renderer_ = node->GetComponent<engine::SpriteRenderer>();
        if (auto* s = sprite_renderer_.Peek()) {
            s->SetSprite(ui_res::FindSprite(TextureName));
            s->SetSortingOrder(1);
        }
    }
    Stretch();
    // One endless tween serves every later Show, so it is made only once.
    if (!screen_follow_) {
        screen_follow_ = KivTween::Create();
        screen_follow_->DoInfin(engine::Callback<void()>(this, &PanelsShadow::FollowScreen));
    }
}

PanelsShadow::~PanelsShadow() {
    // The tween has no end of its own and would go on calling this object.
    if (screen_follow_) screen_follow_->Kill();
}

void PanelsShadow::Stretch() {
    auto* sprite = sprite_renderer_.Peek();
    auto* camera = Game::Interfaces().Camera();
    if (!sprite || !camera) return;
    SpritesUtils::StretchTop(*sprite, *camera);
    // Recorded only after a real stretch. If the camera was missing, the old size stays, and
    // FollowScreen tries again on the next frame that finds a different size.
    stretched_for_ = engine::Camera::ScreenSize();
}

void PanelsShadow::FollowScreen() {
    auto* sprite = sprite_renderer_.Peek();
    // A hidden band is left alone; a resize it slept through is noticed on its first active frame,
    // since stretched_for_ still holds the old size.
    if (!sprite || !sprite->GetNode()->ActiveInHierarchy()) return;
    if (engine::Camera::ScreenSize() != stretched_for_) Stretch();
}

} // namespace peaks
