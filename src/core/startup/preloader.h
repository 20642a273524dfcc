#pragma once

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "engine/base/routine.h"

namespace peaks {

// One job of the start-up behind the load screen. Start begins it and Complete ends it; the
// first loader's routine awaits a loader with `co_await loader.Await()`, which ends at once when
// the loader has already completed. A loader may be started again; Start resets it.
class Preloader : public engine::Object {
public:
    using Done = engine::Callback<void()>;

    virtual void Start(Done callback);
    virtual void Clear();
    virtual float CalcProgress() const { return completed_ ? 1.0f : 0.0f; }

    bool Completed() const { return completed_; }
    engine::Until Await() { return engine::Until({this, &Preloader::Completed}); }
    // Takes the callback, clears, marks completed, then calls the callback.
    void Complete();

private:
    bool completed_ = false;
    Done on_complete_;
};

// Loaders that keep the base behaviour: the store's in-app update and extra levels have nothing
// to do on this platform.
class InAppUpdateLoader : public Preloader {};
class ExtendedLevelsLoader : public Preloader {};

} // namespace peaks
