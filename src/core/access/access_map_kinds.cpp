/*
 * Reads two conditions on world-map characters from settings and evaluates them against the
 * sources in use at that moment. Init copies the ids as text and looks nothing up, so an id that
 * names no character or area shows only at evaluation, as false or as the value 0.
 */
#include "core/access/access_map_kinds.h"

#include "core/access/access_json.h"
#include "core/access/access_sources.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace peaks {

void AccessCharacterInsideArea::Init(const AccessJson& data) {
    if (data.Id.empty()) {
        engine::log::Error("AccessCharacterInsideArea cant parse CharacterId from json.Id");
        return;
    }
    if (data.Value.empty()) {
        engine::log::Error("AccessCharacterInsideArea cant parse AreaId from json.Value");
        return;
    }
    // Both texts are checked before either is stored, so a node that Init turned down keeps both
    // ids empty.
    CharacterId = data.Id;
    AreaId = data.Value;
}

bool AccessCharacterInsideArea::IsEnabled() {
    auto& sources = AccessSources::Current();
    // A character the map does not have stands nowhere.
    auto position = sources.CharacterViewPosition(CharacterId);
    if (!position) return false;
    return sources.AreaContains(AreaId, position->x, position->y).value_or(false);
}

void AccessCharacterAngle::Init(const AccessJson& data) {
    AccessMinMax::Init(data);
    if (data.Id.empty()) {
        engine::log::Error("AccessCharacterAngle cant parse CharacterId from json.Id");
        return;
    }
    CharacterId = data.Id;
}

int32_t AccessCharacterAngle::GetCurrentValue() {
    auto angle = AccessSources::Current().CharacterAngle(CharacterId);
    // The fallback 0 still goes through the range test: with Min 0 and Max 90 a missing character
    // passes, with Min 1 it fails.
    return angle ? engine::ToInt32(*angle) : 0;
}

} // namespace peaks
