// peaks-pack: builds the packaged content from the assets folder, or checks what the code and
// the content ask of the texts.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "engine/assets/files.h"
#include "engine/system/guarded_main.h"
#include "packer.h"
#include "text_check.h"

// Has two modes. With --sources it only checks, and returns before the packer is made, so --out
// has no effect there; otherwise it packs into --out. Both return 1 on failure, with the reason on
// stderr.
static int Run(int argc, char** argv) {
    CLI::App app{"Builds bundles, text tables and manifests from the assets folder"};
    std::string assets;
    std::string out;
    std::string sources;
    std::string stamp;
    app.add_option("--assets", assets, "The assets folder, one folder per feature")->required();
    app.add_option("--out", out, "The packaged-content folder to write");
    app.add_option("--sources", sources, "The game's sources: check the texts and sprites they and the assets ask for");
    app.add_option("--stamp", stamp, "With --sources: the file to write when the check passes");
    // The macro returns from Run itself on --help or a bad argument, so the code below sees parsed
    // options.
    CLI11_PARSE(app, argc, argv);
    if (!sources.empty()) {
        pack::TextCheck check(assets, sources);
        if (!check.Run()) {
            std::fprintf(stderr, "peaks-pack: %s\n", check.Error().c_str());
            return 1;
        }
        // Reached only after the check has passed, so a failed check leaves an earlier stamp as it
        // was.
        if (!stamp.empty() && !engine::files::WriteAtomic(stamp, check.Summary())) {
            std::fprintf(stderr, "peaks-pack: %s: cannot be written\n", stamp.c_str());
            return 1;
        }
        return 0;
    }
    // Neither option can be marked required on its own, since either one is enough, so the case of
    // both missing is caught here.
    if (out.empty()) {
        std::fprintf(stderr, "peaks-pack: --out or --sources is required\n");
        return 1;
    }
    pack::Packer packer(assets, out);
    if (!packer.Run()) {
        std::fprintf(stderr, "peaks-pack: %s\n", packer.Error().c_str());
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    return engine::GuardedMain("peaks-pack", [&] { return Run(argc, argv); });
}
