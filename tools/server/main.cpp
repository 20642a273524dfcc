// peaks-server: the game's outside services on this machine, for development and tests.

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "content/server/service_config.h"
#include "engine/system/guarded_main.h"
#include "local_server.h"

namespace {

// The handler writes this and the wait loop in Run reads it. sig_atomic_t is a type a handler may
// set without tearing, and volatile makes the loop read it afresh on each pass.
volatile std::sig_atomic_t stop_requested = 0;

// Only raises the flag, because stopping the server waits for threads, which a signal handler must
// not do. Run calls Stop from its own thread once it sees the flag.
void RequestStop(int) {
    stop_requested = 1;
}

} // namespace

// Returns 2 for an unknown mode or a configuration that does not load, 1 when the server cannot
// start or the configuration cannot be written, and 0 after a requested stop.
static int Run(int argc, char** argv) {
    CLI::App app{
        "Stands in for the game server, the statistics gateway, the content server and the time server, on "
        "127.0.0.1 only. Requests are checked and replies signed with the game's key; what arrives is kept in the "
        "data folder. On start it prints the configuration file (JSON) that points the game at it; give that file "
        "to the game with --config. Stops on SIGINT or SIGTERM.",
        "peaks-server"};
    peaks::server::Options options;
    std::string mode = "normal";
    std::string config_path;
    std::string write_config;
    app.add_option("--data-dir", options.data_dir, "Folder for the saves, payments and statistics received")
        ->required();
    app.add_option("--content", options.content_dir, "Folder of bundles and manifests served under /content/");
    app.add_option("--port", options.http_port, "Web port of all three web services (default: a free one)");
    app.add_option("--time-port", options.time_port, "UDP port of the time server (default: a free one)");
    app.add_option("--key", options.key, "Signing key shared with the game (default: a new random key)");
    app.add_option("--config", config_path, "Take the signing key from this game configuration file");
    app.add_option("--write-config", write_config, "Also write the printed configuration to this file");
    app.add_option("--mode", mode,
                   "normal, refuse (nothing listens), silent (accepts, never answers), garbage (answers with "
                   "non-JSON), wrong-sign (signs replies with another key), slow (a byte every half second, "
                   "without end), huge (a body without end), stale (replies stamped in 1970) or reject-saves "
                   "(refuses cloud saves with HTTP 413)");
    app.add_option("--throttle", options.throttle_bytes_per_second, "Send content at most this many bytes a second");
    app.add_option("--ab-groups", options.ab_groups, "Groups handed out in turn for each A/B campaign (default 2)");
    // This macro returns from Run by itself on a parse error or --help, so nothing below runs and
    // no port is opened.
    CLI11_PARSE(app, argc, argv);

    if (!peaks::server::ParseMode(mode, options.mode)) {
        std::cerr << "peaks-server: unknown mode " << mode << "\n";
        return 2;
    }
    if (!config_path.empty()) {
        std::string error;
        auto config = peaks::ServiceConfig::Load(config_path, &error);
        if (!config) {
            std::cerr << "peaks-server: " << error << "\n";
            return 2;
        }
        // Runs after parsing, so with both --key and --config given, the key from the file wins.
        options.key = config->ServerSecret;
    }

    // The constructor takes its options by value, so the mode and key must be settled before this
    // line; later changes to the local copy have no effect.
    peaks::server::LocalServer server(options);
    std::string error;
    if (!server.Start(&error)) {
        std::cerr << "peaks-server: " << error << "\n";
        return 1;
    }
    // Asked for only after Start, since a port left at 0 has no real number until then.
    const std::string config = server.ConfigJson();
    // endl flushes, so a script reading through a pipe gets the configuration before the loop
    // below starts waiting.
    std::cout << config << std::endl;
    if (!write_config.empty()) {
        std::ofstream out(write_config, std::ios::trunc);
        out << config << "\n";
        if (!out) {
            std::cerr << "peaks-server: cannot write " << write_config << "\n";
            return 1;
        }
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    while (!stop_requested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Reached up to about 100 ms after the signal, the length of one sleep.
    server.Stop();
    return 0;
}

int main(int argc, char** argv) {
    return engine::GuardedMain("peaks-server", [&] { return Run(argc, argv); });
}
