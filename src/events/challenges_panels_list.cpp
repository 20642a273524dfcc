/*
 * Moves challenge panels between the base list, which holds those a popup shows, and Dict, which
 * owns the ones set aside. Refill empties the list into Dict and takes back the panels the manager
 * names for the mode, creating those not made yet. While panels of mode Start are on screen, the
 * list listens for ended challenges and sets their panels aside. Clicks on a panel are passed on
 * through the list's own event.
 */
#include "events/challenges_panels_list.h"

#include "core/game.h"
#include "engine/scene/node.h"
#include "events/challenge.h"
#include "events/challenge_panel.h"
#include "events/challenge_settings.h"
#include "events/challenges_manager.h"

namespace peaks {

ChallengesPanelsList::ChallengesPanelsList() : PanelsList(kName, false) {}

ChallengesPanelsList::~ChallengesPanelsList() {
    // The flag tells whether a listener is still registered, and the manager is reached only while
    // the game is built.
    if (watching_losses_ && Game::Built())
        Game::Challenges().OnChangeListeners.Remove(this, &ChallengesPanelsList::RemoveLosingPanels);
}

std::vector<ChallengePanel*> ChallengesPanelsList::Panels() const {
    return FindAll<ChallengePanel>();
}

void ChallengesPanelsList::Refill(ChallengePanelMode mode) {
    // Set before the panels are looked up, because FindPanel creates new ones with mode_.
    mode_ = mode;
    // Panels() returns its own vector, so removing from the list does not disturb the loop. The
    // cast below holds because only ChallengePanel objects were collected.
    for (ChallengePanel* panel : Panels()) {
        if (std::unique_ptr<Panel> taken = Remove(panel))
            Dict.Set(panel->Name(), std::unique_ptr<ChallengePanel>(static_cast<ChallengePanel*>(taken.release())));
    }
    // The old panels have left the list by now, so a loss announced from inside this call finds
    // none of them to remove. The order of the result becomes the order in the list.
    for (Challenge* challenge : Game::Challenges().GetActiveForPanels(mode)) {
        ChallengePanel* panel = FindPanel(challenge->Id);
        if (!panel) continue;
        panel->SetMode(mode);
        // The panel is in Dict at this point, whether it was kept or just made, because the list
        // was emptied above.
        std::unique_ptr<ChallengePanel>* kept = Dict.Find(panel->Name());
        Add(std::unique_ptr<Panel>(kept->release()));
        // The release left a null pointer under this name. Without the erase, FindPanel could
        // return that null for a panel set aside.
        Dict.Erase(panel->Name());
    }
}

ChallengePanel* ChallengesPanelsList::FindPanel(const std::string& id) {
    for (ChallengePanel* panel : Panels())
        if (panel->Name() == id) return panel;
    // Looks in Dict only after the shown panels, and creates a panel last, so one already made is
    // reused.
    if (auto* kept = Dict.Find(id)) return kept->get();
    Challenge* challenge = Game::Challenges().Find(id);
    if (!challenge) return nullptr;
    std::unique_ptr<ChallengePanel> made = challenge->CreatePanel(mode_);
    if (!made) return nullptr;
    ChallengePanel* panel = made.get();
    // A new panel goes to Dict and stays out of the list until Refill moves it.
    Dict.Set(panel->Name(), std::move(made));
    return panel;
}

void ChallengesPanelsList::AppearPanels() {
    PanelsList::AppearPanels();
    // The flag keeps a repeated appearance from registering the listener twice.
    if (mode_ == ChallengePanelMode::Start && !watching_losses_) {
        Game::Challenges().OnChangeListeners.Add(this, &ChallengesPanelsList::RemoveLosingPanels);
        watching_losses_ = true;
    }
    ForwardClickListeners(true);
}

void ChallengesPanelsList::DisappearPanels(float duration) {
    if (watching_losses_) {
        Game::Challenges().OnChangeListeners.Remove(this, &ChallengesPanelsList::RemoveLosingPanels);
        watching_losses_ = false;
    }
    PanelsList::DisappearPanels(duration);
    ForwardClickListeners(false);
}

// The popup around the list listens to the list; a panel's click reaches it through here.
void ChallengesPanelsList::ForwardClickListeners(bool add) {
    for (ChallengePanel* panel : Panels()) {
        // Removed even when adding, so a panel that appears repeatedly keeps one relay and a click
        // is passed on once.
        panel->OnSomeClickListeners.Remove(this, &ChallengesPanelsList::Relay);
        if (add) panel->OnSomeClickListeners.Add(this, &ChallengesPanelsList::Relay);
    }
}

void ChallengesPanelsList::Relay(FollowUp follow_up) {
    OnSomeClickListeners.Invoke(std::move(follow_up));
}

void ChallengesPanelsList::RemoveLosingPanels() {
    std::vector<ChallengePanel*> panels = Panels();
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        ChallengePanel* panel = *it;
        if (Game::Challenges().IsActive(panel->Id())) continue;
        // The panel leaves the list right after its hiding starts. Dict takes ownership, so it is
        // not destroyed and can be reused.
        panel->Hide(kLosingPanelHideDuration);
        if (std::unique_ptr<Panel> taken = Remove(panel))
            Dict.Set(panel->Name(), std::unique_ptr<ChallengePanel>(static_cast<ChallengePanel*>(taken.release())));
    }
}

void ChallengesPanelsList::PlayGrowingEffect(float duration) {
    for (ChallengePanel* panel : Panels()) panel->PlayGrowingEffect(duration);
}

void ChallengesPanelsList::UpdatePanels(engine::Node* parent) {
    for (ChallengePanel* panel : Panels()) {
        Challenge& challenge = panel->GetChallenge();
        if (!challenge.Settings.ReplaceTasksPanel) continue;
        if (challenge.IsActive()) {
            panel->SetParent(parent);
            Enable(panel);
        } else {
            panel->SetParent(nullptr);
            Disable(panel);
        }
    }
}

void ChallengesPanelsList::TryShowAndHidePanels(bool show) {
    for (ChallengePanel* panel : Panels()) {
        Challenge& challenge = panel->GetChallenge();
        if (!challenge.Settings.ReplaceTasksPanel) continue;
        const bool on = show && challenge.IsActive();
        if (on) {
            panel->Show(0.0f);
        } else {
            // Zero durations make the change immediate, and the view's node is switched along with
            // the panel.
            panel->Hide(0.0f);
        }
        if (engine::Node* view = panel->GameObject()) view->SetActive(on);
    }
}

void ChallengesPanelsList::SetAutoHideByPopups(bool value) {
    if (value == AutoHideByPopups()) return;
    PanelsList::SetAutoHideByPopups(value);
}

} // namespace peaks
