// peaks-drive: plays the real game without a display from a script of commands, on a virtual
// clock and as fast as it can. Exits non-zero when a command fails, an exception escapes or the
// game logs an error (a missing resource, text or node).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "content/server/service_config.h"
#include "core/entry/main.h"
#include "core/state/game_state.h"
#include "core/state/game_state_local_storage.h"
#include "driver.h"
#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/services/desktop.h"
#include "engine/services/random_source.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/services/wall_clock.h"
#include "engine/system/application.h"
#include "engine/system/command_line.h"
#include "engine/system/guarded_main.h"
#include "script.h"
#include "world.h"
#ifdef PEAKS_DEV
#include "devtools/devtools.h"
#endif

namespace {

class NoBrowserDesktop : public engine::Desktop {
protected:
    bool Launch(const std::string& address) override {
        engine::log::Info("drive: would open {}", address);
        return false;
    }
};

// Scripted runs start on 2026-01-01 00:00:00 UTC, whatever the machine's date.
constexpr int64_t kStartMillis = 1767225600000;
constexpr int kFailed = 1;
constexpr int kBadScript = 2;
constexpr int64_t kMillisPerSecond = 1000;

std::string ClockFile(const std::string& data_dir) {
    return data_dir + "/drive_clock";
}

// The device time that an earlier run's `clock` moved to, or 0.
int64_t MovedClockMillis(const std::string& data_dir) {
    std::ifstream file(ClockFile(data_dir));
    int64_t millis = 0;
    return file >> millis ? millis : 0;
}

// A second run on the same folder goes on from the saved game's time, or from the device clock
// an earlier run moved ahead, when that is later than the fixed start; otherwise its clock would
// run behind the saving. The saved game is the save file's, or its backup's when the game will
// play that.
int64_t StartMillis(const std::string& data_dir) {
    const int64_t moved = std::max(kStartMillis, MovedClockMillis(data_dir));
    peaks::GameStateLocalStorage storage(data_dir);
    for (const std::string& text : {storage.Load(), storage.LoadBackup()}) {
        const auto states = text.empty() ? std::nullopt : peaks::GameStateCrypto::Decode(text);
        if (!states) continue;
        const auto* time = states->if_contains("time");
        if (!time || !time->is_int64()) return moved;
        return std::max(moved, time->as_int64() * kMillisPerSecond);
    }
    return moved;
}

} // namespace

static int Run(int argc, char** argv) {
    CLI::App cli{"Plays Peaks from a script of commands, without a display"};
    engine::CommandLine line;
    engine::AddCommandLine(cli, line);
    uint64_t seed = 1;
    std::string script_path;
    cli.add_option("--seed", seed, "Seed of every random choice");
#ifdef PEAKS_DEV
    // Off by default: scripts play as a player does, without the developers' panels in the way.
    bool devtools = false;
    cli.add_flag("--devtools", devtools, "Install the developer tools: console, option panel, cheats panel");
#endif
    cli.add_option("script", script_path, "Script file (default: standard input)")->check(CLI::ExistingFile);
    CLI11_PARSE(cli, argc, argv);

    std::stringstream text;
    if (script_path.empty()) {
        text << std::cin.rdbuf();
    } else {
        std::ifstream file(script_path);
        text << file.rdbuf();
    }
    drive::Script script = drive::ParseScript(text.str());
    if (!script.error.empty()) {
        std::fprintf(stderr, "peaks-drive: %s\n", script.error.c_str());
        return kBadScript;
    }

    size_t errors_logged = 0;
    engine::log::SetListener([&errors_logged](engine::log::Level level, std::string_view) {
        if (level == engine::log::Level::Error) ++errors_logged;
    });

    line.app.headless = true;
    engine::Application app;
    std::string error;
    if (!app.Init(line.app, &error)) {
        std::fprintf(stderr, "peaks-drive: %s\n", error.c_str());
        return kFailed;
    }
    engine::Services::Random().Seed(seed);
    engine::ParticleSystem::SetSeedSequence(static_cast<uint32_t>(seed));
    if (!line.config.empty()) {
        std::string config_error;
        auto config = peaks::ServiceConfig::Load(line.config, &config_error);
        if (!config) {
            std::fprintf(stderr, "peaks-drive: %s\n", config_error.c_str());
            return kFailed;
        }
        peaks::ServiceConfig::Set(std::move(*config));
    }
    // After the configuration: the saving's integrity key is one of its settings.
    engine::Services::SetClock(std::make_unique<engine::VirtualClock>(StartMillis(app.DataRoot())));
    if (line.network) engine::Services::Network().SetOverride(*line.network);

    engine::files::SetPackagedRoot(PEAKS_CONTENT_DIR);
    // A script never starts the machine's browser: it reads the address in the log, and the game
    // goes on as it does where no browser is found.
    engine::Services::SetDesktop(std::make_unique<NoBrowserDesktop>());
    bool ok = true;
    {
#ifdef PEAKS_DEV
        auto tools = devtools ? peaks::devtools::Install(&app) : nullptr;
#endif
        const std::string language = line.lang.empty() ? "en" : line.lang;
        auto game = peaks::Main::Boot(app, language);
        drive::GameWorld world;
        world.ClockFile = ClockFile(app.DataRoot());
        drive::Driver driver(app, world, seed, stdout);
        // The game goes before it starts again: the registry holds one game at a time.
        driver.SetRestart([&app, &game, &language] {
            game.reset();
            game = peaks::Main::Boot(app, language);
        });
        ok = driver.Run(script.commands);
        if (!ok) std::fprintf(stderr, "peaks-drive: %s\n", driver.Error().c_str());
        // The end of the script closes the game as closing its window would.
        app.PushWindowChange(engine::Application::WindowChange::Close);
        driver.Step();
    }
    app.Shutdown();
    engine::log::SetListener(nullptr);
    if (ok && errors_logged > 0) {
        std::fprintf(stderr, "peaks-drive: the game logged %zu error(s)\n", errors_logged);
        ok = false;
    }
    return ok ? 0 : kFailed;
}

int main(int argc, char** argv) {
    return engine::GuardedMain("peaks-drive", [&] { return Run(argc, argv); });
}
