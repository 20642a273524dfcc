// peaks-pack: builds the packaged content from the assets folder.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "engine/system/guarded_main.h"
#include "packer.h"

static int Run(int argc, char** argv) {
    CLI::App app{"Builds bundles, text tables and manifests from the assets folder"};
    std::string assets;
    std::string out;
    app.add_option("--assets", assets, "The assets folder, one folder per feature")->required();
    app.add_option("--out", out, "The packaged-content folder to write")->required();
    CLI11_PARSE(app, argc, argv);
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
