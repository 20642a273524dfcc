#pragma once

#include <cstdint>
#include <vector>

#include "cardgame/logic/controller.h"
#include "engine/base/callback.h"

namespace peaks {

class Effect;

// The additional-cards booster: five cards onto an empty draw pile, one of them neighbouring an
// open board card when there is one.
class FieldAdditionalCards : public Controller {
public:
    using Action = engine::Callback<void()>;
    static constexpr int CardsCount = 5;

    explicit FieldAdditionalCards(peaks::Field* field);

    bool AddCards(Action on_confirm_usage);
    void Clear() override {}

private:
    void OnCardsCreated(Effect* effect);
    std::vector<int32_t> added_ids_; // the cards on their way to the draw pile
};

} // namespace peaks
