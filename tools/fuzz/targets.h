#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace fuzz {

class Mutator;

// What the game reads from disk or from the network, and the game's own reader for each.
enum class Kind { Save, Level, Manifest, Bundle, Reply };

// Where a damaged saving lies when the saver meets it at start-up: the save file (with a whole
// backup), the backup (beside a whole save file), both files, or the cloud (beside a whole save
// file), in turn.
enum class SaveCase { File, Backup, Both, Cloud };
inline constexpr int kSaveCases = 4;
const char* SaveCaseName(SaveCase which);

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

    // Feeds the bytes, damaged from the sample, to the reader of the kind; the n-th damaged
    // saving goes where the n-th save case puts it. Raises what escaped the reader.
    void Read(Kind kind, const std::string& bytes, const std::string& sample, size_t n);
    static SaveCase SaveCaseOf(size_t n) { return static_cast<SaveCase>(n % kSaveCases); }
    // A damaged saving where the case puts it, beside the whole sample, through the saver's
    // start-up load and one saving after it; with `older_cloud` a damaged save file meets an
    // older, empty cloud saving too. Raises what escaped, and LostProgress when the game
    // went on from anything but a whole saving it had: the sample, or what of the damaged
    // saving is still one.
    void ReadSaving(SaveCase which, const std::string& damaged, const std::string& sample, bool older_cloud);
    struct LostProgress : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

private:
    void StoreInCloud(const std::string& state, int64_t version);
    bool StartServer(std::string* error);
    void ReadLevel(const std::string& bytes);
    void ReadManifest(const std::string& bytes);
    void ReadBundle(const std::string& bytes);
    void ReadReply(const std::string& bytes);
    void Frames(int count);

    struct Game;
    Game* game_ = nullptr;
    std::string device_id_;
    std::string data_dir_;
    size_t replies_ = 0;
};

} // namespace fuzz
