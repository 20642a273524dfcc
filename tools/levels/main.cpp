// peaks-levels: builds and checks the level files. Levels are authored as positions, layers and
// kinds; this tool computes which card covers which, refuses levels the game cannot play well,
// and plays every level by the game's rules to find deals that win and deals that lose.
//
//   peaks-levels DIR            check every level_N.json of DIR; non-zero exit on any problem
//   peaks-levels --write DIR    recompute "Blocks", find the seeds and rewrite the files
//   peaks-levels --stats 200 DIR   also print each level's share of won deals over 200 seeds
//   peaks-levels --taps 5 FILE  print the taps that play FILE's deal of seed 5, as a drive script

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <boost/json.hpp>

#include <filesystem>
#include <iostream>

#include "cardgame/logic/solitaire_level_data.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/system/guarded_main.h"
#include "level_check.h"
#include "level_file.h"
#include "level_solver.h"

namespace {

using peaks::LevelCheck;
using peaks::LevelFile;
using peaks::LevelSolver;

// The first main-road level teaches the basics and has no streaks.
bool StreaksOn(const peaks::SolitaireLevelData& level) {
    return level.GetLevelNumber() != 1;
}

struct Options {
    bool write = false;
    int stats = 0;
    int seeds = 3;
    int tries = 300;
    int taps_seed = 0;
};

// The careful player's game of one deal as peaks-drive taps on the table's card views.
int PrintTaps(const std::filesystem::path& path, int32_t seed) {
    const peaks::SolitaireLevelData level = peaks::SolitaireLevelData::Load(LevelFile::Read(path));
    const auto result = LevelSolver::Play(level, seed, StreaksOn(level));
    std::cout << fmt::format("# {} dealt from seed {}: {} by the careful player's taps\n", path.filename().string(),
                             seed, result.Won ? "won" : "lost");
    // The rules play each tap to its end before the next; on the table the next tap waits until
    // no effect holds the rules any more (a flying petard, a streak's reward card, the bubble
    // scene), else it would find the table locked or the cards not yet where the rules put them.
    for (int32_t id : result.TappedIds) std::cout << fmt::format("tap CardView_{}\nwait 0.1\nidle\n", id);
    return 0;
}

std::map<int, std::vector<int>> StoredBlocks(const peaks::SolitaireLevelData& level) {
    std::map<int, std::vector<int>> blocks;
    for (const auto& [index, list] : level.Blocks) blocks[index] = std::vector<int>(list.begin(), list.end());
    return blocks;
}

// Returns the number of problems found in the file.
int Process(const std::filesystem::path& path, const Options& options) {
    const std::string file = path.filename().string();
    int problems = 0;
    auto refuse = [&](const std::string& text) {
        std::cerr << file << ": " << text << "\n";
        ++problems;
    };

    std::string text;
    try {
        text = LevelFile::Read(path);
    } catch (const std::exception& e) {
        refuse(e.what());
        return problems;
    }
    auto raw = engine::json::Parse(text);
    if (!raw || !raw->is_object()) {
        refuse("not a JSON object");
        return problems;
    }
    peaks::SolitaireLevelData level;
    try {
        level = peaks::SolitaireLevelData::Load(text);
    } catch (const std::exception& e) {
        refuse(e.what());
        return problems;
    }
    level.Name = path.stem().string();
    boost::json::object& object = raw->as_object();

    const auto blocks = LevelCheck::ComputeBlocks(level);
    if (options.write) {
        LevelFile::SetBlocks(object, blocks);
        level.Blocks = {};
        for (const auto& [index, list] : blocks)
            level.Blocks.Set(index, std::vector<int32_t>(list.begin(), list.end()));
    } else if (StoredBlocks(level) != blocks) {
        refuse("\"Blocks\" does not match the layout; run peaks-levels --write");
    }

    for (const std::string& problem : LevelCheck::Problems(level)) refuse(problem);
    if (problems > 0) return problems;

    const bool streaks = StreaksOn(level);
    // A layout that the rules cannot build (a petard with too few cards for its tasks, say) is
    // refused with the reason the construction gives.
    try {
        peaks::LevelSolver::Play(level, 1, streaks);
    } catch (const std::exception& e) {
        refuse(e.what());
        return problems;
    }
    if (options.write) {
        const auto seeds = LevelSolver::FindSeeds(level, streaks, options.seeds, options.tries);
        if (seeds.Win.empty()) refuse(fmt::format("no winning deal in {} seeds", seeds.Tried));
        // A level easy enough never to lose simply has no losing deals to offer.
        if (seeds.Loss.empty()) std::cout << fmt::format("{}: no losing deal in {} seeds\n", file, seeds.Tried);
        LevelFile::SetSeeds(object, "WinSeeds", seeds.Win);
        LevelFile::SetSeeds(object, "LossSeeds", seeds.Loss);
        if (problems == 0) LevelFile::Write(path, LevelFile::Format(object));
    } else {
        const auto wins = LevelFile::GetSeeds(object, "WinSeeds");
        const auto losses = LevelFile::GetSeeds(object, "LossSeeds");
        if (wins.empty()) refuse("no winning seeds; run peaks-levels --write");
        for (int32_t seed : wins) {
            if (!LevelSolver::Play(level, seed, streaks).Won) refuse(fmt::format("seed {} no longer wins", seed));
        }
        for (int32_t seed : losses) {
            if (LevelSolver::Play(level, seed, streaks).Won) refuse(fmt::format("seed {} no longer loses", seed));
        }
    }

    if (options.stats > 0) {
        int won = 0;
        for (int seed = 1; seed <= options.stats; ++seed) won += LevelSolver::Play(level, seed, streaks).Won ? 1 : 0;
        std::cout << fmt::format("{}: {} board cards, {} in the draw pile, won {} of {} deals ({:.0f}%)\n", file,
                                 level.Cards.size(), level.Library.size(), won, options.stats,
                                 100.0 * won / options.stats);
    }
    return problems;
}

} // namespace

static int Run(int argc, char** argv) {
    CLI::App app{"Builds and checks the level files"};
    Options options;
    std::string folder;
    app.add_flag("--write", options.write, "recompute the covers and seeds and rewrite the files");
    app.add_option("--stats", options.stats, "print each level's share of won deals over this many seeds");
    app.add_option("--seeds", options.seeds, "how many winning and losing seeds to keep");
    app.add_option("--tries", options.tries, "how many seeds to try at most");
    app.add_option("--taps", options.taps_seed, "print the taps of this seed's game of one level file");
    app.add_option("folder", folder, "the folder of level_N.json files, or one level file with --taps")->required();
    CLI11_PARSE(app, argc, argv);

    engine::log::SetConsoleLevel(engine::log::Level::Error);
    if (options.taps_seed != 0) {
        try {
            return PrintTaps(folder, options.taps_seed);
        } catch (const std::exception& e) {
            std::cerr << folder << ": " << e.what() << "\n";
            return 1;
        }
    }

    int problems = 0;
    std::vector<std::filesystem::path> files;
    try {
        files = LevelFile::List(folder);
    } catch (const std::exception& e) {
        std::cerr << folder << ": " << e.what() << "\n";
        return 1;
    }
    if (files.empty()) {
        std::cerr << folder << ": no level files\n";
        return 1;
    }
    for (const auto& path : files) problems += Process(path, options);
    if (problems > 0) {
        std::cerr << problems << " problem(s) in " << folder << "\n";
        return 1;
    }
    std::cout << files.size() << " levels checked\n";
    return 0;
}

int main(int argc, char** argv) {
    return engine::GuardedMain("peaks-levels", [&] { return Run(argc, argv); });
}
