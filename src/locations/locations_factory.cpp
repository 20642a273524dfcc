/*
 * Maps each location id to a plain function that builds its object. Create looks the id up in one
 * shared table, which Register and Unregister change while the program runs. The caller owns the
 * result.
 */
#include "locations/locations_factory.h"

#include <map>
#include <stdexcept>

#include "locations/battlepass_location.h"
#include "locations/dummy_location.h"
#include "locations/intro_cartoon.h"
#include "locations/load_screen.h"
#include "locations/mini_game_location.h"
#include "locations/mult_location.h"
#include "locations/solitaire_location.h"

namespace peaks {

namespace {
std::unique_ptr<Location> MakeLoadScreen(LocationId id) {
    return std::make_unique<LoadScreen>(id);
}
std::unique_ptr<Location> MakeDummy(LocationId id) {
    return std::make_unique<DummyLocation>(id);
}
std::unique_ptr<Location> MakeIntroCartoon(LocationId id) {
    return std::make_unique<IntroCartoon>(id);
}
std::unique_ptr<Location> MakeMult(LocationId id) {
    return std::make_unique<MultLocation>(id);
}
// The id is ignored here because the constructor fixes it itself.
std::unique_ptr<Location> MakeMiniGame(LocationId) {
    return std::make_unique<MiniGameLocation>();
}
std::unique_ptr<Location> MakeBattlepass(LocationId) {
    return std::make_unique<BattlepassLocation>();
}
std::unique_ptr<Location> MakeSolitaire(LocationId) {
    return std::make_unique<SolitaireLocation>();
}

// The table is built on the first call, so Register works even when called during another file's
// static initialisation.
std::map<LocationId, LocationsFactory::Maker>& Makers() {
    static std::map<LocationId, LocationsFactory::Maker> makers = {
        {LocationId::LoadScreen, &MakeLoadScreen},
        {LocationId::Dummy, &MakeDummy},
        {LocationId::Solitaire, &MakeSolitaire},
        {LocationId::IntroCartoon, &MakeIntroCartoon},
        {LocationId::Mult, &MakeMult},
        {LocationId::MiniGame, &MakeMiniGame},
        {LocationId::Battlepass, &MakeBattlepass},
    };
    return makers;
}
} // namespace

std::unique_ptr<Location> LocationsFactory::Create(LocationId id) {
    auto found = Makers().find(id);
    // None and Match3 are refused even if someone registered a maker for them; Match3 throws "Cant
    // create Match3".
    if (found == Makers().end() || id == LocationId::None || id == LocationId::Match3) {
        throw std::invalid_argument("Cant create " + LocationNameOrNumber(id));
    }
    return found->second(id);
}

void LocationsFactory::Register(LocationId id, Maker maker) {
    // Replaces any maker the id already had, built-in ones included.
    Makers()[id] = maker;
}

void LocationsFactory::Unregister(LocationId id) {
    Makers().erase(id);
}

} // namespace peaks
