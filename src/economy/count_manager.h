#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"

namespace peaks {

// A saved amount the player owns: the base of the coins, the gems and the lives. Part of the
// amount can be hidden: a reward popup grants coins at once (so they are saved and can be spent)
// but hides them, so that the panels keep the old number until the flying coins land and reveal
// them. The hidden part is never stored; after a restart nothing is hidden.
class CountManager : public engine::Object {
public:
    ~CountManager() override = default;

    int32_t Count() const { return count_; }
    int32_t CountHidden() const { return count_hidden_; }
    // What panels and popups show.
    int32_t CountVisible() const { return count_ - count_hidden_; }

    // A negative value raises "Cant SetCount(n)" and changes nothing.
    virtual void SetCount(int32_t value);
    void Add(int32_t count) { SetCount(count_ + count); }
    void Spend(int32_t count) { SetCount(count_ - count); }

    // A negative value raises "Cant SetHiddenCount(n)". The event fires also when nothing changed.
    void SetHidden(int32_t count);
    void AddHidden(int32_t count) { SetHidden(count_hidden_ + count); }
    void RemoveHidden(int32_t count) { SetHidden(count_hidden_ - count); }
    void RemoveHidden();
    void OnChange() { OnChangeListeners.Invoke(); }

    virtual void Clear();
    // Null clears. A missing "count" reads as 0. No event.
    virtual void ReadStates(const engine::json::object* data);
    virtual engine::json::object GetStates() const;

    engine::Event<> OnChangeListeners;

protected:
    int32_t count_ = 0;
    int32_t count_hidden_ = 0;
};

} // namespace peaks
