/*
 * Runs acts that contain or call other acts, plus the two simple ones that wait and log. A
 * composite points a child's OnCompleteCallback at its own handler and starts it; the handler then
 * moves on to the next child or completes the composite. A child may complete inside its own
 * Start(), so counters, indexes and flags must be right before the child is started, and the child
 * is held by a shared pointer meanwhile. Stop() passes down to what is running without completing
 * the composite, while Cancel() first lets enabled children cancel themselves and then stops
 * whatever still plays.
 */
#include "scripted/acts/composite_acts.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/game.h"
#include "engine/base/log.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/act_map.h"
#include "scripted/acts/acts_factory.h"
#include "tween/kiv_tween.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/location/themed_location_acts.h"

namespace peaks {

namespace {

// Callers use the result as an index or a roll, so they rely on it being from 0 to count - 1, and
// they make sure that count is above zero.
int32_t RandomBelow(int32_t count) {
    return engine::Services::Random().Range(0, count);
}

// The child that a roll of r in [0, total) lands on, walking from the last to the first.
template <class List, class MassOf>
auto PickByMass(const List& children, int32_t r, MassOf mass_of) -> typename List::value_type {
    // With masses 2, 3 and 5 a roll of 0 to 4 takes the third child, 5 to 7 the second, 8 and 9
    // the first. A child of mass 0 cannot be taken, because subtracting nothing leaves r at zero
    // or above. An empty list gives null.
    for (size_t k = children.size(); k-- > 0;) {
        r -= mass_of(children[k]);
        if (r < 0) return children[k];
    }
    return nullptr;
}

} // namespace

// Children ------------------------------------------------------------------------------------

void ActWithChildren::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    for (const ActJson& record : json.Children) {
        std::shared_ptr<peaks::Act> child = ActsFactory::Create(record);
        // The child has already scaled its own children by now, so the factors of all levels
        // multiply: a leaf inside composites of 2 and 0.5 is multiplied by both. A record that the
        // factory refuses raises out of here and ends the building of the whole script.
        child->MultiplyTimeScale(json.TimeScale);
        Children.push_back(std::move(child));
    }
}

void ActWithChildren::Stop() {
    // A child's stop may reach back here; walk a copy.
    const std::vector<std::shared_ptr<peaks::Act>> children = Children;
    for (const auto& child : children)
        if (child->Playing()) child->Stop();
    ClearPlaying();
}

// Must be called before SetPlayingAndStarted(), because Playing() is how it recognises an earlier
// run. It leaves the flag itself to the start that follows.
void ActWithChildren::StopEarlierRun() {
    if (!Playing()) return;
    const std::vector<std::shared_ptr<peaks::Act>> children = Children;
    for (const auto& child : children)
        if (child->Playing()) child->Stop();
}

void ActWithChildren::MultiplyTimeScale(float k) {
    Act::MultiplyTimeScale(k);
    for (const auto& child : Children) child->MultiplyTimeScale(k);
}

void ActWithChildren::SetStarted(bool value) {
    Act::SetStarted(value);
    // The children get false whatever the composite gets, so they count as not yet started in the
    // new state; nested composites pass it further down.
    for (const auto& child : Children) child->SetStarted(false);
}

// Queue ---------------------------------------------------------------------------------------

void ActQueue::Start() {
    StopEarlierRun();
    SetPlayingAndStarted();
    Index = 0;
    Current = nullptr;
    Next();
}

void ActQueue::Next() {
    UpdateCurrentAct();
    if (!Current) {
        Complete();
        return;
    }
    RunCurrent();
}

void ActQueue::RunCurrent() {
    // Held here: the child may complete, and the queue be cleared, before Start() returns.
    std::shared_ptr<peaks::Act> child = Current;
    child->OnCompleteCallback = {this, &ActQueue::OnChildComplete};
    child->Start();
}

// Index is moved past the child before it runs, so a completion inside its start already finds the
// next place. With a disabled first child and an enabled second one, Current is the second and
// Index is 2. A skipped child is not asked again in this run.
void ActQueue::UpdateCurrentAct() {
    while (true) {
        if (Index >= Children.size()) {
            Current = nullptr;
            return;
        }
        Current = Children[Index];
        ++Index;
        if (Current->Enabled()) return;
    }
}

