/*
 * Plays the mini-games by simulated taps and drags on the screen, choosing each move from the game
 * objects' own state. MiniGameCommand either sets the next game's type and goes to its location,
 * or hands over to PlayToWinPopup, which loops until the win popup is open. Each turn of that loop
 * answers the start popup or asks PlayMiniGameStep for one move, which goes by the running game's
 * concrete type to one of the Play functions. Nothing is remembered here between calls. True from
 * a step means that input was sent and its settling frames have run; on false the caller has to
 * advance the game itself.
 */
#include "minigame_play.h"

#include <glm/vec3.hpp>

#include <algorithm>

#include "core/game.h"
#include "driver.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "locations/locations_manager.h"
#include "locations/mini_game_location.h"
#include "locations/minigames/mini_game_games.h"
#include "ui/buttons/interactive_object.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/popup.h"
#include "ui/popups/popups_manager.h"

namespace drive {

namespace {

using peaks::Game;

constexpr float kAfterMove = 0.5f;
constexpr int kFramesPerSecond = 60;
constexpr float kPlayLimitSeconds = 180;

// The frame count is cut to a whole number: 0.5 s gives 30 steps, and anything shorter than one
// frame gives none.
void Settle(Driver& driver, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) driver.Step();
}

// Taps the card's clickable part through the screen, as a finger would.
bool TapNode(Driver& driver, engine::Node* node) {
    if (!node) return false;
    if (!driver.TapVisible(node->Path())) return false;
    Settle(driver, kAfterMove);
    return true;
}

// A null card means that the caller found no candidate, and comes back as false, like a tap that
// did not land.
bool TapCard(Driver& driver, peaks::MiniGameCard* card) {
    return card && TapNode(driver, card->GetNode());
}

// Unlike TapCard this does not accept null, so callers test the panel with Active first.
bool TapPanel(Driver& driver, peaks::InteractiveObject* panel) {
    return TapNode(driver, panel->GetNode());
}

bool Active(peaks::InteractiveObject* object) {
    return object && object->GetNode()->ActiveInHierarchy() && !object->Disabled();
}

bool PlayMemory(Driver& driver, peaks::MiniGameMemory& game) {
    if (Active(game.TapToStartPanel)) return TapPanel(driver, game.TapToStartPanel);
    if (game.Won) return false;
    peaks::MiniGameCard* first = game.SelectedCard;
    for (auto* card : game.Cards) {
        if (card->IsOpen) continue;
        // With no card selected the first closed one starts a pair. Otherwise the search runs on
        // to the same Group: with group 5 selected and closed cards of groups 2, 7 and 5, the
        // third is tapped.
        if (!first) return TapCard(driver, card);
        if (card->Group == first->Group) return TapCard(driver, card);
    }
    return false;
}

bool PlayGuess(Driver& driver, peaks::MiniGameGuess& game) {
    if (game.StrongFound) return false;
    // The player takes one weak card first, then finds the strong one.
    peaks::MiniGameCard* weak = nullptr;
    peaks::MiniGameCard* strong = nullptr;
    for (auto* card : game.Cards) {
        if (card->IsOpen || card->Flag) continue;
        (card->Group > 0 ? strong : weak) = card;
    }
    // With no weak card left to take, the strong one is chosen even at index 0; if that is null
    // too, TapCard returns false.
    return TapCard(driver, game.CardTakeIndex == 0 && weak ? weak : strong);
}

bool PlayShuffle(Driver& driver, peaks::MiniGameShuffle& game) {
    if (Active(game.TapToStartPanel)) return TapPanel(driver, game.TapToStartPanel);
    if (!game.Picking) return false;
    // The richest unclaimed card in play; in the last round the same card again, which pays nothing.
    peaks::MiniGameShuffleCard* best = nullptr;
    // Round 0 has three cards in play, round 1 four and round 2 five, never more than the list
    // holds.
    const int playing = std::min<int>(game.CurrentRound + 3, static_cast<int>(game.Cards.size()));
    for (int i = 0; i < playing; ++i) {
        peaks::MiniGameShuffleCard* card = game.Cards[static_cast<size_t>(i)];
        if (card->Flag && game.CurrentRound < 2) continue;
        // The strict comparison keeps the earlier card when two have the same Group.
        if (!best || card->Group > best->Group) best = card;
    }
    return TapCard(driver, best);
}

bool PlayStreak(Driver& driver, peaks::MiniGameStreak& game) {
    if (game.Over) return false;
    for (auto* card : game.CardsOnBoard) {
        if (!card->IsTaken && peaks::MiniGameStreak::AreNeighbours(card->RankSuitPair.Rank, game.CurrentRank))
            return TapCard(driver, card);
    }
    return false;
}

bool PlaySwipe(Driver& driver, peaks::MiniGameSwipe& game) {
    if (game.WantsToFinish) return false;
    engine::Camera* camera = Game::Interfaces().Camera();
    if (!camera) return false;
    // The lowest card still falling inside the play area.
    peaks::MiniGameSwipeCard* next = nullptr;
    for (auto* card : game.Cards) {
        const float y = card->GetNode()->WorldPosition().y;
        if (card->IsTaken || card->Stacked || y > 3.5f || y < -2.5f) continue;
        if (!next || y < next->GetNode()->WorldPosition().y) next = card;
    }
    if (!next) return false;
    const auto& suits = game.Suits;
    // The first two suits belong to the left side; any other suit goes right.
    const bool left = suits[0] == next->RankSuitPair.Suit || suits[1] == next->RankSuitPair.Suit;
    // The driver drags in screen coordinates, so both the card's place and the target are
    // projected from the world first.
    const glm::vec3 from = camera->WorldToScreenPoint(next->GetNode()->WorldPosition());
    const glm::vec3 to = camera->WorldToScreenPoint({left ? -4.5f : 4.5f, -1.0f, 0});
    driver.Drag(from.x, from.y, to.x, to.y);
    Settle(driver, kAfterMove);
    return true;
}

} // namespace

