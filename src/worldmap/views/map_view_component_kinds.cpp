/*
 * Teaches the engine's template loader to fill vector clips, skeletons and sorting groups from
 * template fields. Registration hands the engine one reader function per kind, and each reader
 * sets only the fields that the template carries. The skeleton reader also resolves its "Data" id
 * through a cache shared by the whole process, which lives until it is cleared.
 */
#include "worldmap/views/map_view_component_kinds.h"

#include <string>
#include <unordered_map>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/skeleton_data.h"
#include "engine/animation/vector_clip.h"
#include "engine/assets/template.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/render/sorting_group.h"

namespace peaks {
namespace {

void ReadVectorClip(engine::VectorClip& clip, engine::TemplateFields& f) {
    // An absent field is skipped, so the component keeps the value it already has.
    if (f.Has("SortingLayer")) clip.SetSortingLayer(f.String("SortingLayer"));
    if (f.Has("SortingOrder")) clip.SetSortingOrder(f.Int("SortingOrder", 0));
    if (f.Has("Color")) clip.SetTint(f.Colour("Color", engine::Color::White()));
}

void ReadSortingGroup(engine::SortingGroup& group, engine::TemplateFields& f) {
    if (f.Has("SortingLayer")) group.SetSortingLayer(f.String("SortingLayer"));
    if (f.Has("SortingOrder")) group.SetSortingOrder(f.Int("SortingOrder", 0));
}

// A skeleton's data is a text resource of its bundle, read once when a template first needs it
// (its pictures are loaded by then) and shared by every copy.
std::unordered_map<std::string, std::pair<const std::string*, engine::SkeletonDataPtr>>& Skeletons() {
    static std::unordered_map<std::string, std::pair<const std::string*, engine::SkeletonDataPtr>> cache;
    return cache;
}

engine::SkeletonDataPtr FindSkeleton(const std::string& id) {
    auto& cache = Skeletons();
    const std::string* text = Res::TextFiles().Find(id);
    if (!text) return nullptr;
    auto& cached = cache[id];
    // The text's address tells whether the entry is current: if the id now resolves to a different
    // string object, the skeleton is parsed again.
    if (cached.first == text && cached.second) return cached.second;
    engine::json::Reader reader(id);
    std::string error;
    auto parsed = engine::json::Parse(*text, &error);
    if (!parsed) {
        engine::log::Error("Cant read skeleton {}: {}", id, error);
        return nullptr;
    }
    auto data = engine::ReadSkeleton(*parsed, reader,
                                     [](std::string_view name) { return Res::Sprites().Find(std::string(name)); });
    if (!data) engine::log::Error("Cant read skeleton {}", reader.ErrorText());
    // A failed read stores null here, which the check above rejects, so the next request tries
    // again.
    cached = {text, data};
    return data;
}

void ReadSkeletonKind(engine::Skeleton& skeleton, engine::TemplateFields& f) {
    if (f.Has("SortingLayer")) skeleton.SetSortingLayer(f.String("SortingLayer"));
    if (f.Has("SortingOrder")) skeleton.SetSortingOrder(f.Int("SortingOrder", 0));
    if (f.Has("Data")) {
        // When no data is found the setter is not called, and the skeleton keeps what it had.
        if (auto data = FindSkeleton(f.String("Data"))) skeleton.SetData(data);
    }
}

} // namespace

void ClearMapSkeletons() {
    // The next request for any id parses its text afresh.
    Skeletons().clear();
}

void RegisterMapViewComponentKinds() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // A kind already registered elsewhere under this name keeps its reader.
    if (!engine::ComponentKinds::Has("VectorClip"))
        engine::ComponentKinds::Add<engine::VectorClip>("VectorClip", &ReadVectorClip);
    if (!engine::ComponentKinds::Has("Skeleton"))
        engine::ComponentKinds::Add<engine::Skeleton>("Skeleton", &ReadSkeletonKind);
    if (!engine::ComponentKinds::Has("SortingGroup")) {
        engine::ComponentKinds::Add<engine::SortingGroup>("SortingGroup", &ReadSortingGroup);
    }
}

} // namespace peaks
