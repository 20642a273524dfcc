/*
 * Runs a challenge's strip through its showings: the view is built, the completed levels are
 * counted, and gifts, bar and timer are redrawn for the popup's mode. Appear fixes the order of
 * that work and calls virtual hooks that a kind of panel can override, so a kind supplies the
 * drawing and not the flow. In the win mode the strip is drawn one level back, and
 * PlayGrowingEffect then moves the bar to the present count. The bar holds the mouse lock from
 * ChangeProgress until KillTween.
 */
#include "events/challenge_panel.h"

#include "content/resources/res.h"
#include "core/game.h"
#include "core/server_time.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "events/challenge.h"
#include "events/challenge_settings.h"
#include "events/challenges_manager.h"
#include "locations/location_id.h"
#include "locations/locations_manager.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"
#include "ui/ui_resources.h"

namespace peaks {

ChallengePanelFillBar::~ChallengePanelFillBar() {
    KillTween();
}

void ChallengePanelFillBar::ChangeProgress(float, float) {
    if (!MouseLocker.Locked()) MouseLocker.Lock();
}

void ChallengePanelFillBar::SetProgress(float value) {
    Progress = value;
    DrawProgress(value);
    KillTween();
}

// Can be called with no change running: the lock is released only if held and the tween killed
// only if set. The pointer is cleared so that a later call doesn't touch the dead tween.
void ChallengePanelFillBar::KillTween() {
    if (MouseLocker.Locked()) MouseLocker.Unlock();
    if (Tween) Tween->Kill();
    Tween = nullptr;
}

ChallengePanelGift::ChallengePanelGift(std::string prefab_name) : PrefabName(std::move(prefab_name)) {}

ChallengePanelGift::~ChallengePanelGift() {
    if (engine::Node* node = transform_.Peek()) node->Destroy();
}

void ChallengePanelGift::SetParent(engine::Node* parent) {
    if (!transform_) CreateGameObject();
    if (engine::Node* node = transform_.Peek()) node->SetParent(parent, false);
}

void ChallengePanelGift::CreateGameObject() {
    engine::Node* node = ui_res::Instantiate(PrefabName, Game::Interfaces().Panels());
    if (!node) return;
    ui_res::ReplaceImages(node);
    transform_ = node;
    engine::Node* icon = node->Find("Icon");
    Icon = icon ? icon->GetComponent<engine::Image>() : nullptr;
    // A kind may pick its texture with SetIcon before there is a view; it is applied here, once
    // the image exists.
    if (engine::Image* image = Icon.Peek(); image && !IconTexture.empty()) {
        image->SetSprite(ui_res::FindSprite(IconTexture));
        image->SetNativeSize();
    }
}

void ChallengePanelGift::DrawAsUi(bool value) {
    if (engine::Image* image = Icon.Peek()) image->GetNode()->SetActive(value);
}

void ChallengePanelGift::SetVisible(bool value) {
    if (engine::Node* node = transform_.Peek()) node->SetActive(value);
}

void ChallengePanelGift::SetIcon(float progress) {
    SetIconTexture(progress);
    if (engine::Image* image = Icon.Peek()) {
        image->SetSprite(ui_res::FindSprite(IconTexture));
        image->SetNativeSize();
    }
}

engine::Node* ChallengePanelGift::IconTransform() const {
    const engine::Image* image = Icon.Peek();
    return image ? image->GetNode() : nullptr;
}

// The challenge is kept by pointer and not owned, so it must outlive the panel.
ChallengePanel::ChallengePanel(peaks::Challenge& challenge) : Panel(challenge.Settings.Panel), challenge_(&challenge) {}

ChallengePanel::~ChallengePanel() {
    // The listener refers to this panel and has to go before the panel does; the server time is
    // looked up only while the game is built.
    if (ListeningServerTime && Game::Built())
        Game::ServerTime().OnChangeListeners.Remove(this, &ChallengePanel::OnServerTimeChange);
    DestroyView();
}

std::string ChallengePanel::Name() const {
    return challenge_->Id;
}

const std::string& ChallengePanel::Id() const {
    return challenge_->Id;
}

void ChallengePanel::DestroyView() {
    if (engine::Node* node = GameObject()) node->Destroy();
}

void ChallengePanel::CreateGameObject() {
    Panel::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    if (FillBar) FillBar->Init(view);
    Timer.Init(view->Find("Timer"));
}

bool ChallengePanel::AnimatesShowing() const {
    return !challenge_->Settings.ReplaceTasksPanel;
}

void ChallengePanel::Appear(float duration) {
    LocationsManager& locations = Game::Locations();
    ChallengesManager& challenges = Game::Challenges();
    const bool on_map = locations.IsMap() || (locations.Current() && locations.Current() == locations.Map());
    const bool here = on_map || locations.GetCurrentLocationId() == LocationId::Battlepass ||
                      (locations.IsSolitaire() && challenges.Enabled());
    // Outside the map, the battle pass and an enabled solitaire game nothing is drawn and
    // Panel::Appear isn't called.
    if (!here) return;
    // Counted before the hooks run, since a kind's gift code may read LevelsCompleted instead of
    // asking the manager again.
    LevelsCompleted = challenges.CalcLevelsCompleted(Id());
    ReinitGifts();
    if (FillBar) FillBar->FillRisks(*challenge_, Mode);
    UpdatePosition();
    bool shown = false;
    int32_t offset = 0;
    bool drawn = true;
    switch (Mode) {
        case ChallengePanelMode::Start:
            EndTime = ChallengesManager::CalcEndTime(*challenge_);
            UpdateTimerView();
            // Appear may run again without a Disappear between; the flag keeps the listener from
            // being added twice.
            if (!ListeningServerTime) {
                Game::ServerTime().OnChangeListeners.Add(this, &ChallengePanel::OnServerTimeChange);
                ListeningServerTime = true;
            }
            shown = true;
            break;
        case ChallengePanelMode::Win:
            // The bar first shows where it stood before the level just won.
            offset = -1;
            break;
        case ChallengePanelMode::Lose:
            // Set once and not followed: the lose-side popups show the end as it stands.
            EndTime = ChallengesManager::CalcEndTime(*challenge_);
            UpdateTimerView();
            shown = true;
            break;
        default: drawn = false; break;
    }
    if (drawn) {
        // With 3 of 10 levels done, a win draws the bar at 0.2 and PlayGrowingEffect takes it on
        // to 0.3; the start and lose modes draw 0.3 at once.
        UpdateFillBar(offset);
        UpdateGiftsView(offset);
        Timer.SetVisible(shown);
    }
    Panel::Appear(AnimatesShowing() ? duration : 0.0f);
}

void ChallengePanel::Disappear(float duration) {
    if (ListeningServerTime) {
        Game::ServerTime().OnChangeListeners.Remove(this, &ChallengePanel::OnServerTimeChange);
        ListeningServerTime = false;
    }
    Panel::Disappear(AnimatesShowing() ? duration : 0.0f);
}

void ChallengePanel::OnServerTimeChange() {
    UpdateTimerView();
    Game::Challenges().TryLose(*challenge_, EndTime);
}

void ChallengePanel::PlayGrowingEffect(float duration) {
    if (Mode == ChallengePanelMode::Win && FillBar) FillBar->ChangeProgress(CalcProgress(0), duration);
}

// A new gift is handed out still numbered 0, like a free one, so the caller must number it before
// asking again or it gets the same one. The pointer stays good as Gifts grows, since the vector
// moves only the owning pointers.
ChallengePanelGift* ChallengePanel::GetGift() {
    for (auto& gift : Gifts)
        if (gift->LevelNumber == 0) return gift.get();
    std::unique_ptr<ChallengePanelGift> made = CreateGift();
    if (!made) return nullptr;
    Gifts.push_back(std::move(made));
    return Gifts.back().get();
}

ChallengePanelGift* ChallengePanel::FindGiftToOpen() const {
    const int32_t completed = Game::Challenges().CalcLevelsCompleted(Id());
    for (const auto& gift : Gifts)
        if (gift->LevelNumber == completed) return gift.get();
    return nullptr;
}

float ChallengePanel::CalcProgress(int32_t win_levels_offset) const {
    // Guards the division; a challenge without levels counts as no progress.
    if (challenge_->NumLevels <= 0) return 0.0f;
    const int32_t completed = win_levels_offset + Game::Challenges().CalcLevelsCompleted(Id());
    return static_cast<float>(completed) / static_cast<float>(challenge_->NumLevels);
}

void ChallengePanel::UpdateFillBar(int32_t win_levels_offset) {
    if (!FillBar) return;
    FillBar->Progress = CalcProgress(win_levels_offset);
    FillBar->DrawProgress(FillBar->Progress);
    // A grow still running is stopped, or its next step would draw over this value.
    FillBar->KillTween();
}

void ChallengePanel::UpdateTimerView() {
    Timer.SetTime(EndTime - Game::ServerTime().Now());
}

} // namespace peaks
