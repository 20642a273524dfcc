#include "locations/solitaire_location.h"

#include "locations/locations_manager.h"

namespace peaks {

SolitaireLocation::SolitaireLocation() : Location(LocationId::Solitaire, TemplateName, MusicName) {}

// UNBUILT: the factory still makes the demo's table for LocationId::Solitaire, so the card table's
// data lives in one instance that the locations manager keeps beside its locations.
SolitaireLocation& LocationsManager::Solitaire() {
    if (!solitaire_) {
        solitaire_ = std::make_unique<SolitaireLocation>();
        solitaire_->SetManager(this);
    }
    return *solitaire_;
}

} // namespace peaks
