/*
 * Teaches the template loader to build the "MeshRenderer" and "Animator" components of map
 * characters. Each reader takes fields from a template, looks up the settings text they name and
 * parses it into a mesh or controller that is shared between copies. Controllers are cached by id
 * and compared by text, meshes by id and the address of their text. A bad reference is reported on
 * its field and the component goes without that asset.
 */
#include "worldmap/characters/map_character_component_kinds.h"

#include <string>
#include <unordered_map>

#include <boost/json.hpp>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/template.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/render/mesh_renderer.h"
#include "worldmap/characters/loc_character_3d_behaviours.h"

namespace peaks {

namespace {

// The behaviours that sit on states of the model's controller, as the template lists them:
// {"State": "Idle", "Kind": "Idle", "CountIdles": 3, "ChangePercent": 0.5} or
// {"State": "Walk", "Kind": "Stage"}.
void ReadStateBehaviours(engine::Animator& animator, engine::TemplateFields& f) {
    if (!f.Has("Behaviours")) return;
    f.Records("Behaviours", [&animator](engine::TemplateFields& b) {
        const std::string state = b.String("State");
        // Gives the position in the list, 0 for "Idle" and 1 for "Stage"; an unknown kind gives -1
        // and its record is skipped.
        const int kind = b.Choice("Kind", {"Idle", "Stage"}, -1);
        if (kind < 0) return;
        // Checks the state's name against the controller, so ReadAnimator has to set the
        // controller first. The return leaves just this record; the ones after it are still read.
        if (animator.Controller() && animator.Controller()->FindState(state) < 0) {
            b.Fail("State", "no state \"" + state + "\"");
            return;
        }
        if (kind == 0) {
            // Each animator gets hook objects of its own, even when the controller is shared.
            animator.AddStateHook(state, std::make_unique<LocCharacter3DIdleBehaviour>(b.Float("CountIdles", 0),
                                                                                       b.Float("ChangePercent", 0)));
        } else {
            animator.AddStateHook(state, std::make_unique<LocCharacter3DStageBehaviour>());
        }
    });
}

// The controllers read while the map is on the screen, by settings id, with the text each was
// read from: the characters that share one read it once.
struct ReadController {
    // A full copy, so that a later text under the same id can be compared with it.
    std::string text;
    engine::AnimatorControllerPtr controller;
};
// One map, created at first use, serves both ReadAnimator and ClearMapCharacterControllers.
std::unordered_map<std::string, ReadController>& Controllers() {
    static std::unordered_map<std::string, ReadController> controllers;
    return controllers;
}

void ReadAnimator(engine::Animator& animator, engine::TemplateFields& f) {
    const std::string id = f.String("Controller");
    // Set before the controller is looked up, so it holds even if that fails.
    animator.SetKeepStateOnDisable(f.Bool("KeepState", false));
    const std::string* text = Res::TextFiles().Find(id);
    if (!text) {
        f.Fail("Controller", "no loaded settings \"" + id + "\"");
        return;
    }
    // An unknown id gets an empty entry here, whose null controller leads to a first read.
    ReadController& read = Controllers()[id];
    if (!read.controller || read.text != *text) {
        // The old entry is emptied before parsing, so a failed read cannot leave a controller of
        // the former text behind, and the next animator tries again.
        read = ReadController{};
        std::string error;
        auto value = engine::json::Parse(*text, &error);
        if (!value) {
            f.Fail("Controller", id + ": " + error);
            return;
        }
        engine::json::Reader reader(id);
        // Sprite names in the controller are resolved against the loaded sprites during this read.
        read.controller = engine::ReadAnimatorController(
            *value, reader, [](std::string_view name) { return Res::Sprites().Find(std::string(name)); });
        if (!read.controller) {
            f.Fail("Controller", reader.ErrorText());
            return;
        }
        read.text = *text;
    }
    animator.SetController(read.controller);
    ReadStateBehaviours(animator, f);
}

// A model part's mesh is a settings text of its bundle: {"Positions": [[x, y, z], ...],
// "Colors": [[r, g, b], ...], "Indices": [a, b, c, ...]}, read once and shared by every copy.
engine::MeshPtr FindMesh(const std::string& id, std::string& error) {
    static std::unordered_map<std::string, std::pair<const std::string*, engine::MeshPtr>> cache;
    const std::string* text = Res::TextFiles().Find(id);
    if (!text) {
        error = "no loaded mesh \"" + id + "\"";
        return nullptr;
    }
    auto& cached = cache[id];
    // The cached mesh counts as current while the id still leads to the same text object; a text
    // at another address is parsed again.
    if (cached.first == text && cached.second) return cached.second;
    auto value = engine::json::Parse(*text, &error);
    if (!value || !value->is_object()) return nullptr;
    auto mesh = std::make_shared<engine::Mesh>();
    // A missing key, a wrong type or a short array throws in Boost.JSON; the catch below turns
    // that into an error text and a null mesh.
    try {
        const boost::json::object& object = value->as_object();
        for (const boost::json::value& p : object.at("Positions").as_array()) {
            const boost::json::array& a = p.as_array();
            mesh->positions.push_back(
                {a.at(0).to_number<float>(), a.at(1).to_number<float>(), a.at(2).to_number<float>()});
        }
        // Colours are optional. Three numbers are read for each, and alpha is set to 1.
        if (const boost::json::value* colors = object.if_contains("Colors")) {
            for (const boost::json::value& c : colors->as_array()) {
                const boost::json::array& a = c.as_array();
                mesh->colors.push_back(
                    {a.at(0).to_number<float>(), a.at(1).to_number<float>(), a.at(2).to_number<float>(), 1});
            }
        }
        for (const boost::json::value& i : object.at("Indices").as_array()) {
            // Read as a wide signed number so that negative and too large values are caught before
            // narrowing: with 4 positions, 0 to 3 pass, while -1 and 4 reject the whole mesh.
            const int64_t index = i.to_number<int64_t>();
            if (index < 0 || index >= static_cast<int64_t>(mesh->positions.size())) {
                error = id + ": an index names no vertex";
                return nullptr;
            }
            mesh->indices.push_back(static_cast<uint16_t>(index));
        }
    } catch (const std::exception& e) {
        error = id + ": " + e.what();
        return nullptr;
    }
    // Only a completely read mesh enters the cache, so a failed one is tried again at the next
    // request.
    cached = {text, mesh};
    return mesh;
}

void ReadMeshRenderer(engine::MeshRenderer& renderer, engine::TemplateFields& f) {
    // Order and colour are touched only when the template names them; otherwise the renderer's own
    // defaults stay.
    if (f.Has("SortingOrder")) renderer.SetSortingOrder(f.Int("SortingOrder", 0));
    if (f.Has("Color")) renderer.SetColor(f.Colour("Color", engine::Color::White()));
    if (!f.Has("Mesh")) return;
    std::string error;
    engine::MeshPtr mesh = FindMesh(f.String("Mesh"), error);
    if (!mesh) {
        // The order and colour set above remain, but the renderer gets no mesh.
        f.Fail("Mesh", error);
        return;
    }
    renderer.SetMesh(std::move(mesh));
}

} // namespace

// Forgets the controllers, so the next animator parses its text again. The mesh cache is separate
// and stays.
void ClearMapCharacterControllers() {
    Controllers().clear();
}

void RegisterMapCharacterComponentKinds() {
    // Registers a kind only if its name is still free, which lets every map's Init call this; an
    // earlier registration stays in force.
    if (!engine::ComponentKinds::Has("MeshRenderer"))
        engine::ComponentKinds::Add<engine::MeshRenderer>("MeshRenderer", &ReadMeshRenderer);
    if (!engine::ComponentKinds::Has("Animator"))
        engine::ComponentKinds::Add<engine::Animator>("Animator", &ReadAnimator);
}

} // namespace peaks
