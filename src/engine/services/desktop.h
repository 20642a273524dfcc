#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The two things the game asks of the desktop around it: the clipboard (the profile's copy of the
// player id) and showing a web page in the browser (help, policy and store pages).
class Desktop {
public:
    virtual ~Desktop();

    virtual void SetClipboard(const std::string& text);
    virtual std::string Clipboard() const;

    // Holds no reference to an object that may be gone by the time it runs.
    using Failed = std::function<void()>;

    // Opens a web or mail address (http, https, mailto) in the user's browser and returns at once.
    // Anything else, such as a local file or another program's scheme, is refused: addresses come
    // from content, and opening a file could run it. False when the opener could not start;
    // `on_failed` runs later, from Poll, when it started but found nothing to show the address.
    bool OpenAddress(const std::string& address, Failed on_failed = {});
    // Opens an HTML page that ships with the program, by its absolute path, in the browser. Only
    // an existing regular file ending in .html is opened: the browser shows it, nothing runs it.
    bool OpenPage(const std::string& path, Failed on_failed = {});
    static bool IsOpenableAddress(const std::string& address);
    // The file:// address of an absolute path, with everything but plain path characters escaped.
    static std::string FileAddress(const std::string& path);

    // Collects the openers that have finished and reports those that failed. Called every frame.
    void Poll();

protected:
    // Starts the system's opener with the address as its one argument, never through a shell.
    virtual bool Launch(const std::string& address);

private:
    struct Child {
        int pid = 0;
        Failed on_failed;
    };
    bool Start(const std::string& address, Failed on_failed);
    std::string clipboard_; // used while no video system runs
    std::vector<Child> children_;
    // The failure callback of the opener that Launch is starting.
    Failed launching_;
};

} // namespace engine
