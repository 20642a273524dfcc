/*
 * Skips the effect and reports completion at once, before the call returns.
 */
#include "cardgame/logic/unbuilt_display.h"

namespace peaks::unbuilt {

void PlayBonusCardsCreateEffect(Field* /*field*/, std::span<Card* const> /*cards*/,
                                engine::Callback<void()> on_complete) {
    on_complete();
}

} // namespace peaks::unbuilt
