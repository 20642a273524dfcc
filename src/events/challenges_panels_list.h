#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "events/challenge_panel_mode.h"
#include "ui/panels/panels_list.h"

namespace engine {
class Node;
}

namespace peaks {

class ChallengePanel;

// The panels of the running challenges in the level popups. Each popup refills the list with
// its mode while it loads; the panels are made once and kept for reuse, so a refill only
// decides which of them the popup shows.
class ChallengesPanelsList : public PanelsList {
public:
    static constexpr const char* kName = "Challenges";
    static constexpr float kLosingPanelHideDuration = 0.15f;
    using FollowUp = engine::Callback<void()>;

    ChallengesPanelsList();
    ~ChallengesPanelsList() override;

    void Refill(ChallengePanelMode mode);
    // The kept panel, or a new one from the challenge; none for an unknown challenge or a kind
    // without panel.
    ChallengePanel* FindPanel(const std::string& id);
    // Puts the panels that take the level tasks' place under the popup's view, or takes them out.
    void UpdatePanels(engine::Node* parent);
    void TryShowAndHidePanels(bool show);
    void PlayGrowingEffect(float duration);
    // Hides and drops the panels whose challenge has ended.
    void RemoveLosingPanels();
    void SetAutoHideByPopups(bool value) override;
    ChallengePanelMode Mode() const { return mode_; }
    std::vector<ChallengePanel*> Panels() const;

    // A panel's own button asks for something once the popup around it has made way.
    engine::Event<FollowUp> OnSomeClickListeners;

protected:
    void AppearPanels() override;
    void DisappearPanels(float duration) override;

private:
    void ForwardClickListeners(bool add);
    void Relay(FollowUp follow_up);

    // Every panel made, by name, while the list does not hold it.
    engine::OrderedMap<std::string, std::unique_ptr<ChallengePanel>> Dict;
    ChallengePanelMode mode_ = ChallengePanelMode::Start;
    bool watching_losses_ = false;
};

} // namespace peaks
