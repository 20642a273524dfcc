#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace peaks {

class Popup;

// Hidden popups by name, the most recently hidden on top. Popups of one name are
// interchangeable, so the next opening of that name gets this very instance and its view back.
class PopupsPool {
public:
    bool Has(const std::string& name) const;
    Popup* Take(const std::string& name);
    void Push(const std::string& name, Popup* popup);
    std::vector<Popup*>& GetStack(const std::string& name);

private:
    std::map<std::string, std::vector<Popup*>> pool_;
};

// Counts the popups that are open (from being counted in to being back in the pool, loading
// and animating included) and keeps the pool of hidden ones. There is no queue: a popup opened
// over another stacks on top. Panels hide while the count is above zero, and the back key
// reaches only the popup counted in last of those still counted.
class PopupsManager {
public:
    using Factory = std::unique_ptr<Popup> (*)();

    PopupsManager();
    ~PopupsManager();

    Popup* CreateToOpen(const std::string& name, Factory make);
    void OnPopupHideComplete(const std::string& name, Popup* popup);
    void DecCountOpened();

    int CountOpened() const { return count_opened_; }
    PopupsPool& Pool() { return pool_; }
    // The popup counted in last among those still counted, or null.
    Popup* Top() const { return opened_.empty() ? nullptr : opened_.back(); }
    // Every popup still counted, in the order counted in: one counted in early (a reward effect's
    // popup made ready ahead) may show over one counted later that waits for its turn.
    const std::vector<Popup*>& Opened() const { return opened_; }

    engine::Event<> OnChangeListeners;
    engine::Event<> OnCloseAllListeners;

private:
    int count_opened_ = 0;
    PopupsPool pool_;
    std::vector<Popup*> opened_;
    std::vector<std::unique_ptr<Popup>> instances_;
};

} // namespace peaks
