#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"

namespace peaks {

class Card;
class Effect;
class Field;
class FieldView;
class ISolitaireBridge;
enum class EffectType : int32_t;

// The few places where the field's rules touch its view directly rather than through an effect.
// Each does nothing for a field without a view.
struct FieldDisplay {
    // A new registered effect, or null without a view.
    static Effect* CreateEffect(Field* field, EffectType type);
    // A critical effect is playing.
    static bool EffectsPlaying(const Field* field);
    // Kills an effect that is still playing; nothing for one that is gone or dead.
    static void KillEffect(Effect* effect);
    // Drops every running effect without completing it (the level is being taken down).
    static void ClearEffects(Field* field);
    // The library pile's views take their places from the cards' library indexes.
    static void RenumberLibraryPile(Field* field);
    static void PlaySound(Field* field, const std::string& id, bool loop);
    // The names of the effects now playing, and where a card's view is, for error reports.
    static std::vector<std::string> PlayingEffectsNames(const Field* field);
    static std::string CardViewPosition(const Field* field, const Card& card);
    // Card clicks of the field's views reach the handler; nothing without a view.
    static void SubscribeCardClicks(Field* field, class InputAssistant* assistant, bool subscribe);
    // Hands the bridge to the view (its sound output); nothing without a view.
    static void SetBridge(FieldView* view, ISolitaireBridge* bridge);
    // Ends the level's display: effects dropped, piles emptied, views killed.
    static void ClearView(Field* field);

    // The field-wide effects of the level's flow; each is critical until it releases the logic.
    static void PlayConstructField(Field* field);
    static void PlayDealCards(Field* field, const std::vector<Card*>& cards);
    static void PlayHidePiles(Field* field, const std::vector<Card*>& cards);
    static void PlayCompleteLevel(Field* field);
    // Starts a pre-match booster's effect (plane, double joker or peek) made by CreateEffect, with
    // the cards it acts on.
    static void StartBoosterEffect(Effect* effect, const std::vector<Card*>& cards);
    // The peek's reveal notification, for an effect of that kind.
    static engine::Event<>* RevealEvent(Effect* effect);
};

} // namespace peaks
