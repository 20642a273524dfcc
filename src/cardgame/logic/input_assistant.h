#pragma once

#include <string>

#include "engine/base/object.h"

namespace peaks {

class Card;
class Field;

// Turns clicks on card views into the field logic's two moves: a draw-pile card turns the top
// card, an open board card is a match attempt.
class InputAssistant : public engine::Object {
public:
    explicit InputAssistant(peaks::Field* field) : Field(field) {}
    ~InputAssistant() override;

    void SetupListeners();
    void RemoveListeners();
    // A click on a card in a state no move covers raises std::logic_error with a diagnosis.
    void OnCardClick(Card* card);

    peaks::Field* const Field;

private:
    std::string BrokenCardReport(const Card& card) const;
    bool listening_ = false;
};

} // namespace peaks
