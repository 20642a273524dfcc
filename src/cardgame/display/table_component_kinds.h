#pragma once

namespace peaks {

// Registers the component kinds that the card table's templates name: the table's views, and
// the engine's sorting groups, animators, particles and trails read from the table's settings.
// Kinds another part of the game registered first keep their reader.
void RegisterTableComponentKinds();

} // namespace peaks