void ActQueue::OnChildComplete() {
    // Cleared before going on, so a Stop() caused by what follows does not stop a child that has
    // already finished.
    Current = nullptr;
    DoAfterChildComplete();
}

void ActQueue::DoAfterChildComplete() {
    Next();
}

// Enabled children are cancelled even if the queue has not reached them or is not playing. A
// child's cancel may end the queue, so Playing() is asked afterwards.
void ActQueue::Cancel() {
    CancelChildren();
    if (Playing()) Stop();
}

void ActQueue::CancelChildren() {
    const std::vector<std::shared_ptr<peaks::Act>> children = Children;
    for (const auto& child : children)
        if (child->Enabled()) child->Cancel();
}

void ActQueue::Stop() {
    // Moved out first, so a stop that reaches back here finds Current empty and does not stop the
    // child twice. This also reaches a running child that Clear() has taken out of the list.
    if (std::shared_ptr<peaks::Act> current = std::move(Current)) current->Stop();
    Current = nullptr;
    ActWithChildren::Stop();
}

// Loop ----------------------------------------------------------------------------------------

ActQueueLoop::~ActQueueLoop() = default;

void ActQueueLoop::Start() {
    if (tween_) tween_->Reset(nullptr);
    // The flags are reset before the base start, which picks the first child right away.
    // first_pick_ keeps that pick, which is at index 0 too, from counting as the end of a pass.
    wrapped_ = false;
    waited_ = false;
    first_pick_ = true;
    ActQueue::Start();
}

void ActQueueLoop::UpdateCurrentAct() {
    const size_t n = Children.size();
    // At most one look at each child, so with every child disabled, or none at all, Current ends
    // up null and the loop completes instead of searching on.
    for (size_t tries = 0; tries < n; ++tries) {
        // Index is kept between picks, and the list may have become shorter since.
        if (Index >= n) Index = 0;
        // Back at the first child: a pass is over.
        if (Index == 0 && !first_pick_) wrapped_ = true;
        first_pick_ = false;
        Current = Children[Index];
        Index = Index == n - 1 ? 0 : Index + 1;
        if (Current->Enabled()) return;
    }
    Current = nullptr;
}

void ActQueueLoop::Next() {
    UpdateCurrentAct();
    if (!Current) {
        Complete();
        return;
    }
    if (wrapped_) {
        wrapped_ = false;
        // waited_ is read and cleared together, so it speaks for the pass just ended. If some
        // child did wait, the call stack has unwound in between and the next pass may start
        // directly.
        const bool waited = waited_;
        waited_ = false;
        if (!waited) {
            // Every child of the last pass completed inside its own start: going round again
            // now would only nest deeper, so the circle goes on at the next frame.
            tween_ = KivTween::Reset(tween_, nullptr);
            tween_->DoAfter({this, &ActQueueLoop::RunDeferred}, 0);
            return;
        }
    }
    std::shared_ptr<peaks::Act> child = Current;
    RunCurrent();
    // Playing() of the child is needed as well: a single child that completes at once has already
    // been picked again for the next frame, so Current equals it although it is not running.
    if (Playing() && Current == child && child->Playing()) waited_ = true;
}

// Runs the child that Next() had already picked; calling Next() again would skip it. The loop may
// have been stopped while the timer was pending, hence the check.
void ActQueueLoop::RunDeferred() {
    if (!Playing() || !Current) return;
    std::shared_ptr<peaks::Act> child = Current;
    RunCurrent();
    if (Playing() && Current == child && child->Playing()) waited_ = true;
}

void ActQueueLoop::Stop() {
    // Between two passes the pending timer may be all that carries the loop on, so it is killed
    // before the children are stopped.
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
    ActQueue::Stop();
}

// First enabled ------------------------------------------------------------------------------

void ActFirstEnabled::CancelChildren() {
    for (const auto& child : Children) {
        if (!child->Enabled()) continue;
        // Held, because the cancel may change Children. Returning straight after it means the list
        // is not walked any further, so no copy is needed.
        std::shared_ptr<peaks::Act> first = child;
        first->Cancel();
        return;
    }
}

// Completes where the queue would go on to the next child, so the children after the chosen one do
// not run.
void ActFirstEnabled::DoAfterChildComplete() {
    Complete();
}

// Together ------------------------------------------------------------------------------------

