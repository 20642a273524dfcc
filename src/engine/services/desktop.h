#pragma once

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

    // Opens a web or mail address (http, https, mailto) in the user's browser and returns at once.
    // Anything else, such as a local file or another program's scheme, is refused: addresses come
    // from content, and opening a file could run it.
    bool OpenAddress(const std::string& address);
    static bool IsOpenableAddress(const std::string& address);

protected:
    // Starts the system's opener with the address as its one argument, never through a shell.
    virtual bool Launch(const std::string& address);

private:
    void ReapFinished();
    std::string clipboard_; // used while no video system runs
    std::vector<int> children_;
};

} // namespace engine
