/*
 * Builds a map's characters from its settings file and passes the location's show, hide, start and
 * stop on to them. Init fills the list once; everything else walks it in file order. Whether a
 * character takes part is asked of it at each call, so a change of access shows at the next call
 * or through TryStartCharacter.
 */
#include "worldmap/characters/loc_characters_manager.h"

#include "content/resources/res.h"
#include "content/resources/res_read_json.h"
#include "worldmap/characters/loc_character_3d.h"
#include "worldmap/characters/loc_character_json.h"
#include "worldmap/characters/loc_character_simple.h"
#include "worldmap/characters/map_character_component_kinds.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/world_settings.h"

namespace peaks {

// Any number other than Character3D gives a simple character, so the result is never null.
std::unique_ptr<LocCharacter> LocCharactersFactory::Create(int type) {
    if (type == static_cast<int>(LocCharacterType::Character3D)) return std::make_unique<LocCharacter3D>();
    return std::make_unique<LocCharacterSimple>();
}

// Constructor and destructor are defined here because the header only forward-declares
// LocCharacter, and unique_ptr needs the full type to delete it.
LocCharactersManager::LocCharactersManager() = default;
LocCharactersManager::~LocCharactersManager() = default;

void LocCharactersManager::Init(MapWorld& world) {
    // Registered before the early returns, so the component kinds are known even on a map without
    // characters. Repeating it on the next map does no harm.
    RegisterMapCharacterComponentKinds();
    const WorldSettings* settings = world.Settings();
    if (!settings || settings->FilesSettings.Characters.empty()) return;
    const std::optional<LocCharactersDictJson> json =
        Res::TextFiles().ReadJson<LocCharactersDictJson>(settings->FilesSettings.Characters);
    // A file that cannot be read leaves the map without characters instead of stopping its setup.
    if (!json) return;
    for (const LocCharacterJson& record : json->List) {
        // An unknown kind is a simple character.
        const int type = record.Type == "Character3D" ? static_cast<int>(LocCharacterType::Character3D)
                                                      : static_cast<int>(LocCharacterType::Simple);
        std::unique_ptr<LocCharacter> character = LocCharactersFactory::Create(type);
        // Each Init call appends, so a second one on the same manager would double the characters.
        character->Init(world, record);
        characters_.push_back(std::move(character));
    }
}

// Returns the first match, or null. TryStartCharacter and SetHardDisenabled instead act on every
// character with the id.
LocCharacter* LocCharactersManager::Find(const std::string& character_id) const {
    for (const auto& character : characters_)
        if (character->Id() == character_id) return character.get();
    return nullptr;
}

void LocCharactersManager::Show() {
    for (const auto& character : characters_)
        if (character->IsEnabled()) character->Show();
}

void LocCharactersManager::Hide() {
    // Hiding does not ask whether a character is enabled, since one may have been disabled after
    // it was shown.
    for (const auto& character : characters_) character->Hide();
}

// The check for Started matters: starting a simple character again would draw another random view.
void LocCharactersManager::Start() {
    for (const auto& character : characters_)
        if (character->IsEnabled() && !character->Started()) character->Start();
}

void LocCharactersManager::Stop() {
    for (const auto& character : characters_)
        if (character->Started()) character->Stop();
}

// Brings a character in line with its present access: shown and, if needed, started when enabled,
// hidden when not.
void LocCharactersManager::TryStartCharacter(const std::string& character_id) {
    for (const auto& character : characters_) {
        if (character->Id() != character_id) continue;
        if (character->IsEnabled()) {
            character->Show();
            if (!character->Started()) character->Start();
        } else {
            character->Hide();
        }
    }
}

void LocCharactersManager::SetHardDisenabled(const std::string& character_id, bool value) {
    // Just passes the flag on; nothing is shown or hidden from here.
    for (const auto& character : characters_)
        if (character->Id() == character_id) character->SetHardDisenabled(value);
}

std::vector<std::string> LocCharactersManager::GetRenderedViews() const {
    std::vector<std::string> ids;
    // Characters without a current view are left out, so the result can be shorter than the list.
    for (const auto& character : characters_)
        if (character->HasCurrentView()) ids.push_back(character->GetCurrentView());
    return ids;
}

std::vector<std::string> LocCharactersManager::GetRenderedViewsLegacy() {
    std::vector<std::string> ids;
    for (const auto& character : characters_) {
        if (character->IsEnabled()) {
            // There is no check for Started here, so each call makes a simple character choose its
            // view anew.
            character->Start();
            if (character->HasCurrentView()) ids.push_back(character->GetCurrentView());
        } else {
            character->Stop();
        }
    }
    return ids;
}

} // namespace peaks
