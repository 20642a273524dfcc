#pragma once

#include <string>

namespace peaks {

// The device facts that the statistics gateway records with a player: disk and memory sizes in
// megabytes and the country of the system's locale. On the desktop they come from the file
// system of the data folder, the kernel's memory figures and the locale environment.
class AndroidSystemInfo {
public:
    static float GetTotalDiskSpace();
    static float GetAvailableDiskSpace();
    static float GetTotalMemory();
    static float GetAvailableMemory();
    // The country code of the system's locale ("GB" for en_GB.UTF-8); "none" when it names none.
    static std::string GetLocale();
    // The country part of a locale name, or "none".
    static std::string CountryOfLocale(const std::string& locale);
};

} // namespace peaks
