#include "scripted/tutorials/tutorial_room.h"

#include <algorithm>
#include <string_view>

#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/view.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/solitaire_game.h"
#include "core/game.h"
#include "engine/canvas/screen_rect_of.h"
#include "engine/scene/node.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "scripted/tutorials/tutorial_areas.h"
#include "scripted/tutorials/tutorial_arrows.h"
#include "ui/interfaces_manager.h"
#include "worldmap/icons/map_icon.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/location/themed_location.h"

namespace peaks::tutorials {

namespace {

// The screen's buttons that the player presses next, on the map and on the table (the table's
// gear has the developers' cheats beside it in their builds), and the counters along its top.
constexpr std::string_view kButtons[] = {
    "BtnPlayPanel",  "OptionsPanel", "Match3OptionsPanel",         "Match3OptionsPanelWithCheats",
    "BoostersPanel", "LivesPanel",   "SolitaireCurrencyVaultPanel"};
constexpr std::string_view kButtonStarts[] = {"CoinsPanel", "GemsPanel"};
constexpr std::string_view kQuestsButtonEnd = "QuestsPanel";

void AddBox(const engine::Node* node, std::vector<engine::ScreenRect>& boxes) {
    if (!node || !node->ActiveInHierarchy()) return;
    const std::optional<engine::ScreenRect> rect = engine::ScreenRectOf(*node);
    if (rect && rect->width > 0 && rect->height > 0) boxes.push_back(*rect);
}

bool IsButton(std::string_view name) {
    for (std::string_view button : kButtons) {
        if (name == button) return true;
    }
    for (std::string_view start : kButtonStarts) {
        if (name.substr(0, start.size()) == start) return true;
    }
    return name.size() > kQuestsButtonEnd.size() &&
           name.substr(name.size() - kQuestsButtonEnd.size()) == kQuestsButtonEnd;
}

// The interface's panels stand in one container per screen, under the panels' root. A panel's
// button may reach past the panel's own box (the second island's "Start the adventure" beside
// its quests button), so its parts are kept clear of too.
void AddButtons(const engine::Node* node, int depth, std::vector<engine::ScreenRect>& boxes) {
    for (size_t i = 0; node && i < node->ChildCount(); ++i) {
        const engine::Node* child = node->Child(i);
        if (IsButton(child->Name())) {
            AddBox(child, boxes);
            for (size_t k = 0; k < child->ChildCount(); ++k) AddBox(child->Child(k), boxes);
        } else if (depth > 0) {
            AddButtons(child, depth - 1, boxes);
        }
    }
}

// The table's cards that the player plays: the open ones, the current card and the pile. A card
// still face down under others may lie under a bubble. The cards are read from the field of the
// attempt under way: views of an earlier attempt's cards may still stand in the scene.
void AddCards(const SolitaireGame& game, std::vector<engine::ScreenRect>& boxes) {
    const Field* field = game.Field();
    const FieldViews* views = game.FieldView ? game.FieldView->Views() : nullptr;
    if (!field || !field->Cards || !views) return;
    for (const auto& [id, card] : field->Cards->Cards()) {
        if (!card || !(card->IsOpen() || card->LibraryIndex >= 0) || !views->Has(card->Id)) continue;
        if (const View* view = views->Get(card->Id)) AddBox(view->GetNode(), boxes);
    }
}

} // namespace

bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::vector<engine::ScreenRect> KeepClearBoxes(const std::vector<std::unique_ptr<AreaPresenter>>& areas) {
    std::vector<engine::ScreenRect> boxes;
    for (const auto& area : areas) {
        AddBox(area->Object(), boxes);
        if (const ArrowPresenter* arrow = area->Arrow(); arrow && arrow->View) AddBox(arrow->View->GameObject(), boxes);
    }
    if (!Game::Built()) return boxes;
    LocationsManager& locations = Game::Locations();
    if (auto* map = dynamic_cast<ThemedLocation*>(locations.Current())) {
        for (const MapIcon* icon : map->IconsManager().GetAllIcons()) {
            if (icon) AddBox(icon->GameObject(), boxes);
        }
    }
    if (locations.IsSolitaire()) {
        const SolitaireGame* game = locations.Solitaire().CardGame();
        if (game) AddCards(*game, boxes);
    }
    AddButtons(Game::Interfaces().Panels(), 1, boxes);
    return boxes;
}

std::optional<int> ClearShiftSteps(const engine::ScreenRect& bubble, const engine::ScreenRect& guide,
                                   const std::vector<engine::ScreenRect>& keep, glm::vec2 screen, float step_pixels,
                                   int max_steps) {
    const auto clear_at = [&](int steps) {
        const float dy = static_cast<float>(steps) * step_pixels;
        engine::ScreenRect text = bubble;
        engine::ScreenRect speaker = guide;
        text.y += dy;
        speaker.y += dy;
        // A guide placed partly off the screen's edge may stay so, but goes no further out.
        if (text.x < 0 || text.y < 0 || text.x + text.width > screen.x || text.y + text.height > screen.y ||
            speaker.y < std::min(0.0f, guide.y) ||
            speaker.y + speaker.height > std::max(screen.y, guide.y + guide.height))
            return false;
        for (const engine::ScreenRect& kept : keep) {
            if (Overlap(text, kept) || Overlap(speaker, kept)) return false;
        }
        return true;
    };
    // Nearest first, up before down.
    for (int k = 0; k <= max_steps; ++k) {
        if (clear_at(k)) return k;
        if (k > 0 && clear_at(-k)) return -k;
    }
    return std::nullopt;
}

} // namespace peaks::tutorials
