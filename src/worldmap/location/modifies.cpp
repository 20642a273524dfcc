/*
 * Plays the transitions of a map redraw by turning file entries into act scripts. Init reads the
 * entries, Prepare picks those whose view enters or leaves between two lists of ids, and Start
 * returns the map to its old state and fills one act queue with a script per picked entry. A
 * script works on three id lists: From is the old state, By the transition and To the new state.
 * The helpers build the script as a tree of ActJson values, and nothing runs until Start hands
 * that tree to the acts factory.
 */
#include "worldmap/location/modifies.h"

#include <algorithm>
#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_read_json.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/acts_factory.h"
#include "scripted/acts/composite_acts.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/world_settings.h"
#include "worldmap/views/loc_view.h"

namespace peaks {

// Boost.Describe exposes only the members named here, so a field added to the struct must be added
// to this list before code that works from the description can see it.
BOOST_DESCRIBE_STRUCT(ModifyJson, (), (Type, View, CameraOffset, CameraZoom, AnimSpeed, From, By, To))
BOOST_DESCRIBE_STRUCT(ModifyDictJson, (), (List))

namespace {

using Ids = std::vector<std::string>;

bool Has(const Ids& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The ids of the lists in order, each once.
Ids Unique(std::initializer_list<const Ids*> lists) {
    Ids ids;
    for (const Ids* list : lists)
        for (const std::string& id : *list)
            if (!Has(ids, id)) ids.push_back(id);
    return ids;
}

// Keeps the order of the first list: a, b, c without b gives a, c.
Ids Without(const Ids& ids, const Ids& other) {
    Ids left;
    for (const std::string& id : ids)
        if (!Has(other, id)) left.push_back(id);
    return left;
}

ActJson Kind(std::string type) {
    ActJson act;
    act.Type = std::move(type);
    return act;
}

ActJson Group(std::string type, std::vector<ActJson> children) {
    ActJson act = Kind(std::move(type));
    act.Children = std::move(children);
    return act;
}

ActJson WithViews(std::string type, Ids views) {
    ActJson act = Kind(std::move(type));
    act.Views = std::move(views);
    return act;
}

ActJson Fly(const Modify& modify) {
    ActJson act = Kind("MoveTo");
    act.Value = "Auto";
    act.View = modify.View;
    act.CameraOffset = {modify.CameraOffset.x, modify.CameraOffset.y, 0};
    act.CameraZoom = modify.CameraZoom;
    return act;
}

// Makes the given ids the only views of this entry left in the render set. With From a, By t and
// To b, asking for t adds t and removes a and b. Views the entry does not name are untouched. The
// adding and removing come before the single Redraw, so the map changes in one step.
ActJson Show(const Modify& modify, const Ids& ids) {
    std::vector<ActJson> steps;
    if (!ids.empty()) steps.push_back(WithViews("AddToRender", ids));
    Ids removed = Without(Unique({&modify.From, &modify.By, &modify.To}), ids);
    if (!removed.empty()) steps.push_back(WithViews("RemoveFromRender", std::move(removed)));
    steps.push_back(Kind("Redraw"));
    return Group("Queue", std::move(steps));
}

// Views in both lists take no part, so what stays on the map does not blink. With From a, b and To
// b, c, only c appears and only a disappears.
ActJson Fade(const Modify& modify) {
    ActJson appear = WithViews("ViewAlphaEffect", Without(modify.To, modify.From));
    appear.Id = "Appear";
    ActJson disappear = WithViews("ViewAlphaEffect", Without(modify.From, modify.To));
    disappear.Id = "Disappear";
    return Group("Together", {std::move(appear), std::move(disappear)});
}

// Only the two animated view types have something to play; another view just gets AddToRender. An
// unknown id is logged and skipped, so the rest of the entry still plays.
ActJson PlayBy(const Modify& modify, const MapWorld& world) {
    std::vector<ActJson> plays;
    for (const std::string& id : modify.By) {
        const LocView* view = world.FindView(id);
        if (!view) {
            engine::log::Error("Cant find View = {}", id);
            continue;
        }
        const bool animated = view->Type() == LocViewType::AnimModify || view->Type() == LocViewType::AnimModifySpine;
        ActJson act = Kind(animated ? "PlayAnim" : "AddToRender");
        act.View = id;
        plays.push_back(std::move(act));
    }
    return Group("Together", std::move(plays));
}

// The match is exact, including case: "appear" throws.
ModifyType ParseType(const std::string& name) {
    if (name == "Appear") return ModifyType::Appear;
    if (name == "Disappear") return ModifyType::Disappear;
    throw std::invalid_argument("Unknown ModifyType " + name);
}

} // namespace

void Modify::Init(const ModifyJson& json) {
    // Parsed first, so when it throws no other field has been changed.
    Type = ParseType(json.Type);
    View = json.View;
    CameraOffset = {json.CameraOffset.x, json.CameraOffset.y};
    CameraZoom = json.CameraZoom;
    AnimSpeed = json.AnimSpeed;
    From = json.From;
    By = json.By;
    To = json.To;
}

// An entry starts only when its view really changes sides. Going from a to a, b starts an Appear
// entry for b, but neither an Appear nor a Disappear entry for a.
bool Modify::CanBeStarted(const Ids& previous, const Ids& next) const {
    switch (Type) {
        case ModifyType::Appear: return !Has(previous, View) && Has(next, View);
        case ModifyType::Disappear: return Has(previous, View) && !Has(next, View);
    }
    return false;
}

// A view named in From as well as in By or To must stay, hence the checks before removing. Nothing
// is redrawn here; Start does that once after all the entries.
void Modify::PrepareRendering(MapWorld& world) const {
    for (const std::string& id : From) world.AddToRender(id);
    for (const std::string& id : By)
        if (!Has(From, id)) world.RemoveFromRender(id);
    for (const std::string& id : To)
        if (!Has(From, id)) world.RemoveFromRender(id);
}

ActJson ActModifyDataConverter::Convert(const Modify& modify, const MapWorld& world) {
    if (modify.Type != ModifyType::Appear && modify.Type != ModifyType::Disappear)
        throw std::invalid_argument("ActModifyDataConverter: unknown ModifyType = " +
                                    std::to_string(static_cast<int>(modify.Type)));
    // Without a transition the old and new views must be in the render together for the
    // cross-fade, so both lists are added before Fade. The closing Show then removes the old views
    // that are not in To.
    if (modify.By.empty()) {
        return Group("Queue", {Group("Together", {WithViews("Load", Unique({&modify.From, &modify.To})), Fly(modify)}),
                               WithViews("AddToRender", modify.From), WithViews("AddToRender", modify.To),
                               Kind("Redraw"), Fade(modify), Show(modify, modify.To)});
    }
    // With a transition the old views leave as soon as the By views are in, and To replaces those
    // when the plays end. By is loaded along with the rest during the flight, so it is ready
    // before it is shown.
    return Group("Queue",
                 {Group("Together", {WithViews("Load", Unique({&modify.From, &modify.By, &modify.To})), Fly(modify)}),
                  Show(modify, modify.By), PlayBy(modify, world), Show(modify, modify.To)});
}

Modifies::Modifies() : Act(ActsFactory::Create<ActQueue>(ActType::Queue)) {}

Modifies::~Modifies() = default;

// The old entries are dropped before the early returns, so a world without a modifies file does
// not keep those of the previous one. The world must be set up first, since its settings are null
// until then.
void Modifies::Init(const MapWorld& world) {
    Children.clear();
    const WorldSettings* settings = world.Settings();
    if (!settings || settings->FilesSettings.ViewsModify.empty()) return;
    const std::optional<ModifyDictJson> json =
        Res::TextFiles().ReadJson<ModifyDictJson>(settings->FilesSettings.ViewsModify);
    if (!json) return;
    for (const ModifyJson& entry : json->List) {
        Modify modify;
        // The map is read while its location loads: an entry of an unknown kind is left out, and
        // its view then changes without a transition, rather than the load stopping short.
        try {
            modify.Init(entry);
        } catch (const std::invalid_argument& error) {
            engine::log::Error("{}: {} of view {}", settings->FilesSettings.ViewsModify, error.what(), entry.View);
            continue;
        }
        Children.push_back(std::move(modify));
    }
}

// Queue holds copies in file order, which is also the order of play; changing a picked entry
// leaves Children as read.
void Modifies::Prepare(const Ids& previous, const Ids& next) {
    Queue.clear();
    for (const Modify& modify : Children)
        if (modify.CanBeStarted(previous, next)) Queue.push_back(modify);
}

// Needs a preceding Prepare. Queue is not emptied when the acts finish, so CanBeStarted stays true
// until Stop or the next Prepare.
void Modifies::Start(MapWorld& world, Action on_complete) {
    // First the map shows the old state of every entry, then the entries play in turn.
    for (const Modify& modify : Queue) modify.PrepareRendering(world);
    world.Redraw();
    // The act is shared by all redraws, so a run still going is stopped before its children are
    // replaced.
    if (Act->Playing()) Act->Stop();
    Act->Clear();
    for (const Modify& modify : Queue) Act->Add(ActsFactory::Create(ActModifyDataConverter::Convert(modify, world)));
    Act->Reset();
    Act->Start(std::move(on_complete));
}

// Changes no render set itself, so after an interrupted transition the caller has to set the views
// to show. Children stay, and Prepare can pick from them again.
void Modifies::Stop() {
    if (Act->Playing()) Act->Stop();
    Queue.clear();
    Act->Clear();
}

bool Modifies::Playing() const {
    return Act->Playing();
}

} // namespace peaks
