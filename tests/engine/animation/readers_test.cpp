/*
 * Feeds wrongly shaped JSON to six readers, for clips, vector clips, skeletons, animator
 * controllers, particles and trails, and expects each to refuse it. The readers differ in
 * signature and result type, so a table of small lambdas brings them to one form that returns
 * whether anything was read.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator_controller.h"
#include "engine/animation/skeleton_data.h"
#include "engine/animation/vector_clip_data.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/particles/particle_settings.h"

namespace {

// Whatever a broken or foreign file holds, every reader refuses it with an error that names the
// file, and nothing half-read comes out.
TEST(AnimationReaders, RefuseValuesOfTheWrongShape) {
    using Read = bool (*)(const boost::json::value&, engine::json::Reader&);
    // The lambdas capture nothing, which lets them convert to the plain function pointer Read.
    // Those for vector clips and skeletons supply a sprite for every name, so a refusal there
    // can't come from a missing picture.
    const std::pair<const char*, Read> readers[] = {
        {"clip", [](const boost::json::value& v, engine::json::Reader& r) { return !!engine::ReadClip(v, r); }},
        {"vector clip",
         [](const boost::json::value& v, engine::json::Reader& r) {
             return !!engine::ReadVectorClip(v, r, [](std::string_view) { return std::make_shared<engine::Sprite>(); });
         }},
        {"skeleton",
         [](const boost::json::value& v, engine::json::Reader& r) {
             return !!engine::ReadSkeleton(v, r, [](std::string_view) { return std::make_shared<engine::Sprite>(); });
         }},
        {"animator",
         [](const boost::json::value& v, engine::json::Reader& r) { return !!engine::ReadAnimatorController(v, r); }},
        {"particles",
         [](const boost::json::value& v, engine::json::Reader& r) {
             return engine::ReadParticleSettings(v, r, [](std::string_view) { return engine::SpritePtr(); })
                 .has_value();
         }},
        {"trail",
         [](const boost::json::value& v, engine::json::Reader& r) {
             return engine::ReadTrailSettings(v, r, [](std::string_view) { return engine::SpritePtr(); }).has_value();
         }},
    };
    // Three texts are not objects at all. The fourth is one, but gives its fields the wrong type,
    // such as a number for Curves, and every reader must refuse it, including those that look for
    // other fields.
    for (const char* text : {"[]", "3", "\"clip\"", R"({"Curves": 5, "Frames": {}, "Bones": "x", "States": [1]})"}) {
        for (const auto& [name, read] : readers) {
            // New for each pair, so ErrorText holds only this reader's errors.
            engine::json::Reader reader("broken_file");
            EXPECT_FALSE(read(*engine::json::Parse(text), reader)) << name << " " << text;
            EXPECT_NE(reader.ErrorText().find("broken_file"), std::string::npos) << name << " " << text;
        }
    }
}

} // namespace
