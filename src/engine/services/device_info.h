#pragma once

#include <string>

namespace engine {

// What the game may know about the machine it runs on: a stable id of this installation (kept in
// the data folder), the model, the system's name, its language and the screen size. Statistics
// and the game server use the id and the facts; the start-up picks the language from it.
class DeviceInfo {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // An empty data folder keeps the id for this run only.
    explicit DeviceInfo(std::string data_dir = {});
    virtual ~DeviceInfo() = default;

    // 32 lower-case hexadecimal digits, made on first use and kept from then on, in two files.
    virtual std::string UniqueId();
    virtual std::string Model() const;
    virtual std::string OperatingSystem() const;
    // A two-letter language code in lower case ("ru", "en"): the system's first preferred
    // locale, else the locale environment; "en" when neither says.
    virtual std::string SystemLanguage() const;
    // The desktop's size once the video system runs, else the design resolution.
    virtual Size ScreenSize() const;

    // How long the screen may stay on without input before it sleeps: the system's own setting
    // or never. A desktop knows only whether its screen saver is allowed.
    static constexpr int kSleepSystemSetting = -2;
    static constexpr int kSleepNever = -1;
    virtual int SleepTimeout() const;
    virtual void SetSleepTimeout(int timeout);

    static constexpr const char* kIdFile = "device_id";
    // The id's second copy beside it, and where an unreadable id file is put aside.
    static constexpr const char* kCopySuffix = ".copy";
    static constexpr const char* kUnreadableSuffix = ".unreadable";

private:
    std::string data_dir_;
    std::string id_;
    int sleep_timeout_ = kSleepSystemSetting;
};

// The two-letter code of a locale name such as "ru_RU.UTF-8" or "en-GB"; empty for "C", "POSIX"
// and nonsense.
std::string LanguageOfLocale(const std::string& locale);

} // namespace engine
