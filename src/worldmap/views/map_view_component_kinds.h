#pragma once

namespace peaks {

// The component kinds that the map views' templates carry beyond the engine's built-in ones: the
// vector clip of the animated views and markers, the skeleton of the skeleton-animated views
// ("Data": the text resource of its bones, slots, skins and animations) and the sorting group of
// the speech bubbles.
// Registered once, before the first view object is made.
void RegisterMapViewComponentKinds();
// Forgets the skeletons read for templates, and with them their pictures.
void ClearMapSkeletons();

} // namespace peaks
