// UNBUILT: the act engine's bodies, until they land beside their headers. Queues run their
// children in order, a redraw with effects plays the map's redraw, and every other kind completes
// at once. This file goes away when the engine's own bodies arrive.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/access/access.h"
#include "core/game.h"
#include "locations/locations_manager.h"
#include "scripted/acts/act.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/acts_factory.h"
#include "scripted/acts/composite_acts.h"
#include "scripted/acts/world_acts.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

namespace {

// Completes inside Start, so a queue passes straight over it. It keeps Act::Init, which does not
// read Children, so nested acts in its JSON are not created.
class UnbuiltInstantAct : public Act {
public:
    using Act::Start;
    void Start() override {
        SetPlayingAndStarted();
        Complete();
    }
};

} // namespace

namespace {
// Links the type text in the JSON to the enum. A name listed here is only recognised; which class
// runs it is decided in ActsFactory::Create, so "Wait" is found and yet runs as an instant act.
const std::pair<std::string_view, ActType> kActNames[] = {
    {"None", ActType::None},
    {"Queue", ActType::Queue},
    {"QueueLoop", ActType::QueueLoop},
    {"Together", ActType::Together},
    {"FirstEnabled", ActType::FirstEnabled},
    {"RandomOne", ActType::RandomOne},
    {"RandomEnabled", ActType::RandomEnabled},
    {"Wait", ActType::Wait},
    {"Log", ActType::Log},
    {"CallAct", ActType::CallAct},
    {"SetTimestamp", ActType::SetTimestamp},
    {"RemoveTimestamp", ActType::RemoveTimestamp},
    {"ShowTutorial", ActType::ShowTutorial},
    {"ShowDialogue", ActType::ShowDialogue},
    {"OpenPhotoPopup", ActType::OpenPhotoPopup},
    {"OpenDiaryPopup", ActType::OpenDiaryPopup},
    {"OpenChapterCompletePopup", ActType::OpenChapterCompletePopup},
    {"OpenInfographicPopup", ActType::OpenInfographicPopup},
    {"OpenLoadScreenPopup", ActType::OpenLoadScreenPopup},
    {"CloseLoadScreenPopup", ActType::CloseLoadScreenPopup},
    {"OpenRewardPopup", ActType::OpenRewardPopup},
    {"OpenRewardPopupAndTake", ActType::OpenRewardPopupAndTake},
    {"OpenSalePopup", ActType::OpenSalePopup},
    {"ShowSalesEffects", ActType::ShowSalesEffects},
    {"StartDistributor", ActType::StartDistributor},
    {"OpenPrestartBoosterPopup", ActType::OpenPrestartBoosterPopup},
    {"SetUpgradeStage", ActType::SetUpgradeStage},
    {"MoveTo", ActType::MoveTo},
    {"MoveToWithText", ActType::MoveToWithText},
    {"RedrawFast", ActType::RedrawFast},
    {"RedrawWithEffects", ActType::RedrawWithEffects},
    {"ShowPanels", ActType::ShowPanels},
    {"ShowPanelsUnderPopups", ActType::ShowPanelsUnderPopups},
    {"HidePanels", ActType::HidePanels},
    {"Load", ActType::Load},
    {"LoadVisibleViews", ActType::LoadVisibleViews},
    {"AddToRender", ActType::AddToRender},
    {"RemoveFromRender", ActType::RemoveFromRender},
    {"PlayAnim", ActType::PlayAnim},
    {"Redraw", ActType::Redraw},
    {"ViewAlphaEffect", ActType::ViewAlphaEffect},
    {"GiveChapterReward", ActType::GiveChapterReward},
    {"GiveChapterFinalReward", ActType::GiveChapterFinalReward},
    {"TakeChapterReward", ActType::TakeChapterReward},
    {"SetCharacterHardDisenabled", ActType::SetCharacterHardDisenabled},
    {"Goto", ActType::Goto},
    {"ShowMult", ActType::ShowMult},
    {"ShowMapIcons", ActType::ShowMapIcons},
    {"HideMapIcons", ActType::HideMapIcons},
    {"MouseLock", ActType::MouseLock},
    {"MouseUnlock", ActType::MouseUnlock},
    {"TryStartCharacter", ActType::TryStartCharacter},
    {"MoveCharacter", ActType::MoveCharacter},
    {"MoveCharacterByCurve", ActType::MoveCharacterByCurve},
    {"MoveCharacterToArea", ActType::MoveCharacterToArea},
    {"TeleportCharacter", ActType::TeleportCharacter},
    {"RotateCharacterToAngle", ActType::RotateCharacterToAngle},
    {"RotateCharacterToPosition", ActType::RotateCharacterToPosition},
    {"RotateCharacterToCharacter", ActType::RotateCharacterToCharacter},
    {"PlayCharacterAnim", ActType::PlayCharacterAnim},
    {"SetCharacterZ", ActType::SetCharacterZ},
    {"SetCharacterWanderAvailable", ActType::SetCharacterWanderAvailable},
    {"CharacterAppear", ActType::CharacterAppear},
    {"CharacterDisappear", ActType::CharacterDisappear},
    {"ShowSpeechBubble", ActType::ShowSpeechBubble},
    {"ShowSpeechBubbleWithDuration", ActType::ShowSpeechBubbleWithDuration},
    {"HideSpeechBubble", ActType::HideSpeechBubble},
    {"OpenSkipPanel", ActType::OpenSkipPanel},
    {"CloseSkipPanel", ActType::CloseSkipPanel},
    {"MapInputLock", ActType::MapInputLock},
    {"MapInputUnlock", ActType::MapInputUnlock},
    {"OpenAppRatingPopup", ActType::OpenAppRatingPopup},
    {"RestoreLostPurchases", ActType::RestoreLostPurchases},
};
} // namespace

