#pragma once

namespace peaks {

// The component kinds that the 3D characters' templates carry: the animator of the model, whose
// controller is a settings text of the character's bundle. Registered once, before the first
// character's template is made; a kind another feature has already registered is kept.
void RegisterMapCharacterComponentKinds();
// Lets go of the controllers read for the characters on the map, with their pictures.
void ClearMapCharacterControllers();

} // namespace peaks
