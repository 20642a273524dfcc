/*
 * Measures the disk and memory of the machine and derives a country from the locale environment.
 * The public getters call a helper, log the figure and return it. A failed system call comes back
 * as 0 and a missing country as "none", so callers get no separate error signal.
 */
#include "content/statistics/android_system_info.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "content/statistics/statistics_clock.h"
#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace peaks {

namespace {
constexpr double kBytesToMegabytes = 1.0 / (1024.0 * 1024.0);
constexpr const char* kNoCountry = "none";

// f_bavail counts the blocks open to ordinary processes, f_blocks the whole volume. Both are in
// units of f_frsize: 262144 blocks of 4096 bytes give 1024 MB.
float DiskMegabytes(bool available) {
    struct statvfs stats {};
    if (::statvfs(engine::files::DataRoot().c_str(), &stats) != 0) return 0;
    const double blocks = available ? static_cast<double>(stats.f_bavail) : static_cast<double>(stats.f_blocks);
    return static_cast<float>(blocks * static_cast<double>(stats.f_frsize) * kBytesToMegabytes);
}

// What the kernel could hand out now without swapping, page cache included; free memory alone
// leaves the cache out and reads near zero on a busy machine.
std::optional<double> AvailableMemoryBytes() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    double kilobytes = 0;
    std::string unit;
    // Each pass needs a name, a number and a unit. The loop ends at the first text that breaks
    // this pattern, and the caller then falls back to sysinfo.
    while (meminfo >> key >> kilobytes >> unit) {
        if (key == "MemAvailable:") return kilobytes * 1024.0;
    }
    return std::nullopt;
}

float MemoryMegabytes(bool available) {
    if (available) {
        if (auto bytes = AvailableMemoryBytes()) return static_cast<float>(*bytes * kBytesToMegabytes);
    }
    // Serves the total, and also the available figure when /proc/meminfo gave none. The counts are
    // in units of mem_unit bytes, hence the multiplication.
    struct sysinfo info {};
    if (::sysinfo(&info) != 0) return 0;
    const double units = available ? static_cast<double>(info.freeram) : static_cast<double>(info.totalram);
    return static_cast<float>(units * static_cast<double>(info.mem_unit) * kBytesToMegabytes);
}
} // namespace

float AndroidSystemInfo::GetTotalDiskSpace() {
    float megabytes = DiskMegabytes(false);
    engine::log::Info("Total disk space: {0} MB", megabytes);
    return megabytes;
}

float AndroidSystemInfo::GetAvailableDiskSpace() {
    float megabytes = DiskMegabytes(true);
    engine::log::Info("Free disk space: {0} MB", megabytes);
    return megabytes;
}

float AndroidSystemInfo::GetTotalMemory() {
    float megabytes = MemoryMegabytes(false);
    engine::log::Info("Total RAM: {0}", megabytes);
    return megabytes;
}

float AndroidSystemInfo::GetAvailableMemory() {
    float megabytes = MemoryMegabytes(true);
    engine::log::Info("Available RAM: {0}", megabytes);
    return megabytes;
}

// "pt-br" gives "BR". In "C.UTF-8" the first separator is the hyphen of the codeset; no letter
// follows it, so the result is "none". "zh_Hant_TW" yields four letters and is "none" too.
std::string AndroidSystemInfo::CountryOfLocale(const std::string& locale) {
    // language[_COUNTRY][.codeset][@modifier], or language-COUNTRY.
    auto separator = locale.find_first_of("_-");
    if (separator == std::string::npos) return kNoCountry;
    std::string country;
    for (size_t i = separator + 1; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i) {
        country += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i])));
    }
    return country.size() == 2 ? country : kNoCountry;
}

std::string AndroidSystemInfo::GetLocale() {
    std::string country = kNoCountry;
    // The first variable that is set and not empty decides, even if it names no country: LC_ALL=C
    // with LANG=en_GB.UTF-8 gives "none".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            country = CountryOfLocale(value);
            break;
        }
    }
    engine::log::Info("Country: {}", country);
    return country;
}

} // namespace peaks
