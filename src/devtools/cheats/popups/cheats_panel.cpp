/*
 * Finds the panel's two buttons when its view is created, and adds or removes their click handlers
 * as the panel starts or stops listening to the mouse.
 */
#include "devtools/cheats/popups/cheats_panel.h"

#include "devtools/cheats/popups/quests_cheat_popup.h"
#include "devtools/cheats/popups/upgrades_cheat_popup.h"
#include "engine/scene/node.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

namespace {
// Gives null if the root, the node or the component is missing. A button that is already
// initialised is not initialised again.
KivButton* ButtonAt(engine::Node* root, const char* name) {
    engine::Node* node = root ? root->FindDeep(name) : nullptr;
    KivButton* button = node ? node->GetComponent<KivButton>() : nullptr;
    if (button && !button->Inited()) button->Init();
    return button;
}
} // namespace

CheatsPanel::CheatsPanel() : Panel(PrefabName) {}
CheatsPanel::~CheatsPanel() = default;

void CheatsPanel::CreateGameObject() {
    Panel::CreateGameObject();
    BtnQuests = ButtonAt(GameObject(), "BtnQuests");
    BtnUpgrades = ButtonAt(GameObject(), "BtnUpgrades");
}

void CheatsPanel::SetMouseListening(bool on) {
    Panel::SetMouseListening(on);
    // Adding and removing go through the same pairs, so a handler is always removed from the
    // button it was added to. A button that was not found is skipped.
    for (auto [button, method] :
         {std::pair{BtnQuests, &CheatsPanel::OnQuestsClick}, std::pair{BtnUpgrades, &CheatsPanel::OnUpgradesClick}}) {
        if (!button) continue;
        if (on) {
            button->OnClickListeners.Add(this, method);
        } else {
            button->OnClickListeners.Remove(this, method);
        }
    }
}

void CheatsPanel::OnQuestsClick() {
    QuestsCheatPopup::Open();
}

void CheatsPanel::OnUpgradesClick() {
    UpgradesCheatPopup::Open();
}

} // namespace peaks