void ActTogether::Start() {
    StopEarlierRun();
    SetPlayingAndStarted();
    std::vector<std::shared_ptr<peaks::Act>> enabled;
    // The conditions are all asked before the first start, so what one child does cannot enable or
    // disable another within this run.
    for (const auto& child : Children)
        if (child->Enabled()) enabled.push_back(child);
    if (enabled.empty()) {
        Complete();
        return;
    }
    // Counted before any child starts, so children that complete at once are counted right.
    NumChildrenPlaying = static_cast<int>(enabled.size());
    // Playing() alone cannot tell a restart from this run. If a child's completion starts the act
    // again, run_ goes from 1 to 2, and this loop, still holding 1, leaves instead of starting the
    // children a second time.
    const uint32_t run = ++run_;
    for (const auto& child : enabled) {
        // A child's completion may have ended this run, or even started the next one.
        if (!Playing() || run != run_) return;
        child->OnCompleteCallback = {this, &ActTogether::OnChildComplete};
        child->Start();
    }
}

void ActTogether::OnChildComplete() {
    if (--NumChildrenPlaying <= 0) Complete();
}

void ActTogether::Cancel() {
    const std::vector<std::shared_ptr<peaks::Act>> children = Children;
    for (const auto& child : children)
        if (child->Enabled()) child->Cancel();
    // Children that complete while being cancelled count down as usual and may already have
    // completed the act.
    if (Playing()) Stop();
}

// Random one ----------------------------------------------------------------------------------

void ActRandomOne::Init(ActType type, const ActJson& json) {
    ActWithChildren::Init(type, json);
    // Summed once, from the children the record gave; Start() uses this total without adding up
    // again.
    SumMass = 0;
    for (const auto& child : Children) SumMass += child->Mass;
}

void ActRandomOne::Start() {
    StopEarlierRun();
    Current = nullptr;
    SetPlayingAndStarted();
    if (Children.empty()) {
        Complete();
        return;
    }
    std::shared_ptr<peaks::Act> chosen;
    if (SumMass <= 0) {
        chosen = Children[static_cast<size_t>(RandomBelow(static_cast<int32_t>(Children.size())))];
    } else {
        chosen = PickByMass(Children, RandomBelow(SumMass), [](const auto& child) { return child->Mass; });
    }
    if (!chosen) {
        Complete();
        return;
    }
    RunChild(chosen);
}

// The reference is to a pointer that Start() holds, not to Current, so the child stays alive when
// its completion clears Current.
void ActRandomOne::RunChild(const std::shared_ptr<peaks::Act>& child) {
    Current = child;
    child->OnCompleteCallback = {this, &ActRandomOne::OnChildComplete};
    child->Start();
}

void ActRandomOne::OnChildComplete() {
    Current = nullptr;
    Complete();
}

void ActRandomOne::Stop() {
    if (std::shared_ptr<peaks::Act> current = std::move(Current)) current->Stop();
    Current = nullptr;
    ActWithChildren::Stop();
}

// Random enabled ------------------------------------------------------------------------------

void ActRandomEnabled::Init(ActType type, const ActJson& json) {
    ActWithChildren::Init(type, json);
    // Conditions are not asked here, so a disabled child with a mass counts too. If every child
    // with a mass is disabled at the start, the act completes without running a child that has
    // none.
    HasAnyWithMass = std::any_of(Children.begin(), Children.end(), [](const auto& child) { return child->Mass > 0; });
}

void ActRandomEnabled::Start() {
    StopEarlierRun();
    Current = nullptr;
    SetPlayingAndStarted();
    if (Children.empty()) {
        Complete();
        return;
    }
    Act* chosen = nullptr;
    if (HasAnyWithMass) {
        TmpActsArray.clear();
        TmpActsArray.reserve(Children.size());
        int32_t total = 0;
        for (const auto& child : Children) {
            if (child->Mass > 0 && child->Enabled()) {
                TmpActsArray.push_back(child.get());
                total += child->Mass;
            }
        }
        // With no candidates the roll is skipped, as there is no range to draw from, and
        // PickByMass() returns null for the empty list.
        const int32_t r = TmpActsArray.empty() ? 0 : RandomBelow(total);
        chosen = PickByMass(TmpActsArray, r, [](const Act* child) { return child->Mass; });
        TmpActsArray.clear();
    } else {
        const int32_t n = static_cast<int32_t>(Children.size());
        const int32_t a = RandomBelow(n);
        for (int32_t k = 1; k <= n && !chosen; ++k) {
            // Adding n keeps the index from going negative. With n = 4 and a = 1 the order is 0,
            // 3, 2, 1, so child a itself comes last. A disabled child passes its chance on to the
            // one before it.
            Act* child = Children[static_cast<size_t>((a - k + n) % n)].get();
            if (child->Enabled()) chosen = child;
        }
    }
    if (!chosen) {
        Complete();
        return;
    }
    RunChild(chosen);
}