// Exact, case-sensitive search: "Queue" is found, "queue" gives nullopt, and the factory then
// throws.
std::optional<ActType> FindActType(std::string_view text) {
    for (const auto& [name, type] : kActNames)
        if (name == text) return type;
    return std::nullopt;
}

Act::Act() = default;
Act::~Act() = default;

void Act::Init(ActType type, const ActJson& json) {
    type_ = type;
    Access = Access::TryCreate(&json.Access);
    TimeScale = json.TimeScale;
    Mass = json.Mass;
}

bool Act::Enabled() {
    // An act without an access condition is enabled.
    return !Access || Access->IsEnabled();
}

// Only marks the act as playing; a subclass that keeps this body has to be completed from
// elsewhere.
void Act::Start() {
    SetPlayingAndStarted();
}

// Ends a playing act without calling its completion callback, so the owner is not told to go on.
void Act::Cancel() {
    if (playing_) Stop();
}

void Act::Stop() {
    ClearPlaying();
}

void Act::MultiplyTimeScale(float k) {
    // The result is kept from falling below MinTimeScale, so a tiny or zero k cannot bring the
    // scale to nothing.
    TimeScale = std::max(TimeScale * k, MinTimeScale);
}

void Act::SetStarted(bool value) {
    started_ = value;
}

void Act::Start(Action callback) {
    // Stored before Start, because an instant act completes within that call and needs the
    // callback already in place.
    OnCompleteCallback = std::move(callback);
    Start();
}

void Act::Complete() {
    // The callback is moved to a local first, since it may start this act again and store a new
    // one. Stop comes before the call for the same reason: afterwards it would end the new run.
    // Nothing reads a member once the callback has run.
    Action callback = std::move(OnCompleteCallback);
    Stop();
    if (callback) callback();
}

void Act::OnDestroy() {
    ClearPlaying();
}

void ActWithChildren::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    // Creation recurses through the factory, so a whole tree is built here in JSON order. One
    // unknown type deep inside throws and abandons the tree.
    for (const ActJson& child : json.Children) Children.push_back(ActsFactory::Create(child));
}

void ActWithChildren::Stop() {
    // Children that are not playing are left alone, so their Stop does not run needlessly.
    for (const auto& child : Children)
        if (child->Playing()) child->Stop();
    Act::Stop();
}

