// The game's entry point: reads the command line, opens the window and runs the frame loop
// until the player closes it.
#include <cstdio>

#include "content/server/service_config.h"
#include "core/entry/main.h"
#include "engine/assets/files.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/system/application.h"
#include "engine/system/command_line.h"
#include "engine/system/guarded_main.h"
#include "engine/system/worker.h"
#ifdef PEAKS_DEV
#include "devtools/devtools.h"
#endif

static int Run(int argc, char** argv) {
    CLI::App cli{"Peaks, a card game"};
    engine::CommandLine line;
    engine::AddCommandLine(cli, line);
    CLI11_PARSE(cli, argc, argv);

    engine::Application app;
    std::string error;
    if (!app.Init(line.app, &error)) {
        std::fprintf(stderr, "peaks: %s\n", error.c_str());
        return 1;
    }
    if (!line.config.empty()) {
        std::string config_error;
        auto config = peaks::ServiceConfig::Load(line.config, &config_error);
        if (!config) {
            std::fprintf(stderr, "peaks: %s\n", config_error.c_str());
            return 1;
        }
        peaks::ServiceConfig::Set(std::move(*config));
    }
    if (line.network) engine::Services::Network().SetOverride(*line.network);
    engine::files::SetPackagedRoot(PEAKS_CONTENT_DIR);
    // Frames follow the screen: work behind them is looked for again each frame, never waited for.
    engine::Worker::SetFramesPaced(true);
    std::string language = line.lang.empty() ? engine::Application::SystemLanguage() : line.lang;
    int code = 0;
    {
#ifdef PEAKS_DEV
        auto tools = peaks::devtools::Install(&app);
#endif
        auto game = peaks::Main::Boot(app, language);
        code = app.Run();
    }
    app.Shutdown();
    return code;
}

int main(int argc, char** argv) {
    return engine::GuardedMain("peaks", [&] { return Run(argc, argv); });
}
