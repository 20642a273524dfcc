// The game's entry point: reads the command line, opens the window and runs the frame loop
// until the player closes it.
#include <cstdio>

#include "demo/demo_game.h"
#include "engine/assets/files.h"
#include "engine/system/application.h"
#include "engine/system/command_line.h"
#include "engine/system/unbuilt.h"

int main(int argc, char** argv) {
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
    if (!line.config.empty()) engine::unbuilt::UseConfig(line.config);
    if (line.network) engine::unbuilt::SetNetworkReachable(*line.network);
    engine::files::SetPackagedRoot(PEAKS_CONTENT_DIR);
    std::string language = line.lang.empty() ? engine::Application::SystemLanguage() : line.lang;
    int code = 0;
    {
        peaks::DemoGame game(app, language);
        code = app.Run();
    }
    app.Shutdown();
    return code;
}
