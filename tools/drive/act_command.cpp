#include "act_command.h"

#include <exception>
#include <memory>

#include "core/game.h"
#include "engine/base/json_reader.h"
#include "locations/locations_manager.h"
#include "scripted/acts/act.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/acts_factory.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/location/themed_location_acts.h"

namespace drive {

namespace {

// The scene started last; dropping it would stop it. Kept for the whole run: freeing it among
// the statics at exit would hand it to an already freed graveyard.
std::shared_ptr<peaks::Act>& Playing() {
    static auto* act = new std::shared_ptr<peaks::Act>();
    return *act;
}

} // namespace

bool PlayAct(const std::string& text, std::string* error) {
    auto* map = dynamic_cast<peaks::ThemedLocation*>(peaks::Game::Locations().Current());
    if (!map) {
        *error = "no map on the screen";
        return false;
    }
    if (text.empty() || text.front() != '{') {
        if (!map->Acts().Has(text)) {
            *error = "the map has no script " + text;
            return false;
        }
        map->Acts().ActsDictionary::Start(text, nullptr);
        return true;
    }
    engine::json::Reader reader("act");
    peaks::ActJson record;
    if (!engine::json::ReadText(text, record, reader)) {
        *error = reader.ErrorText();
        return false;
    }
    try {
        std::shared_ptr<peaks::Act> act = peaks::ActsFactory::Create(record);
        if (Playing() && Playing()->Playing()) Playing()->Stop();
        Playing() = act;
        act->Start(nullptr);
    } catch (const std::exception& failure) {
        *error = failure.what();
        return false;
    }
    return true;
}

} // namespace drive
