#pragma once

#include <string>
#include <vector>

namespace fuzz {

class Mutator;

// What the game reads from disk or from the network, and the game's own reader for each.
enum class Kind { Save, Level, Manifest, Bundle, Reply };

// The readers run inside a started game (the registry built, the packaged content and settings
// loaded), as they do when such a file arrives. A reader may refuse what it is given in its own way
// (a logged error, a refused load); what must never happen is a crash, a hang, or an exception
// that the game's caller of the reader does not expect.
class Targets {
public:
    explicit Targets(std::string data_dir);
    ~Targets();
    Targets(const Targets&) = delete;
    Targets& operator=(const Targets&) = delete;

    // Runs the frames of a started game until it has started; false with a reason if it never does.
    bool Start(std::string* error);

    // One damaged copy of a sample, as its kind is damaged (a save file as gzip bytes or as the
    // JSON inside, a bundle as zip bytes or one member of it, the rest as text).
    static std::string Damage(Kind kind, Mutator& mutator, const std::string& sample, const std::string& other);

    // Feeds the bytes to the reader of the kind. Raises what escaped the reader.
    void Read(Kind kind, const std::string& bytes);

private:
    void ReadSave(const std::string& bytes);
    void ReadLevel(const std::string& bytes);
    void ReadManifest(const std::string& bytes);
    void ReadBundle(const std::string& bytes);
    void ReadReply(const std::string& bytes);
    void Frames(int count);

    struct Game;
    Game* game_ = nullptr;
    std::string data_dir_;
    size_t replies_ = 0;
};

} // namespace fuzz