void ActWithChildren::MultiplyTimeScale(float k) {
    Act::MultiplyTimeScale(k);
    for (const auto& child : Children) child->MultiplyTimeScale(k);
}

void ActWithChildren::SetStarted(bool value) {
    Act::SetStarted(value);
    // Children get false whatever the parent gets, so a parent that starts again finds them not
    // started.
    for (const auto& child : Children) child->SetStarted(false);
}

void ActQueue::Start() {
    // Has to precede Next, which returns at once when the queue is not playing.
    SetPlayingAndStarted();
    Index = 0;
    Next();
}

void ActQueue::Cancel() {
    // Reaches children that already ran and those still to come, not just the current one, so each
    // can settle its own lasting effect.
    CancelChildren();
    if (Playing()) Stop();
}

void ActQueue::Stop() {
    Current = nullptr;
    ActWithChildren::Stop();
}

void ActQueue::CancelChildren() {
    // Walks a copy of the list, so a Cancel that changes Children cannot break the loop, and the
    // copied pointers keep the acts alive.
    for (const auto& child : std::vector<std::shared_ptr<Act>>(Children)) child->Cancel();
}

void ActQueue::UpdateCurrentAct() {
    Current = nullptr;
    while (Index < Children.size()) {
        // Index always ends one past the chosen child. With the first child disabled and the
        // second enabled, it goes from 0 to 2 and Current is the second. If none is left, Current
        // stays null.
        const auto& child = Children[Index++];
        // Asked when the child's turn comes, so the effects of earlier acts can open or close
        // later ones.
        if (child->Enabled()) {
            Current = child;
            return;
        }
    }
}

void ActQueue::DoAfterChildComplete() {
    Next();
}

void ActQueue::OnChildComplete() {
    DoAfterChildComplete();
}

void ActQueue::RunCurrent() {
    // The local copy keeps the child alive during Start: an instant child calls back into Next,
    // which replaces Current before Start has returned.
    const std::shared_ptr<Act> current = Current;
    current->Start(Action(this, &ActQueue::OnChildComplete));
}

void ActQueue::Next() {
    // A child may report its end after the queue was stopped; the queue then must not advance.
    if (!Playing()) return;
    UpdateCurrentAct();
    // Also the path of a queue that is empty or has every child disabled: it completes within
    // Start.
    if (!Current) {
        Complete();
        return;
    }
    RunCurrent();
}

void ActRedrawWithEffects::Start() {
    SetPlayingAndStarted();
    auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Map());
    if (!map) {
        Complete();
        return;
    }
    // Added before the redraw begins, so an immediate finish is heard. Stop must remove the same
    // pair, the Act pointer and Act::Complete.
    map->OnRedrawCompleteListeners.Add(static_cast<Act*>(this), &Act::Complete);
    map->RedrawWithEffects();
}

void ActRedrawWithEffects::Stop() {
    if (auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Map())) {
        // Removed before StopRedraw, so a completion raised there cannot enter Complete again.
        map->OnRedrawCompleteListeners.Remove(static_cast<Act*>(this), &Act::Complete);
        // Playing() still holds here because Act::Stop comes last. After a redraw that ended by
        // itself Redrawing() should be false, so only an interrupted one is stopped.
        if (Playing() && map->Redrawing()) map->StopRedraw();
    }
    Act::Stop();
}

std::shared_ptr<Act> ActsFactory::Create(const ActJson& json) {
    const std::optional<ActType> type = FindActType(json.Type);
    if (!type) throw std::invalid_argument("Requested value '" + json.Type + "' was not found.");
    std::shared_ptr<Act> act = Create(*type);
    // The other overload returns an act without settings; Init fills them in before the act is
    // handed out.
    act->Init(*type, json);
    return act;
}

std::shared_ptr<Act> ActsFactory::Create(ActType type) {
    switch (type) {
        case ActType::Queue: return std::make_shared<ActQueue>();
        case ActType::RedrawWithEffects: return std::make_shared<ActRedrawWithEffects>();
        // Other kinds, among them QueueLoop and Together, land here and complete at once.
        default: return std::make_shared<UnbuiltInstantAct>();
    }
}

} // namespace peaks
