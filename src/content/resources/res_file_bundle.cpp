/*
 * Loads bundles and spreads their assets over the content dictionaries. The bytes, or a note of
 * where to read them, wait in arrival_ until the dependencies are loaded; then UnpackAndComplete
 * posts a job to one shared worker thread, which opens the archive and decodes its assets into an
 * Unpacking record. WaitUnpacked polls for that record, installs the results in archive order and
 * completes the file, or passes an archive that did not open to NotOpened, which picks the next
 * step by source. The job works on the record and not on the file object, so Unload can abandon it
 * midway.
 */
#include "content/resources/res_file_bundle.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_asset_json.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_cache.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_seams.h"
#include "content/resources/res_settings.h"
#include "core/texts_manager.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/files.h"
#include "engine/assets/picture.h"
#include "engine/assets/template.h"
#include "engine/base/json.h"
#include "engine/base/thread_log.h"
#include "engine/system/worker.h"

namespace peaks {

namespace {

// Used for single pictures and atlas sprites alike: a sprite 200 pixels wide is 2 units wide.
constexpr float kPixelsPerUnit = 100.0f;
// Looked for anywhere in a text asset's name, so "menu_texts_en" counts as a text table.
constexpr const char* kTextTableMark = "_texts";

// Names are matched exactly, case included. The array size must equal the number of rows: a row
// too few would leave a null name for ParseMaterial to compare with.
constexpr std::array<std::pair<engine::ShaderKind, const char*>, 9> kShaderNames{{
    {engine::ShaderKind::Sprite, "Sprite"},
    {engine::ShaderKind::Additive, "Additive"},
    {engine::ShaderKind::Text, "Text"},
    {engine::ShaderKind::Greyscale, "Greyscale"},
    {engine::ShaderKind::Highlight, "Highlight"},
    {engine::ShaderKind::Shine, "Shine"},
    {engine::ShaderKind::Recolour, "Recolour"},
    {engine::ShaderKind::Dissolve, "Dissolve"},
    {engine::ShaderKind::Unlit3D, "Unlit3D"},
}};

// A material is {"Shader": name, "Values": {"_Name": number or [r, g, b, a]}}.
engine::MaterialPtr ParseMaterial(const std::string& name, const std::string& text, std::string& error) {
    auto parsed = engine::json::Parse(text, &error);
    // The comma form sets error and returns null in one statement; the same is done for each
    // refusal below.
    if (!parsed || !parsed->is_object()) return error = "not JSON: " + error, nullptr;
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    const auto* shader = parsed->get_object().if_contains("Shader");
    bool known = false;
    for (const auto& [kind, shader_name] : kShaderNames) {
        if (shader && shader->is_string() && shader->get_string() == shader_name) {
            material->shader = kind;
            known = true;
        }
    }
    // A missing "Shader", one that is not a string and a name outside the table all end here.
    if (!known) return error = "unknown shader", nullptr;
    // "Values" may be left out, which gives a material with the shader alone. One bad member
    // refuses the whole material.
    if (const auto* values = parsed->get_object().if_contains("Values"); values && values->is_object()) {
        for (const auto& member : values->get_object()) {
            const auto& v = member.value();
            if (v.is_number()) {
                // A number becomes a float and an array of exactly four numbers a vector, so [1,
                // 0.5, 0, 1] is taken while [1, 0.5, 0] is refused as a bad value.
                material->properties.SetFloat(member.key(), static_cast<float>(v.to_number<double>()));
            } else if (v.is_array() && v.get_array().size() == 4) {
                glm::vec4 vector;
                for (int i = 0; i < 4; ++i) {
                    if (!v.get_array()[i].is_number()) return error = "bad value " + std::string(member.key()), nullptr;
                    vector[i] = static_cast<float>(v.get_array()[i].to_number<double>());
                }
                material->properties.SetVector(member.key(), vector);
            } else {
                return error = "bad value " + std::string(member.key()), nullptr;
            }
        }
    }
    return material;
}

} // namespace

namespace {
// Bundles unpack one after another on this thread, in the order they were ready.
engine::Worker& UnpackWorker() {
    static engine::Worker worker;
    return worker;
}
// The bundles whose unpacking is under way.
std::vector<ResFileBundle*>& Unpackings() {
    // Raw pointers, so a bundle must leave the list before it goes: the destructor, Unload and
    // WaitUnpacked each see to that.
    static std::vector<ResFileBundle*> bundles;
    return bundles;
}
} // namespace

ResFileBundle::ResFileBundle() : ResFile(ResFileType::Bundle) {}
// A job under way holds its own reference to the record and does not touch the file, so there is
// no need to wait for it here.
ResFileBundle::~ResFileBundle() {
    std::erase(Unpackings(), this);
}

void ResFileBundle::Init(const std::shared_ptr<ResAsset>& asset, const ResAssetJson& json) {
    ResFile::Init(asset, json);
    if (!json.Dependencies.empty()) dependencies_ = json.Dependencies;
}

// Must be set before the bundle is installed. A second reader for the same id replaces the first,
// and all are dropped once the bundle has been unpacked.
void ResFileBundle::AddTextReader(const std::string& id, ResFileText::Reader reader) {
    text_readers_[id] = std::move(reader);
}

// Takes what follows the last slash of either kind: "a/b\c.bundle" gives "c.bundle", a path
// without slashes comes back whole, and one that ends in a slash gives an empty name.
std::string ResFileBundle::GetBundleName(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ResFileBundle::StartLoading() {
    // Nothing is fetched in this mode: the bundle waits for its dependencies and then completes
    // without unpacking.
    if (Res::Settings().LoadBundlesFromEditor) return TryUnpackAndComplete();
    // Only the presence of a copy with this id and version is checked here. If it turns out not to
    // open, NotOpened removes it and sends the request after all.
    if (IsCached()) {
        const auto version = engine::Version128::FromText(Version());
        const auto& cache = Res::Cache().CurrentCache();
        if (cache.Has(Id(), version)) {
            // The copy is read and opened with the unpacking, behind the frames.
            arrival_ = Arrival{Arrival::From::Cache, {}};
            return TryUnpackAndComplete();
        }
    }
    SendRequest(CreateWebRequest());
}

void ResFileBundle::OnWebRequestComplete(engine::HttpResponse& response) {
    // Opened with the unpacking, behind the frames; a reply that does not open fails then.
    arrival_ = Arrival{Arrival::From::Reply, std::move(response.body)};
}

// Does not look at the file yet; a missing or broken one shows up on the worker and comes back
// through NotOpened.
void ResFileBundle::LoadFromDisk() {
    arrival_ = Arrival{Arrival::From::Disk, {}};
    TryUnpackAndComplete();
}

void ResFileBundle::AfterRead() {
    TryUnpackAndComplete();
}

// Reached with the reply already in hand, so a bundle and its dependencies can download side by
// side and only the unpacking waits.
void ResFileBundle::TryUnpackAndComplete() {
    if (NeedWaitDependencies()) {
        waiting_.Start(engine::Callback<bool()>(this, &ResFileBundle::WaitDependencies));
    } else {
        UnpackAndComplete();
    }
}

bool ResFileBundle::NeedWaitDependencies() const {
    return !dependencies_.empty() && !Res::Loaded(dependencies_, false);
}

// Polled until it returns false. The first known dependency that is not loaded ends the check for
// this turn.
bool ResFileBundle::WaitDependencies() {
    for (const auto& id : dependencies_) {
        // A dependency the catalogue does not know can never arrive; waiting for it would hang.
        if (Res::Assets().Has(id) && !Res::Loaded(id, true)) return true;
    }
    UnpackAndComplete();
    return false;
}

// What the worker made of one asset.
struct ResFileBundle::Prepared {
    // Points into the archive's own list, so it is valid only while the record holds the bundle.
    const engine::BundleAsset* asset = nullptr;
    // The raw bytes. They stay until the install for texts and settings; the other kinds drop them
    // once decoded.
    std::optional<std::string> data;
    engine::TexturePtr texture;
    std::shared_ptr<const engine::Template> parsed;
    engine::MaterialPtr material;
    engine::BundleBlobPtr blob;
    // When not empty, Install logs it and leaves the asset out.
    std::string fault;
};

struct ResFileBundle::Unpacking {
    // The bytes that came, still to be opened, and where from; none when the archive is open.
    std::optional<Arrival> arrival;
    // This and the next three are copied in before the job is posted, so the worker need not ask
    // the file or Res for them.
    std::string id;
    engine::Version128 version;
    engine::BundleCache cache; // where a reply is kept, or the copy read; invalid for neither
    std::string path;          // the copy on disk
    std::string open_error;
    // What the assets point into.
    std::shared_ptr<engine::BundleArchive> bundle;
    std::vector<Prepared> assets;
    std::vector<engine::log::Line> lines;
    // Set by the worker after everything else in the record is written; until then the record is
    // the worker's alone.
    std::atomic<bool> done{false};
    // Looked for in a frame already.
    bool looked = false;
};

// Runs on the worker. False leaves the bundle null, which is how WaitUnpacked learns of the
// failure. When no bytes could be read at all, open_error stays empty.
bool ResFileBundle::OpenArrival(Unpacking& unpacking) {
    Arrival& arrival = *unpacking.arrival;
    std::optional<std::string> bytes;
    switch (arrival.from) {
        case Arrival::From::Reply: bytes = std::move(arrival.bytes); break;
        case Arrival::From::Cache: bytes = unpacking.cache.Read(unpacking.id, unpacking.version); break;
        case Arrival::From::Disk: bytes = engine::files::ReadText(unpacking.path); break;
    }
    if (!bytes) return false;
    // Only a fresh reply is stored, and only with a valid cache. Open takes the bytes over, hence
    // the copy made first, and the store comes after a successful open so that a reply that does
    // not open is not kept.
    const bool store = arrival.from == Arrival::From::Reply && unpacking.cache.Valid();
    std::string kept = store ? *bytes : std::string();
    unpacking.bundle = engine::BundleArchive::Open(std::move(*bytes), &unpacking.open_error);
    if (unpacking.bundle && store) unpacking.cache.Store(unpacking.id, unpacking.version, kept);
    return unpacking.bundle != nullptr;
}

// Needs the arrival to be set. It is whenever the bundle is null, since UnpackAndComplete posts no
// job without either of them.
void ResFileBundle::NotOpened(const Unpacking& unpacking) {
    switch (unpacking.arrival->from) {
        // Fail retries a remote bundle and ends a packaged one with this error.
        case Arrival::From::Reply: return Fail("Cant load Bundle: " + unpacking.open_error);
        case Arrival::From::Cache:
            // A cached copy that no longer opens is dropped and fetched again.
            Res::Cache().CurrentCache().Remove(Id(), unpacking.version);
            // Sends directly, without going through StartLoading or raising the attempt number.
            // What comes next is a reply, so a bad cached copy cannot send it round in circles.
            return SendRequest(CreateWebRequest());
        // Counts as a failed attempt; the retry goes through Load and so through the cache or a
        // request, not the disk path.
        case Arrival::From::Disk: return TryReloadAfterError("Cant load Bundle from disk:" + Url());
    }
}

// Repeats until the list is empty, because completing one bundle may set off the unpacking of
// another. Bundles still waiting for a reply or for dependencies are not in the list and are left
// alone.
void ResFileBundle::CompleteUnpacked() {
    while (!Unpackings().empty()) {
        UnpackWorker().Wait();
        // A copy, as WaitUnpacked changes the list. A listener may also remove or destroy a bundle
        // later in the copy, so each pointer is looked up before it is used.
        const auto bundles = Unpackings();
        for (ResFileBundle* bundle : bundles) {
            if (std::find(Unpackings().begin(), Unpackings().end(), bundle) == Unpackings().end()) continue;
            if (!bundle->WaitUnpacked()) bundle->unpacked_.Stop();
        }
    }
}

void ResFileBundle::UnpackAndComplete() {
    for (const auto& id : dependencies_) {
        if (!Res::Assets().Has(id)) Res::LogError("Bundle " + Id() + " depends on unknown asset " + id);
    }
    // With no open archive and no bytes there is nothing to install, so the file completes at
    // once, without an error.
    if (Res::Settings().LoadBundlesFromEditor || (!bundle_ && !arrival_)) {
        text_readers_.clear();
        Complete();
        return;
    }
    auto unpacking = std::make_shared<Unpacking>();
    unpacking->bundle = bundle_;
    if (arrival_) {
        unpacking->arrival = std::move(arrival_);
        // Moving from an optional leaves it engaged, so without the reset the check above would
        // still see an arrival on the next load.
        arrival_.reset();
        unpacking->id = Id();
        unpacking->version = engine::Version128::FromText(Version());
        // Other bundles keep the default cache, which is not valid, and so their replies are not
        // stored.
        if (IsCached()) unpacking->cache = Res::Cache().CurrentCache();
        if (unpacking->arrival->from == Arrival::From::Disk) unpacking->path = DiskUrl();
    }
    unpacking_ = unpacking;
    Unpackings().push_back(this);
    // Captures the id and the record but not this, so the file may be unloaded or destroyed while
    // the job runs.
    UnpackWorker().Post([id = Id(), unpacking] {
        {
            engine::log::ThreadLines keep(&unpacking->lines);
            // An archive that is already open goes straight to Prepare. Log lines written here are
            // collected and replayed by WaitUnpacked.
            if (unpacking->bundle || OpenArrival(*unpacking)) Prepare(*unpacking->bundle, id, *unpacking);
        }
        // The release store comes after the log capture has closed, so a reader that sees done
        // sees the finished record.
        unpacking->done.store(true, std::memory_order_release);
    });
    unpacked_.Start(engine::Callback<bool()>(this, &ResFileBundle::WaitUnpacked));
}

// Returns true to be polled again and false once the record is dealt with or was dropped by
// Unload.
bool ResFileBundle::WaitUnpacked() {
    if (!unpacking_) return false;
    if (!TakeFromWorker(UnpackWorker(), unpacking_->done, unpacking_->looked)) return true;
    // The member and the list entry are cleared before anything else runs, because NotOpened and
    // the listeners of Complete may start a new unpacking that sets them again.
    const auto unpacking = std::move(unpacking_);
    unpacking_ = nullptr;
    std::erase(Unpackings(), this);
    engine::log::Replay(unpacking->lines);
    if (!unpacking->bundle) {
        NotOpened(*unpacking);
        return false;
    }
    // Keeps the archive open after completion, until Unload.
    bundle_ = unpacking->bundle;
    Install(*unpacking);
    // Reached only after an install: a bundle that did not open keeps its readers for the next
    // attempt.
    text_readers_.clear();
    Complete();
    return false;
}

// Runs on the worker and writes to the record alone. Each asset gets an entry, even a broken one,
// so the faults are logged in archive order.
void ResFileBundle::Prepare(const engine::BundleArchive& bundle, const std::string& id, Unpacking& unpacking) {
    using Kind = engine::BundleAssetKind;
    unpacking.assets.reserve(bundle.Assets().size());
    for (const auto& asset : bundle.Assets()) {
        Prepared& prepared = unpacking.assets.emplace_back();
        prepared.asset = &asset;
        // Left without data; InstallAsset reports it later.
        if (asset.kind == Kind::Unknown) continue;
        // A member too big to hold, or one that does not parse, is one broken asset: the rest
        // still unpacks and the bundle completes.
        try {
            prepared.data = bundle.Read(asset.file);
            if (!prepared.data) {
                prepared.fault = "Cant read " + asset.name + " from bundle " + id;
                continue;
            }
            std::string error;
            switch (asset.kind) {
                case Kind::Picture:
                case Kind::Atlas:
                    prepared.texture = engine::DecodePicture(asset.name, *prepared.data, &error);
                    if (!prepared.texture) {
                        prepared.fault = std::string(asset.kind == Kind::Picture ? "Bad sprite" : "Bad atlas") +
                                         " embedded to bundle " + id + ": " + asset.name + ": " + error;
                    }
                    // The raw bytes are let go as soon as they are decoded, so a large bundle does
                    // not hold both forms while it waits to be installed.
                    prepared.data.reset();
                    break;
                case Kind::Template:
                    prepared.parsed = engine::Template::Parse(asset.name, *prepared.data, &error);
                    if (!prepared.parsed)
                        prepared.fault = "Bad template " + asset.name + " in bundle " + id + ": " + error;
                    prepared.data.reset();
                    break;
                case Kind::Material:
                    prepared.material = ParseMaterial(asset.name, *prepared.data, error);
                    if (!prepared.material)
                        prepared.fault = "Bad material " + asset.name + " in bundle " + id + ": " + error;
                    prepared.data.reset();
                    break;
                case Kind::Clip:
                case Kind::Audio:
                case Kind::Video:
                    prepared.blob = std::make_shared<const engine::BundleBlob>(engine::BundleBlob{
                        asset.name, std::vector<uint8_t>(prepared.data->begin(), prepared.data->end())});
                    prepared.data.reset();
                    break;
                // Texts and settings keep their bytes, as InstallAsset hands them on undecoded.
                default: break;
            }
        } catch (const std::exception& e) {
            prepared.fault = "Cant read " + asset.name + " from bundle " + id + ": " + e.what();
        }
    }
}

// A fault from the worker skips InstallAsset, which can therefore use the texture or data of its
// kind without checking for null. An exception from one asset, such as one thrown by a text
// reader, is logged and the rest still go in.
void ResFileBundle::Install(Unpacking& unpacking) {
    for (Prepared& prepared : unpacking.assets) {
        std::string fault = prepared.fault;
        if (fault.empty()) {
            try {
                fault = InstallAsset(prepared);
            } catch (const std::exception& e) {
                fault = "Cant read " + prepared.asset->name + " from bundle " + Id() + ": " + e.what();
            }
        }
        if (!fault.empty()) Res::LogError(fault);
    }
}

// Returns an empty string when done, else the fault for Install to log.
std::string ResFileBundle::InstallAsset(Prepared& prepared) {
    using Kind = engine::BundleAssetKind;
    const engine::BundleAsset& asset = *prepared.asset;
    switch (asset.kind) {
        case Kind::Unknown: Res::LogError("Unknown asset: " + asset.name + " in bundle: " + Id()); return {};
        case Kind::Picture: {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = asset.name;
            // Read before the texture is moved into the sprite below.
            sprite->size = {static_cast<float>(prepared.texture->Width()),
                            static_cast<float>(prepared.texture->Height())};
            sprite->texture = std::move(prepared.texture);
            sprite->pivot = asset.pivot;
            sprite->border = asset.border;
            sprite->pixels_per_unit = kPixelsPerUnit;
            Res::Sprites().Add(asset.name, std::move(sprite));
            return {};
        }
        case Kind::Atlas: {
            const auto& page = prepared.texture;
            auto atlas = std::make_shared<engine::SpriteAtlas>(asset.name);
            const float width = static_cast<float>(page->Width());
            const float height = static_cast<float>(page->Height());
            for (const auto& s : asset.sprites) {
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->name = s.name;
                // Each sprite shares the one page texture and differs in its uv rectangle.
                sprite->texture = page;
                // The rect holds x, y, width and height in pixels, and uv the two corners as
                // fractions of the page. On a 512 by 256 page, a rect of 128, 32, 64, 32 gives
                // 0.25, 0.125, 0.375, 0.25.
                sprite->uv = {s.rect.x / width, s.rect.y / height, (s.rect.x + s.rect.z) / width,
                              (s.rect.y + s.rect.w) / height};
                sprite->size = {s.rect.z, s.rect.w};
                sprite->pivot = s.pivot;
                sprite->border = s.border;
                sprite->pixels_per_unit = kPixelsPerUnit;
                atlas->Add(std::move(sprite));
            }
            // Added after it is filled, since callbacks waiting for this atlas get it when it
            // arrives.
            Res::Sprites().AddAtlas(std::move(atlas));
            return {};
        }
        case Kind::Template: Res::Prefabs().Add(asset.name, std::move(prepared.parsed)); return {};
        case Kind::Material: Res::Materials().Add(asset.name, std::move(prepared.material)); return {};
        case Kind::Text: {
            std::string& data = *prepared.data;
            // A text the catalogue does not list is skipped without a log line.
            if (!Res::Assets().Has(asset.name)) return {};
            // A reader set for the id comes first, even when the name carries the table mark; then
            // the mark decides, and what is left goes to the text dictionary.
            if (auto reader = text_readers_.find(asset.name); reader != text_readers_.end()) {
                reader->second(data);
            } else if (asset.name.find(kTextTableMark) != std::string::npos) {
                // A table that repeats an id or is not a table fails the bundle, not the game.
                try {
                    res_seams::Texts().Read(data);
                } catch (const std::exception& e) {
                    // Install logs this text; the other assets still go in and the bundle
                    // completes.
                    return "Bad text table " + asset.name + " in bundle " + Id() + ": " + e.what();
                }
            } else {
                Res::TextFiles().Add(asset.name, std::move(data));
            }
            return {};
        }
        case Kind::Settings:
            // The JSON is stored as text and not checked here; it is read into a record on
            // request.
            Res::ScriptableObjects().Add(asset.name, std::make_shared<const ResSettingsAsset>(
                                                         ResSettingsAsset{asset.name, std::move(*prepared.data)}));
            return {};
        case Kind::Clip:
        case Kind::Audio:
        case Kind::Video: {
            auto& blob = prepared.blob;
            // Exactly one of the three conditions holds, so the blob is moved once.
            if (asset.kind == Kind::Clip) Res::SwfClips().Add(asset.name, std::move(blob));
            if (asset.kind == Kind::Audio) Res::AudioClips().Add(asset.name, std::move(blob));
            if (asset.kind == Kind::Video) Res::VideoClips().Add(asset.name, std::move(blob));
            return {};
        }
    }
    return {};
}

void ResFileBundle::Unload() {
    // What was taken from the bundle stays in the dictionaries until removed there.
    bundle_.reset();
    // Bytes that came but were still waiting for dependencies are dropped too, so the next Load
    // starts from the beginning.
    arrival_.reset();
    // An unpacking under way finishes on its own and is forgotten.
    unpacking_ = nullptr;
    std::erase(Unpackings(), this);
    unpacked_.Stop();
    // Ends the wait for dependencies, which would otherwise go on to unpack and complete an
    // unloaded file.
    waiting_.Stop();
    ResFile::Unload();
}

} // namespace peaks
