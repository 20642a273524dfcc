#include "worldmap/views/map_view_component_kinds.h"

#include "engine/animation/vector_clip.h"
#include "engine/assets/template.h"
#include "engine/render/sorting_group.h"

namespace peaks {
namespace {

void ReadVectorClip(engine::VectorClip& clip, engine::TemplateFields& f) {
    if (f.Has("SortingLayer")) clip.SetSortingLayer(f.String("SortingLayer"));
    if (f.Has("SortingOrder")) clip.SetSortingOrder(f.Int("SortingOrder", 0));
    if (f.Has("Color")) clip.SetTint(f.Colour("Color", engine::Color::White()));
}

void ReadSortingGroup(engine::SortingGroup& group, engine::TemplateFields& f) {
    if (f.Has("SortingLayer")) group.SetSortingLayer(f.String("SortingLayer"));
    if (f.Has("SortingOrder")) group.SetSortingOrder(f.Int("SortingOrder", 0));
}

} // namespace

void RegisterMapViewComponentKinds() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    if (!engine::ComponentKinds::Has("VectorClip"))
        engine::ComponentKinds::Add<engine::VectorClip>("VectorClip", &ReadVectorClip);
    if (!engine::ComponentKinds::Has("SortingGroup")) {
        engine::ComponentKinds::Add<engine::SortingGroup>("SortingGroup", &ReadSortingGroup);
    }
}

} // namespace peaks
