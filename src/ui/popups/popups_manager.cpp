/*
 * Hands out popups by name, reusing pooled ones before making new ones, and tracks which are open.
 * CreateToOpen counts a popup in, and OnPopupHideComplete pools it and counts it out. The manager
 * owns each instance for good through instances_; the pool and opened_ hold plain pointers.
 */
#include "ui/popups/popups_manager.h"

#include <algorithm>
#include <stdexcept>

#include "ui/popups/popup.h"

namespace peaks {

bool PopupsPool::Has(const std::string& name) const {
    auto it = pool_.find(name);
    // Looks up with find, since GetStack would add an empty entry.
    return it != pool_.end() && !it->second.empty();
}

Popup* PopupsPool::Take(const std::string& name) {
    auto& stack = GetStack(name);
    if (stack.empty()) return nullptr;
    Popup* popup = stack.back();
    stack.pop_back();
    return popup;
}

void PopupsPool::Push(const std::string& name, Popup* popup) {
    GetStack(name).push_back(popup);
}

std::vector<Popup*>& PopupsPool::GetStack(const std::string& name) {
    return pool_[name];
}

PopupsManager::PopupsManager() = default;
// Defined here because destroying instances_ needs the complete Popup type, which the header only
// declares.
PopupsManager::~PopupsManager() = default;

Popup* PopupsManager::CreateToOpen(const std::string& name, Factory make) {
    ++count_opened_;
    // Listeners see the new count, but Top() is still the previous popup.
    OnChangeListeners();
    Popup* popup = pool_.Take(name);
    if (!popup) {
        instances_.push_back(make());
        popup = instances_.back().get();
    }
    popup->Reborn(name);
    popup->stage_ = Popup::Stage::CountedIn;
    opened_.push_back(popup);
    return popup;
}

void PopupsManager::OnPopupHideComplete(const std::string& name, Popup* popup) {
    pool_.Push(name, popup);
    // Closing B in A, B, C leaves A, C, so Top() stays C.
    opened_.erase(std::remove(opened_.begin(), opened_.end(), popup), opened_.end());
    DecCountOpened();
}

void PopupsManager::DecCountOpened() {
    --count_opened_;
    if (count_opened_ < 0) throw std::logic_error("Popups CountOpened < 0!");
    OnChangeListeners();
    // The count is read again after the listeners: if one of them opened a popup, this event does
    // not fire.
    if (count_opened_ == 0) OnCloseAllListeners();
}

} // namespace peaks
