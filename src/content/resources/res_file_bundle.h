#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/resources/res_file.h"
#include "content/resources/res_runner.h"

namespace engine {
class BundleArchive;
struct BundleAsset;
} // namespace engine

namespace peaks {

// A bundle file: fetched (through the bundle cache when the entry asks for it), then, once the
// bundles it depends on have completed, unpacked into the typed dictionaries under each asset's
// own name. The loader that loads a bundle loads its dependencies too, since the entry's files
// list them after it; the bundle only waits for them.
//
// The assets are read, decoded and parsed on a worker thread while the game goes on (behind the
// load screen, mostly), and put into the dictionaries on the game's thread once all are ready, in
// the bundle's order.
//
// An archive that cannot be opened is a failed attempt. Assets that open but cannot be read (a
// broken template, a picture that does not decode, a text its reader refuses) are left out, and
// the bundle completes with an error naming the first of them, so the loader hears of it once.
class ResFileBundle : public ResFile {
public:
    ResFileBundle();
    ~ResFileBundle() override;

    void Init(const std::shared_ptr<ResAsset>& asset, const ResAssetJson& json) override;
    void Unload() override;
    void LoadFromDisk() override;

    const std::vector<std::string>& Dependencies() const { return dependencies_; }
    // The reader takes that text asset in place of the text dictionary, once, when the bundle
    // unpacks. A second reader for the same id replaces the first.
    void AddTextReader(const std::string& id, ResFileText::Reader reader);
    const engine::BundleArchive* Bundle() const { return bundle_.get(); }

    static std::string GetBundleName(const std::string& path);
    // Waits for every unpacking under way and completes those bundles at once, and those whose
    // unpacking that starts, for tests that answer a request and look at once.
    static void CompleteUnpacked();

protected:
    void StartLoading() override;
    void OnWebRequestComplete(engine::HttpResponse& response) override;
    void AfterRead() override;

private:
    // Bytes of the archive that came and are still to be opened: a reply's, or the cached copy
    // or the copy on disk, read with the opening.
    struct Arrival {
        enum class From : uint8_t { Reply, Cache, Disk };
        From from = From::Reply;
        std::string bytes;
    };
    struct Unpacking;
    struct Prepared;
    // On the worker thread: reads and opens what came, keeping a reply in the cache once it opens.
    static bool OpenArrival(Unpacking& unpacking);
    // What an archive that does not open leads to, by where it came from.
    void NotOpened(const Unpacking& unpacking);
    void TryUnpackAndComplete();
    bool NeedWaitDependencies() const;
    bool WaitDependencies();
    void UnpackAndComplete();
    // Reads and decodes every asset; on the worker thread, touching nothing but the archive.
    static void Prepare(const engine::BundleArchive& bundle, const std::string& id, Unpacking& unpacking);
    bool WaitUnpacked();
    // Fills the dictionaries, logging each asset that cannot be read.
    void Install(Unpacking& unpacking);
    std::string InstallAsset(Prepared& prepared);

    std::vector<std::string> dependencies_;
    std::shared_ptr<engine::BundleArchive> bundle_;
    std::optional<Arrival> arrival_;
    std::shared_ptr<Unpacking> unpacking_;
    ResRoutine waiting_;
    ResRoutine unpacked_;
    std::map<std::string, ResFileText::Reader> text_readers_;
};

} // namespace peaks
