#pragma once

namespace peaks {

class Localization;
class ServerTime;
class TextsManager;

// What the resources manager takes from the game's registry: the clock (cache stamps and
// version queries), the language rule of resource paths, and the texts manager that the text
// tables of bundles fill. Tests put their own in with Use and take them out with Use({}).
namespace res_seams {

// The clock, language and text tables the resources read: a test's own, else the game's
// managers while the registry lives, else the resources' own instances.
ServerTime& Clock();
Localization& Language();
TextsManager& Texts();

struct Parts {
    ServerTime* clock = nullptr;
    Localization* language = nullptr;
    TextsManager* texts = nullptr;
};
void Use(Parts parts);

} // namespace res_seams

} // namespace peaks
