/*
 * Builds the HUD of a story map and keeps the fortune wheel in step with its challenge. The
 * constructor makes, places and adds the panels, then hands the sidebars to the sidebar manager.
 * CheckPanels runs on map entry and either readies the wheel or takes it out and waits;
 * CheckEnabled then brings it back on a change.
 */
#include "worldmap/location/themed_location_panels.h"

#include <string>

#include "core/game.h"
#include "core/player/player_manager.h"
#include "locations/sidebar_manager.h"
#include "ui/panels/hud/button_panels.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/hud/fortune_wheel_panel.h"
#include "ui/panels/hud/sidebar_panel.h"

namespace peaks {

namespace {
// Read only in the constructor below, so it must be set before a map's panels are built; while it
// is null, no cheats panel is added.
std::unique_ptr<Panel> (*cheats_panel_maker)() = nullptr;
} // namespace

void ThemedLocationPanels::SetCheatsPanelMaker(std::unique_ptr<Panel> (*make)()) {
    cheats_panel_maker = make;
}

ThemedLocationPanels::ThemedLocationPanels(LocationId id) : PanelsList(std::string(LocationName(id)), true), Id(id) {
    auto lives = std::make_unique<LivesPanel>();
    auto coins = std::make_unique<CoinsPanel>(CoinsPanelPrefabName::TopLeft, true, true);
    auto gems = std::make_unique<GemsPanel>(GemsPanelPrefabName::TopLeft, true, true);
    auto wheel = std::make_unique<FortuneWheelPanel>();
    auto left = std::make_unique<SidebarLeftPanel>();
    auto right = std::make_unique<SidebarRightPanel>();
    auto options = std::make_unique<OptionsPanel>();
    auto play = std::make_unique<BtnPlayPanel>();
    gems->SetHidingAlign(PanelHidingAlign::Top);
    lives->SetHidingAlign(PanelHidingAlign::Top);
    coins->SetHidingAlign(PanelHidingAlign::Top);
    wheel->SetHidingAlign(PanelHidingAlign::Left);
    // Coins and gems both use top-left prefabs, so they are shifted by different amounts, 295 and
    // 565, to lie side by side.
    gems->SetShowedPositionOffset({565.0f, 0.0f, 0.0f});
    coins->SetShowedPositionOffset({295.0f, 0.0f, 0.0f});
    Lives = Add(std::move(lives));
    Options = Add(std::move(options));
    Coins = Add(std::move(coins));
    Gems = Add(std::move(gems));
    BtnPlay = Add(std::move(play));
    FortuneWheel = Add(std::move(wheel));
    SidebarLeft = Add(std::move(left));
    SidebarRight = Add(std::move(right));
    if (PlayerManager::Cheater() && cheats_panel_maker) Cheats = Add(cheats_panel_maker());
    // Add sets these pointers above, so the sidebars can be handed over only after it.
    Game::Sidebars().Start(id, SidebarLeft->Name, SidebarLeft);
    Game::Sidebars().Start(id, SidebarRight->Name, SidebarRight);
}

ThemedLocationPanels::~ThemedLocationPanels() = default;

void ThemedLocationPanels::CheckPanels() {
    if (FortuneWheel->IsEnabled()) {
        FortuneWheel->Init();
        return;
    }
    Disable(FortuneWheel);
    FortuneWheel->StartListening();
    // Checked on every entry to the map; one subscription is enough.
    FortuneWheel->OnChangeListeners.Remove(this, &ThemedLocationPanels::CheckEnabled);
    FortuneWheel->OnChangeListeners.Add(this, &ThemedLocationPanels::CheckEnabled);
}

void ThemedLocationPanels::CheckEnabled() {
    // A change that leaves the wheel disabled keeps the subscription, so the next one is checked
    // too.
    if (!FortuneWheel->IsEnabled()) return;
    Enable(FortuneWheel);
    FortuneWheel->OnChangeListeners.Remove(this, &ThemedLocationPanels::CheckEnabled);
    FortuneWheel->StopListening();
    FortuneWheel->Init();
}

} // namespace peaks
