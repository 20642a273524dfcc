// peaks-clip: renders a story clip's scene from packaged content, picture by picture, with the
// game's renderer, and writes it as an Ogg Theora video with the clip's Vorbis sound.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "clip_stage.h"
#include "engine/system/guarded_main.h"
#include "theora_writer.h"

// Reads the options, opens the writer and the stage, then feeds one to the other picture by
// picture. The exit code is 2 for a size that is not of the form WxH, 1 when reading, opening or
// writing fails, and 0 on success. Option errors and the help text leave through the CLI11_PARSE
// macro with that library's own code.
static int Run(int argc, char** argv) {
    CLI::App app{"Renders a story clip's scene and encodes it as an Ogg Theora video"};
    std::string content;
    std::string scene;
    std::string language = "en";
    std::string size = "768x432";
    std::string sound;
    std::string out;
    clip::TheoraWriter::Options options;
    options.frames_per_second = 20;
    app.add_option("--content", content, "The packaged content that holds the scene")->required();
    app.add_option("--scene", scene, "The scene's template; its clip and texts are named after it")->required();
    app.add_option("--lang", language, "The language of the scene's words")->check(CLI::IsMember({"en", "ru"}));
    app.add_option("--size", size, "The picture's size, WxH, each a multiple of 16");
    app.add_option("--fps", options.frames_per_second, "Pictures per second");
    app.add_option("--quality", options.quality, "The encoder's quality, 0 to 63");
    app.add_option("--keyframes", options.keyframe_gap, "Pictures between keyframes");
    app.add_option("--sound", sound, "The clip's sound, an Ogg Vorbis file");
    app.add_option("--out", out, "The video to write")->required();
    CLI11_PARSE(app, argc, argv);
    // Both numbers have to be read: "768x432" gives 2 and "768" gives only 1. Whether they are
    // positive multiples of 16 is left to the writer's Open.
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
        std::fprintf(stderr, "peaks-clip: the size %s is not WxH\n", size.c_str());
        return 2;
    }
    // Stays empty without a sound option, and the writer then makes a video with pictures only. A
    // sound file of no bytes has the same result.
    std::vector<uint8_t> sound_bytes;
    if (!sound.empty()) {
        std::ifstream in(sound, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "peaks-clip: cannot read %s\n", sound.c_str());
            return 1;
        }
        sound_bytes.assign(std::istreambuf_iterator<char>(in), {});
    }

    std::string error;
    clip::TheoraWriter writer;
    // Opened before the stage, so that a bad size or rate is reported without loading any content.
    if (!writer.Open(options, &error)) {
        std::fprintf(stderr, "peaks-clip: %s\n", error.c_str());
        return 1;
    }
    clip::ClipStage stage;
    const peaks::Language lang = language == "ru" ? peaks::Language::Ru : peaks::Language::En;
    // The stage gets the writer's own width and height. The writer reads each picture at that
    // size, so the two must agree.
    if (!stage.Open(content, scene, lang, options.width, options.height, &error)) {
        std::fprintf(stderr, "peaks-clip: %s\n", error.c_str());
        return 1;
    }
    // A picture for every step up to and including the clip's last pose.
    const int pictures = static_cast<int>(std::lround(stage.Length() * static_cast<float>(options.frames_per_second)));
    // Each time is worked out from the index instead of being summed up, so rounding does not
    // build up over a long clip, and the times rise as PictureAt requires.
    for (int i = 0; i <= pictures; ++i)
        writer.Add(stage.PictureAt(static_cast<float>(i) / static_cast<float>(options.frames_per_second)));
    if (!writer.Finish(sound_bytes, out, &error)) {
        std::fprintf(stderr, "peaks-clip: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    return engine::GuardedMain("peaks-clip", [&] { return Run(argc, argv); });
}
