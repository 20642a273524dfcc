#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scripted/acts/act.h"

namespace peaks {

class KivTween;

// Base of the acts that own children: stopping, time scales and resets reach the whole tree.
class ActWithChildren : public Act {
public:
    using Act::Start;

    void Init(ActType type, const ActJson& json) override;
    void Stop() override;
    void MultiplyTimeScale(float k) override;
    void SetStarted(bool value) override;

    bool Empty() const { return Children.empty(); }
    void Clear() { Children.clear(); }
    void Add(std::shared_ptr<Act> act) { Children.push_back(std::move(act)); }
    void AddRange(const std::vector<std::shared_ptr<Act>>& acts) {
        Children.insert(Children.end(), acts.begin(), acts.end());
    }
    const std::vector<std::shared_ptr<Act>>& GetChildren() const { return Children; }

    std::vector<std::shared_ptr<Act>> Children;

protected:
    // A composite started again while it plays (a call of a script that is running) first stops
    // what the earlier run still has going, so that run's late completions cannot move the new one.
    void StopEarlierRun();
};

// Runs its enabled children one after another; a child's condition is asked when the queue
// reaches it. Children that complete at once make the queue advance within the same call.
class ActQueue : public ActWithChildren {
public:
    using Act::Start;
    void Start() override;
    void Cancel() override;
    void Stop() override;

    virtual void CancelChildren();
    virtual void UpdateCurrentAct();
    virtual void DoAfterChildComplete();

    std::shared_ptr<Act> Current;
    size_t Index = 0;

protected:
    void OnChildComplete();
    // Starts Current with the queue's handler.
    void RunCurrent();
    // Picks the next child and runs it, or completes.
    virtual void Next();
};

// Runs its enabled children in a circle for as long as one of them is enabled. A pass in which
// every child completed at once goes on at the next frame, so the circle never recurses.
class ActQueueLoop : public ActQueue {
public:
    using Act::Start;
    ~ActQueueLoop() override;
    void Start() override;
    void Stop() override;
    void UpdateCurrentAct() override;

protected:
    void Next() override;

private:
    void RunDeferred();

    KivTween* tween_ = nullptr;
    // The circle passed its end while choosing the child now current.
    bool wrapped_ = false;
    bool first_pick_ = true;
    // Some child of the current pass did not complete inside its own start.
    bool waited_ = false;
};

// Runs the first enabled child only.
class ActFirstEnabled : public ActQueue {
public:
    void CancelChildren() override;
    void DoAfterChildComplete() override;
};

// Starts its enabled children at once and completes when all have.
class ActTogether : public ActWithChildren {
public:
    using Act::Start;
    void Start() override;
    void Cancel() override;

    int NumChildrenPlaying = 0;

private:
    void OnChildComplete();
    uint32_t run_ = 0;
};

// Runs one child picked by chance, by mass when the children have any, else uniformly; the
// children's conditions are not asked.
class ActRandomOne : public ActWithChildren {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Stop() override;

    std::shared_ptr<Act> Current;
    int SumMass = 0;

private:
    void RunChild(const std::shared_ptr<Act>& child);
    void OnChildComplete();
};

// Runs one enabled child picked by chance: by mass among the enabled children that have one, or,
// when no child has a mass, the first enabled one counting down from a random place.
class ActRandomEnabled : public ActWithChildren {
public:
    using Act::Start;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Stop() override;

    std::shared_ptr<Act> Current;
    std::vector<Act*> TmpActsArray;
    bool HasAnyWithMass = false;

private:
    void RunChild(Act* child);
    void OnChildComplete();
};

// Runs another script of the map's dictionary, by name.
class ActCallAct : public Act {
public:
    using Act::Start;

    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Cancel() override;
    void Stop() override;

    std::string ActName;
    engine::Ref<peaks::Act> Act;

private:
    void OnActComplete();
};

class ActWait : public Act {
public:
    using Act::Start;

    ~ActWait() override;
    void Init(ActType type, const ActJson& json) override;
    void Start() override;
    void Stop() override;

    float Delay = 0;
    KivTween* Tween = nullptr;
};

class ActLog : public Act {
public:
    using Act::Start;

    void Init(ActType type, const ActJson& json) override;
    void Start() override;

    std::string Message;
};

} // namespace peaks