bool PlayToWinPopup(Driver& driver, std::string* error) {
    // The limit counts turns, 180 * 60 = 10800 of them; a turn that makes a move runs at least 30
    // frames.
    for (int frame = 0; frame < static_cast<int>(kPlayLimitSeconds * kFramesPerSecond); ++frame) {
        const peaks::Popup* top = Game::Popups().Top();
        const bool free = !driver.InputLocked() && !Game::Locations().Effect();
        if (top && top->Name == "MiniGameWinPopup" && top->GetStage() == peaks::Popup::Stage::Open) return true;
        // The start popup has to be answered here, because PlayMiniGameStep makes no move while
        // any popup is on top.
        if (free && top && top->Name == "MiniGameStartPopup" && top->GetStage() == peaks::Popup::Stage::Open &&
            driver.TapVisibleAt("BlackScreen", 0.97f, 0.5f)) {
            Settle(driver, kAfterMove);
            continue;
        }
        // Without a move one frame is still run, so that animations and locks can move on before
        // the next look.
        if (!PlayMiniGameStep(driver)) driver.Step();
    }
    *error = "the mini-game did not reach its win popup";
    return false;
}

bool MiniGameCommand(Driver& driver, const std::string& name, std::string* error) {
    if (name == "play") return PlayToWinPopup(driver, error);
    for (auto type : {peaks::MiniGameType::Memory, peaks::MiniGameType::Guess, peaks::MiniGameType::Shuffle,
                      peaks::MiniGameType::Streak, peaks::MiniGameType::Swipe}) {
        if (peaks::MiniGameTypeName(type) != name) continue;
        // The type is set before the switch is requested, so that it is already in place when the
        // location starts. No frames are run here: true means only that the switch was asked for.
        peaks::MiniGameLocation::NextMiniGameType = type;
        Game::Locations().Goto(peaks::LocationId::MiniGame);
        return true;
    }
    *error = "no mini-game " + name;
    return false;
}

bool PlayMiniGameStep(Driver& driver) {
    if (Game::Locations().GetCurrentLocationId() != peaks::LocationId::MiniGame) return false;
    if (Game::Popups().Top() || driver.InputLocked() || Game::Locations().Effect()) return false;
    auto* location = dynamic_cast<peaks::MiniGameLocation*>(Game::Locations().Current());
    peaks::MiniGame* game = location ? location->CurrentGame() : nullptr;
    // A game whose object is missing or hidden counts as not on screen, so no move is tried on it.
    if (!game || !game->GameObject() || !game->GameObject()->ActiveInHierarchy()) return false;
    if (auto* memory = dynamic_cast<peaks::MiniGameMemory*>(game)) return PlayMemory(driver, *memory);
    if (auto* guess = dynamic_cast<peaks::MiniGameGuess*>(game)) return PlayGuess(driver, *guess);
    if (auto* shuffle = dynamic_cast<peaks::MiniGameShuffle*>(game)) return PlayShuffle(driver, *shuffle);
    if (auto* streak = dynamic_cast<peaks::MiniGameStreak*>(game)) return PlayStreak(driver, *streak);
    if (auto* swipe = dynamic_cast<peaks::MiniGameSwipe*>(game)) return PlaySwipe(driver, *swipe);
    return false;
}

} // namespace drive