void ActRandomEnabled::RunChild(Act* child) {
    // Finds the shared pointer that belongs to the raw one, so the child can be held while it runs
    // even if its completion clears Current.
    for (const auto& owned : Children)
        if (owned.get() == child) Current = owned;
    std::shared_ptr<peaks::Act> held = Current;
    held->OnCompleteCallback = {this, &ActRandomEnabled::OnChildComplete};
    held->Start();
}

void ActRandomEnabled::OnChildComplete() {
    Current = nullptr;
    Complete();
}

void ActRandomEnabled::Stop() {
    if (std::shared_ptr<peaks::Act> current = std::move(Current)) current->Stop();
    Current = nullptr;
    ActWithChildren::Stop();
}

// Call ----------------------------------------------------------------------------------------

void ActCallAct::Init(ActType type, const ActJson& json) {
    // Qualified because this class has a member called Act, which hides the class name inside it.
    peaks::Act::Init(type, json);
    ActName = json.Id;
}

void ActCallAct::Start() {
    SetPlayingAndStarted();
    ThemedLocation* map = ActMap();
    peaks::Act* called = map ? map->Acts().Find(ActName) : nullptr;
    if (!called) {
        engine::log::Error("Cant find act {}", ActName);
        Complete();
        return;
    }
    // Noted before the start, since a called script that completes at once clears it again in
    // OnActComplete(); set afterwards, it would point at a finished script.
    Act = called;
    called->OnCompleteCallback = {this, &ActCallAct::OnActComplete};
    called->Start();
}

void ActCallAct::OnActComplete() {
    Act = nullptr;
    Complete();
}

void ActCallAct::Cancel() {
    if (Playing()) {
        // The called script may complete during its cancel and so clear Act; Stop() copes with
        // finding it empty.
        if (peaks::Act* called = Act.Peek()) called->Cancel();
        Stop();
    }
}

void ActCallAct::Stop() {
    // The flag and Act are cleared before the called script is stopped, so scripts that call each
    // other in a circle do not stop one another endlessly: the second visit finds nothing to stop.
    ClearPlaying();
    peaks::Act* called = Act.Peek();
    Act = nullptr;
    if (called) called->Stop();
}

// Wait ----------------------------------------------------------------------------------------

ActWait::~ActWait() = default;

void ActWait::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    // A Duration above 0.01 wins and Value is not even read. Otherwise Value must be whole
    // seconds: "3" waits 3, "0" is allowed, and "1.5" or an empty text raises.
    if (json.Duration > 0.01f) {
        Delay = json.Duration;
        return;
    }
    int32_t seconds = 0;
    const char* begin = json.Value.data();
    const char* end = begin + json.Value.size();
    auto [at, error] = std::from_chars(begin, end, seconds);
    if (json.Value.empty() || error != std::errc() || at != end)
        throw std::invalid_argument("ActWait: the wait is neither a Duration nor whole seconds in Value: '" +
                                    json.Value + "'");
    Delay = static_cast<float>(seconds);
}

void ActWait::Start() {
    SetPlayingAndStarted();
    Tween = KivTween::Reset(Tween, nullptr);
    // Scaled at the start and not in Init(), because the composites around this act multiply its
    // time scale after its Init() has run.
    Tween->DoAfter({this, &ActWait::Complete}, ScaleTime(Delay));
}

void ActWait::Stop() {
    if (Tween) {
        // Killed so that the timer cannot complete an act that has been stopped.
        Tween->Kill();
        Tween = nullptr;
    }
    ClearPlaying();
}

// Log -----------------------------------------------------------------------------------------

void ActLog::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    Message = json.Value;
}

void ActLog::Start() {
    SetPlayingAndStarted();
    // The message is passed as an argument and not as the format, so braces in it are printed as
    // they stand.
    engine::log::Info("{}", Message);
    Complete();
}

} // namespace peaks
