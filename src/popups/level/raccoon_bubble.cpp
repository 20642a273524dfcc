/*
 * Chooses what the speech bubble shows and whether it is visible. The win and lose entry points
 * ask the same helper for the tournament streak: while the tournament is active the streak picks a
 * sprite from a list, otherwise the win side hides the bubble and the lose side falls back to the
 * life picture. Image and alpha group are looked up on the bubble's own node at each call, and
 * missing ones are skipped.
 */
#include "popups/level/raccoon_bubble.h"

#include <algorithm>

#include "core/game.h"
#include "economy/lives_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "events/adventures_manager.h"
#include "events/tournament_gold_cards_adventure.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {

// The tournament's streak while it runs; none otherwise.
bool TournamentStreak(int32_t& streak) {
    AdventuresManager& adventures = Game::Adventures();
    if (!adventures.IsActive(TournamentGoldCardsAdventure::kId)) return false;
    auto* tournament = adventures.GetAdventure<TournamentGoldCardsAdventure>(TournamentGoldCardsAdventure::kId);
    const int64_t raw = tournament ? tournament->WinStreak : 0;
    // Clamping comes before the narrowing cast: -1 becomes 0, and a value over INT32_MAX ends at
    // INT32_MAX instead of wrapping.
    streak = static_cast<int32_t>(std::clamp<int64_t>(raw, 0, INT32_MAX));
    return true;
}

} // namespace

engine::Image* RaccoonBubble::GetImage() const {
    return GetNode() ? GetNode()->GetComponent<engine::Image>() : nullptr;
}

engine::CanvasGroup* RaccoonBubble::GetCanvasGroup() const {
    return GetNode() ? GetNode()->GetComponent<engine::CanvasGroup>() : nullptr;
}

void RaccoonBubble::ShowWinBubble() {
    int32_t streak = 0;
    if (TournamentStreak(streak)) {
        SetWinGoldCardsSprite(streak);
    } else {
        Hide();
    }
}

void RaccoonBubble::ShowLoseBubble() {
    int32_t streak = 0;
    if (TournamentStreak(streak)) {
        SetLoseGoldCardsSprite(streak);
    } else {
        ShowLoseHeartBubble();
    }
}

void RaccoonBubble::ShowLoseHeartBubble() {
    SetLoseLifeSprite();
    // With infinite lives running no life is at stake.
    if (Game::Lives().Infin.IsActiveVisible()) {
        Hide();
    } else {
        Show();
    }
}

// The streak is a direct index here: with four sprites a streak of 3 shows the last one and 4
// hides the bubble.
void RaccoonBubble::SetWinGoldCardsSprite(int32_t streak) {
    if (streak < 0 || static_cast<size_t>(streak) >= GoldCardsWinSprites.size()) {
        Hide();
        return;
    }
    SetSprite(GoldCardsWinSprites[static_cast<size_t>(streak)]);
    Show();
}

void RaccoonBubble::SetLoseGoldCardsSprite(int32_t streak) {
    // Without a streak there is nothing to lose.
    if (streak < 1 || GoldCardsLoseSprites.empty()) {
        Hide();
        return;
    }
    // Past the end the last picture stays: with four sprites a streak of 7 gives index 3. As the
    // streak is at least 1 here, entry 0 is used only when it is the sole one.
    const size_t index = std::min(GoldCardsLoseSprites.size() - 1, static_cast<size_t>(streak));
    SetSprite(GoldCardsLoseSprites[index]);
    Show();
}

void RaccoonBubble::SetLoseLifeSprite() {
    SetSprite(LoseLife);
}

void RaccoonBubble::Show() {
    if (GetNode()) GetNode()->SetActive(true);
}

void RaccoonBubble::Hide() {
    if (GetNode()) GetNode()->SetActive(false);
}

void RaccoonBubble::SetAlpha(float alpha) {
    if (auto* group = GetCanvasGroup()) group->SetAlpha(alpha);
}

void RaccoonBubble::SetSprite(const std::string& name) {
    // An empty name keeps the sprite already set.
    if (name.empty()) return;
    if (auto* image = GetImage()) image->SetSprite(ui_res::FindSprite(name));
}

} // namespace peaks
