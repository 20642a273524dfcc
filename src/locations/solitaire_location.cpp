#include "locations/solitaire_location.h"

#include "cardgame/logic/solitaire_game_data.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "economy/currencies_manager.h"
#include "economy/reward.h"
#include "locations/locations_manager.h"
#include "ui/panels/level/solitaire_level_panels.h"

namespace peaks {

SolitaireLocationData::SolitaireLocationData() = default;
SolitaireLocationData::~SolitaireLocationData() = default;

SolitaireLocation::SolitaireLocation() : Location(LocationId::Solitaire, TemplateName, MusicName) {}
SolitaireLocation::~SolitaireLocation() = default;

// UNBUILT: the table's own steps; until they are in it behaves as a plain location.
std::vector<std::string> SolitaireLocation::GetIdsToLoad() const {
    return Location::GetIdsToLoad();
}
void SolitaireLocation::AddToScene() {
    Location::AddToScene();
}
void SolitaireLocation::CreateGameObject() {
    Location::CreateGameObject();
}
void SolitaireLocation::Start() {
    Location::Start();
}
void SolitaireLocation::Stop() {
    Location::Stop();
}
void SolitaireLocation::OnBackKeyClick() {}
// Until the table deals a field there are no cards to count.
int32_t SolitaireLocation::GetCardsNumInLibrary() const {
    return 0;
}
int32_t SolitaireLocation::GetCardsNumOnBoard() const {
    return 0;
}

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
