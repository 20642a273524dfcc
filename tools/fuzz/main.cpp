// peaks-fuzz: feeds damaged copies of saved games, level files, manifests, bundles and server
// replies to the game's own readers, inside a started game without a window. A case that crashes
// or runs past the time limit stops the run and is written out to replay; an exception that
// escapes a reader is written out too and the run goes on. Exits non-zero when anything was found.
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/system/guarded_main.h"
#include "mutator.h"
#include "targets.h"

namespace {

// What the signal handlers write out: the case being read and where it goes.
const std::string* g_case = nullptr;
// A fixed array, so that the handler needs no memory of its own to name the file; a longer path is
// cut to fit.
char g_case_path[4096] = {};

// One write may take fewer bytes than it was given, so the rest goes out in further rounds. The
// first error or empty write ends it, as a handler has nobody to report to.
void WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0) return;
        data += written;
        size -= static_cast<size_t>(written);
    }
}

// Gets by on plain system calls and strlen, because the crash may have come in the middle of an
// allocation and left the heap unusable.
void OnFatal(int signal) {
    // Null between cases: a crash there has no input to keep, so no file is written and the
    // process just dies of its signal.
    if (g_case) {
        const int fd = ::open(g_case_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            WriteAll(fd, g_case->data(), g_case->size());
            ::close(fd);
        }
        const char* what =
            signal == SIGALRM ? "peaks-fuzz: a case ran past the time limit: " : "peaks-fuzz: a case crashed: ";
        WriteAll(2, what, std::strlen(what));
        WriteAll(2, g_case_path, std::strlen(g_case_path));
        WriteAll(2, "\n", 1);
    }
    // A case that hangs cannot be returned to, so the process leaves at once, with a code of its
    // own. A crash gets the default action back and is raised again, so that the caller sees the
    // real signal.
    if (signal == SIGALRM) ::_exit(3);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace

// Returns 0 when nothing was found, 1 when a case escaped or lost progress, and 2 when there are
// no samples or the game does not start. Code 3 comes from OnFatal.
static int Run(int argc, char** argv) {
    CLI::App cli{"Feeds damaged files to the game's readers"};
    std::string kind_name;
    std::vector<std::string> samples_paths;
    std::string out_dir = "fuzz-findings";
    std::string data_dir;
    size_t cases = 1000;
    uint64_t seed = 1;
    unsigned time_limit = 10;
    const std::map<std::string, fuzz::Kind> kinds = {{"save", fuzz::Kind::Save},
                                                     {"level", fuzz::Kind::Level},
                                                     {"manifest", fuzz::Kind::Manifest},
                                                     {"bundle", fuzz::Kind::Bundle},
                                                     {"reply", fuzz::Kind::Reply}};
    cli.add_option("--kind", kind_name, "What the samples are")->required()->check(CLI::IsMember(kinds));
    cli.add_option("samples", samples_paths, "Sample files, or folders of them")->required();
    cli.add_option("--cases", cases, "Number of damaged copies to read");
    cli.add_option("--seed", seed, "Seed of the damage");
    // Handed to alarm as it is, so 0 means no limit.
    cli.add_option("--time-limit", time_limit, "Seconds a case may take");
    cli.add_option("--out", out_dir, "Folder for the cases that failed");
    cli.add_option("--data-dir", data_dir, "Data folder of the game the readers run in (default: a fresh one)");
    CLI11_PARSE(cli, argc, argv);
    // Cannot miss: the check on --kind took the names from this same map.
    const fuzz::Kind kind = kinds.at(kind_name);

    std::vector<std::string> samples;
    for (const std::string& path : samples_paths) {
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file()) samples.push_back(ReadFile(entry.path()));
        } else {
            samples.push_back(ReadFile(path));
        }
    }
    if (samples.empty()) {
        std::fprintf(stderr, "peaks-fuzz: no samples\n");
        return 2;
    }
    // Made before the first case, because OnFatal can open a file but makes no folder.
    std::filesystem::create_directories(out_dir);
    if (data_dir.empty()) {
        data_dir = (std::filesystem::temp_directory_path() / fmt::format("peaks-fuzz-{}", ::getpid())).string();
        // A run that crashed or ran out of time never reaches the removal at the end, and process
        // ids come round again, so an old folder may lie here.
        std::filesystem::remove_all(data_dir);
    }
    // The readers log what they refuse; only errors reach the console.
    engine::log::SetConsoleLevel(engine::log::Level::Error);

    fuzz::Targets targets(data_dir);
    std::string error;
    if (!targets.Start(&error)) {
        std::fprintf(stderr, "peaks-fuzz: %s\n", error.c_str());
        return 2;
    }
    // SIGALRM has to be caught before the first alarm is set, as its default action ends the
    // process without writing the case.
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGALRM}) ::signal(signal, OnFatal);

    fuzz::Mutator mutator(seed);
    size_t escaped = 0;
    size_t lost = 0;
    size_t by_case[fuzz::kSaveCases] = {};
    for (size_t i = 0; i < cases; ++i) {
        // Samples are picked by index, so a seed repeats a run only with the same samples in the
        // same order. Each case also draws on from where the one before stopped: case 500 cannot
        // be made without making the 500 before it.
        const std::string& sample = samples[mutator.Below(samples.size())];
        const std::string& other = samples[mutator.Below(samples.size())];
        const std::string damaged = fuzz::Targets::Damage(kind, mutator, sample, other);
        // For example fuzz-findings/save-1-42 for case 42 of seed 1.
        const std::string path = fmt::format("{}/{}-{}-{}", out_dir, kind_name, seed, i);
        std::snprintf(g_case_path, sizeof g_case_path, "%s", path.c_str());
        // Set only once the path is complete, since OnFatal takes a non-null case to mean that
        // both can be used.
        g_case = &damaged;
        ::alarm(time_limit);
        try {
            targets.Read(kind, damaged, sample, i);
            if (kind == fuzz::Kind::Save) ++by_case[static_cast<int>(fuzz::Targets::SaveCaseOf(i))];
        } catch (const fuzz::Targets::LostProgress& e) {
            // ReadSaving raises this itself after comparing the progress: no reader threw, but the
            // game went on from the wrong saving, or left a broken one.
            ++lost;
            std::ofstream(path, std::ios::binary) << damaged;
            std::fprintf(stderr, "peaks-fuzz: %s (%s) lost progress: %s\n", path.c_str(),
                         fuzz::SaveCaseName(fuzz::Targets::SaveCaseOf(i)), e.what());
        } catch (const std::exception& e) {
            ++escaped;
            std::ofstream(path, std::ios::binary) << damaged;
            std::fprintf(stderr, "peaks-fuzz: %s escaped: %s\n", path.c_str(), e.what());
        }
        ::alarm(0);
        // The text dies with this round of the loop, so the handler must not find it afterwards.
        g_case = nullptr;
    }
    // A tail for the JSON line below, each entry with its comma in front, such as ,"lost":2 and
    // then ,"file":249. It stays empty for the other kinds.
    std::string saves;
    if (kind == fuzz::Kind::Save) {
        // The damaged savings read whole, by where they lay.
        for (int c = 0; c < fuzz::kSaveCases; ++c) {
            saves += fmt::format(",\"{}\":{}", fuzz::SaveCaseName(static_cast<fuzz::SaveCase>(c)), by_case[c]);
        }
        saves = ",\"lost\":" + std::to_string(lost) + saves;
    }
    std::printf("{\"kind\":\"%s\",\"seed\":%llu,\"cases\":%zu,\"escaped\":%zu%s}\n", kind_name.c_str(),
                static_cast<unsigned long long>(seed), cases, escaped, saves.c_str());
    std::filesystem::remove_all(data_dir);
    return escaped == 0 && lost == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    return engine::GuardedMain("peaks-fuzz", [&] { return Run(argc, argv); });
}
