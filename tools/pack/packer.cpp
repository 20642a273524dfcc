/*
 * Turns the assets folder into zip bundles, text tables, pages and two manifests. Build::Run first
 * reads every feature folder into memory, then checks the references and dependencies between
 * features, and writes only after that, so a fault in the sources stops the run before any output
 * changes. The reading steps share id tables: they claim their ids there, and CheckReferences
 * looks up in them which feature owns what a template names. Faults travel as exceptions to
 * Packer::Run, which keeps the message for its caller.
 */
#include "packer.h"

#include <openssl/evp.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/assets/files.h"
#include "engine/assets/template.h"
#include "engine/base/json.h"
#include "raster.h"

namespace pack {

namespace fs = std::filesystem;
namespace json = engine::json;

namespace {

// Room between sprites of an atlas, so filtering never bleeds a neighbour in.
constexpr int kAtlasPadding = 2;
// Every member of a bundle gets this time, so the same sources always give the same bytes.
constexpr time_t kFixedTime = 315532800; // 1980-01-01, the earliest a zip can say
// Put in front of a table's whole path, not its file name: "texts/shop_texts.json" becomes
// "localizations_en_texts/shop_texts.json", so the English tables land in a folder beside "texts".
constexpr const char* kEnglishTexts = "localizations_en_";
// ReadTexts compares this with the last 6 characters of a name and has that 6 written out, so a
// suffix of another length needs a change there too.
constexpr const char* kTextTableSuffix = "_texts";

// A fault in one file; Run turns it into the message.
struct Fault : std::runtime_error {
    Fault(const std::string& file, const std::string& message) : std::runtime_error(file + ": " + message) {}
};

// One file of a bundle, held in memory from reading until Zip. The name is the id that was claimed
// for it. Only an atlas fills extra, with its "Sprites" list; Pivot and Border sit inside the
// entries of that list.
struct Member {
    std::string name;
    std::string kind;
    std::string file; // inside the bundle
    std::string bytes;
    json::object extra; // Pivot, Border, Sprites
};

// The two languages are kept as finished JSON text, ready to be written. The id is also the
// output's file name, the same for both languages.
struct TextTable {
    std::string id;
    std::string source;
    std::string russian;
    std::string english;
};

// What one feature folder gives, filled by ReadFeature. CheckReferences may still add
// dependencies, so those are final only after it has run. The name is what the sprite, atlas and
// template tables store as the owner.
struct Feature {
    std::string name;
    std::string dir;
    bool extended = false;
    std::string bundle;
    std::string group;
    std::vector<std::string> tags;
    std::vector<std::string> dependencies;
    json::object picture_options;
    std::vector<Member> members;
    // Picture ids, each followed by its aliases. WriteFeature lists them under the atlas in the
    // manifest, so an alias can be found there like any sprite.
    std::vector<std::string> sprite_ids;
    std::string atlas_id;
    std::string atlas_name;
    std::vector<TextTable> texts;
    // Pages shipped as files for the system's browser: the path under pages/ and the bytes.
    std::vector<std::pair<std::string, std::string>> pages;
    std::vector<std::pair<std::string, std::shared_ptr<const engine::Template>>> templates; // source file, template
    // With bundle "shop" the id is "shop_bundle" and the path "bundles/shop", or
    // "extended_bundles/shop" for an extended feature. Dependencies are written and compared as
    // such ids, with the suffix.
    std::string BundleId() const { return bundle + "_bundle"; }
    std::string BundlePath() const { return (extended ? "extended_bundles/" : "bundles/") + bundle; }
};

// Drops the last extension only, so "button.small.svg" has the id "button.small".
std::string Stem(const fs::path& path) {
    return path.stem().string();
}

// The files of a feature's folder and of its subfolders (a feature may keep each of its parts in
// a folder of its own); ids stay the file names.
std::vector<fs::path> FilesIn(const fs::path& dir, const std::string& extension) {
    // A missing folder gives an empty list, which lets a feature have only the folders it needs.
    // The sort matters because directory iteration has no fixed order, and the order found here
    // becomes the order of the bundle's members and so part of its hash.
    std::vector<fs::path> found;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string ReadFile(const fs::path& path) {
    auto text = engine::files::ReadText(path.string());
    if (!text) throw Fault(path.string(), "cannot be read");
    return *text;
}

// The text is passed in beside the path so that a caller can keep the exact bytes it checked; the
// path serves the message only.
json::value ParseFile(const fs::path& path, const std::string& text) {
    std::string error;
    auto parsed = json::Parse(text, &error);
    if (!parsed) throw Fault(path.string(), "not JSON: " + error);
    return *parsed;
}

// An absent key means an empty list, but a key with a wrong value is a fault, so a mistyped list
// is not taken for none.
std::vector<std::string> Strings(const json::object& obj, const char* key, const std::string& file) {
    std::vector<std::string> out;
    const auto* v = obj.if_contains(key);
    if (!v) return out;
    if (!v->is_array()) throw Fault(file, std::string("\"") + key + "\" must be a list of texts");
    for (const auto& item : v->get_array()) {
        if (!item.is_string()) throw Fault(file, std::string("\"") + key + "\" must be a list of texts");
        out.emplace_back(item.get_string());
    }
    return out;
}

// Takes the first 16 bytes of the SHA-256 digest as 32 lowercase hex digits. The high half of a
// byte goes first: 0xA3 gives "a3". WriteFeature uses it as the bundle's version, so any change of
// the bundle's bytes shows in the manifest.
std::string Hash128(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (int i = 0; i < 16; ++i) {
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0xF];
    }
    return hex;
}

// Writes only when the bytes differ, so unchanged outputs keep their time stamps.
void WriteIfChanged(const fs::path& path, const std::string& bytes) {
    // A file that is not there yet reads as no value and falls through to the write.
    auto old = engine::files::ReadText(path.string());
    if (old && *old == bytes) return;
    if (!engine::files::WriteAtomic(path.string(), bytes)) throw Fault(path.string(), "cannot be written");
}

// Packs index.json and the members into an archive and returns its bytes. libzip works on a file
// here, so the archive is built under the temporary folder, read back and removed. The where
// argument only names the feature in messages.
std::string Zip(const std::vector<Member>& members, const json::value& index, const std::string& where) {
    // The process id keeps two packers running at once from writing to the same temporary file.
    // Bundles are made one after another, so one name per process is enough.
    const std::string path =
        (fs::temp_directory_path() / ("peaks-pack-" + std::to_string(::getpid()) + ".zip")).string();
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) throw Fault(where, "cannot make a bundle");
    const std::string index_text = json::Write(index, {.pretty = true});
    auto add = [&](const std::string& name, const std::string& bytes, bool packed) {
        // With the last argument 0, libzip neither copies nor frees the buffer and reads it at
        // zip_close. So index_text and the members' bytes must stay alive and unchanged until
        // then; a temporary passed here would be gone too early.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        zip_int64_t at = zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (at < 0) throw Fault(where, "cannot add " + name + " to the bundle");
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(at), kFixedTime, 0);
        // Pictures and sounds are compressed in their own formats: deflating them again saves a
        // few per cent and costs an inflating at every load.
        if (packed && zip_set_file_compression(zip, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0) != 0)
            throw Fault(where, "cannot store " + name + " in the bundle");
    };
    // The index is plain text, so it is left to the library's default compression.
    add("index.json", index_text, false);
    for (const auto& m : members)
        add(m.file, m.bytes, m.kind == "Atlas" || m.kind == "Picture" || m.kind == "Audio" || m.kind == "Video");
    // The archive is really written here, which is why the result is checked and why reading it
    // back must come after.
    if (zip_close(zip) != 0) throw Fault(where, "cannot write the bundle");
    auto bytes = engine::files::ReadText(path);
    fs::remove(path);
    if (!bytes) throw Fault(where, "cannot read the bundle back");
    return *bytes;
}

// One run of the packer. The id tables fill up while features are read and are never cleared, so
// an object serves a single Run.
class Build {
public:
    Build(std::string assets, std::string out) : assets_(std::move(assets)), out_(std::move(out)) {}

    // The order of steps matters. All features are read before the references are checked, because
    // a template may name something in a feature that sorts later. Cycles are looked for after
    // that, since CheckReferences adds dependencies of its own. The manifests come last, so they
    // are not renewed if writing a bundle fails.
    void Run() {
        if (!fs::is_directory(assets_)) throw Fault(assets_, "is not a folder");
        std::vector<std::pair<fs::path, std::string>> dirs;
        for (const auto& entry : fs::directory_iterator(assets_)) {
            if (!entry.is_directory()) continue;
            // A folder that holds no content of its own but folders of it groups several
            // features of one part of the game; each is named "<group>_<folder>".
            if (IsGroup(entry.path())) {
                for (const auto& sub : fs::directory_iterator(entry.path())) {
                    if (sub.is_directory())
                        dirs.emplace_back(sub.path(),
                                          entry.path().filename().string() + "_" + sub.path().filename().string());
                }
            } else {
                dirs.emplace_back(entry.path(), entry.path().filename().string());
            }
        }
        // Sorted by path, for directory iteration promises no order; without this the manifests
        // could list the features differently from run to run.
        std::sort(dirs.begin(), dirs.end());
        for (const auto& [dir, name] : dirs) features_.push_back(ReadFeature(dir, name));
        CheckReferences();
        CheckDependencyCycles();
        json::array common;
        json::array extended;
        for (auto& feature : features_) {
            auto& manifest = feature.extended ? extended : common;
            WriteFeature(feature, manifest);
        }
        WriteManifest("resources_common.json", common);
        WriteManifest("resources_extended.json", extended);
    }

private:
    // Reserves an id across the whole content, whatever its kind: a sound and a template may not
    // share a name even in different features. The first file to claim it is remembered, so that
    // the message can name both places.
    void Claim(const std::string& id, const std::string& file) {
        auto [at, fresh] = ids_.emplace(id, file);
        if (!fresh) throw Fault(file, "duplicate id \"" + id + "\", also in " + at->second);
    }

    // Any one of these names makes the folder a feature, even beside other subfolders. A folder
    // with neither these nor subfolders is no group; it is read as a feature and gives no output.
    // A new kind of content folder must be added to this list, or a feature that holds only that
    // kind would be taken for a group.
    static bool IsGroup(const fs::path& dir) {
        static const char* const kContent[] = {"feature.json", "pictures", "templates", "settings", "objects",
                                               "materials",    "clips",    "sounds",    "music",    "video",
                                               "texts",        "pages",    "recipes"};
        for (const char* name : kContent) {
            if (fs::exists(dir / name)) return false;
        }
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.is_directory()) return true;
        }
        return false;
    }

    // Reads one folder into a Feature and claims its ids. The optional feature.json comes first,
    // because the pictures need its options and its atlas name. Nothing is written here.
    Feature ReadFeature(const fs::path& dir, const std::string& name) {
        Feature f;
        f.name = name;
        f.dir = dir.string();
        f.bundle = f.name;
        const fs::path config = dir / "feature.json";
        if (fs::exists(config)) {
            const std::string file = config.string();
            auto value = ParseFile(config, ReadFile(config));
            if (!value.is_object()) throw Fault(file, "must be an object");
            const auto& obj = value.get_object();
            for (const auto& member : obj) {
                const std::string key(member.key());
                const auto& v = member.value();
                if (key == "Manifest") {
                    if (!v.is_string() || (v.get_string() != "common" && v.get_string() != "extended")) {
                        throw Fault(file, "\"Manifest\" is \"common\" or \"extended\"");
                    }
                    f.extended = v.get_string() == "extended";
                } else if (key == "Atlas") {
                    // An atlas that code loads by a name of its own rather than the feature's.
                    if (!v.is_string() || v.get_string().empty()) throw Fault(file, "\"Atlas\" must be a text");
                    f.atlas_name = std::string(v.get_string());
                } else if (key == "Bundle" || key == "Group") {
                    if (!v.is_string()) throw Fault(file, "\"" + key + "\" must be a text");
                    (key == "Bundle" ? f.bundle : f.group) = std::string(v.get_string());
                } else if (key == "Tags") {
                    f.tags = Strings(obj, "Tags", file);
                } else if (key == "Dependencies") {
                    f.dependencies = Strings(obj, "Dependencies", file);
                } else if (key == "Pictures") {
                    if (!v.is_object()) throw Fault(file, "\"Pictures\" must be an object");
                    f.picture_options = v.get_object();
                } else {
                    // Unknown keys are refused rather than passed over, so a misspelt
                    // "Dependancies" stops the build instead of losing the list.
                    throw Fault(file, "unknown key \"" + key + "\"");
                }
            }
            for (const auto& tag : f.tags) {
                static const std::set<std::string> kTags{"Ru", "En", "OnServer", "Extended", "Cached"};
                if (!kTags.count(tag)) throw Fault(file, "unknown tag \"" + tag + "\"");
            }
            // The name goes straight into the output path after "bundles/" or "extended_bundles/",
            // so a slash in it would put the bundle into another folder.
            if (!engine::files::JoinInside("", f.bundle) || f.bundle.find('/') != std::string::npos ||
                f.bundle.find('.') != std::string::npos || f.bundle.empty()) {
                throw Fault(file, "\"Bundle\" must be a plain name without dots");
            }
        }
        // Added only when the author has not listed it, so the tag never appears twice because of
        // this step. The tag alone does not move a feature: only "Manifest" decides which manifest
        // it goes to.
        if (f.extended && std::find(f.tags.begin(), f.tags.end(), "Extended") == f.tags.end()) {
            f.tags.insert(f.tags.begin(), "Extended");
        }
        ReadPictures(f, dir / "pictures");
        for (const auto& path : FilesIn(dir / "templates", ".json")) {
            const std::string text = ReadFile(path);
            std::string error;
            auto parsed = engine::Template::Parse(Stem(path), text, &error);
            if (!parsed) throw Fault(path.string(), error);
            // Claimed after parsing, so a broken template is reported as such before a clash of
            // names is. The parsed form is kept for CheckReferences, while the bundle gets the
            // text as authored.
            Claim(Stem(path), path.string());
            templates_[Stem(path)] = f.name;
            f.templates.emplace_back(path.string(), parsed);
            f.members.push_back({Stem(path), "Template", "templates/" + path.filename().string(), text, {}});
        }
        ReadJsonMembers(f, dir / "settings", "Text", "settings/");
        ReadJsonMembers(f, dir / "objects", "Settings", "objects/");
        ReadJsonMembers(f, dir / "materials", "Material", "materials/");
        ReadJsonMembers(f, dir / "clips", "Clip", "clips/");
        // Sounds and music both become "Audio" and differ only in their folder in the bundle, so a
        // sound and a piece of music with the same name clash in Claim.
        ReadRawMembers(f, dir / "sounds", ".ogg", "Audio", "sounds/");
        ReadRawMembers(f, dir / "music", ".ogg", "Audio", "music/");
        ReadRawMembers(f, dir / "video", ".ogg", "Video", "video/");
        for (const auto& path : FilesIn(dir / "texts", ".json")) f.texts.push_back(ReadTexts(path));
        ReadPages(f, dir / "pages");
        // Two features that set the same "Bundle" are caught here as a duplicate id. A feature of
        // texts or pages alone has no members, so it makes no bundle and claims no id for one.
        if (!f.members.empty()) Claim(f.BundleId(), (dir / "feature.json").string());
        return f;
    }

    // Draws each SVG, packs all of them on one atlas page and makes that page a member. The
    // vectors images, sprites and aliases run in step: index i is the same picture in each, and in
    // places after packing. A feature without pictures gets no atlas.
    void ReadPictures(Feature& f, const fs::path& dir) {
        std::vector<Image> images;
        std::vector<json::object> sprites;
        std::vector<std::vector<std::string>> aliases;
        std::set<std::string> seen;
        for (const auto& path : FilesIn(dir, ".svg")) {
            const std::string id = Stem(path);
            seen.insert(id);
            float scale = 1.0f;
            json::object sprite{{"Name", id}};
            std::vector<std::string> other_names;
            if (const auto* options = f.picture_options.if_contains(id)) {
                if (!options->is_object())
                    throw Fault((fs::path(f.dir) / "feature.json").string(), "options of " + id + " must be an object");
                for (const auto& o : options->get_object()) {
                    // A "Scale" that is no number, or a "Pivot" that is no list, matches none of
                    // these branches and ends as a bad option in the last one.
                    if (o.key() == "Scale" && o.value().is_number()) {
                        scale = static_cast<float>(o.value().to_number<double>());
                    } else if ((o.key() == "Pivot" || o.key() == "Border") && o.value().is_array()) {
                        sprite[o.key()] = o.value();
                    } else if (o.key() == "Aliases") {
                        other_names =
                            Strings(options->get_object(), "Aliases", (fs::path(f.dir) / "feature.json").string());
                    } else {
                        throw Fault((fs::path(f.dir) / "feature.json").string(),
                                    "bad option \"" + std::string(o.key()) + "\" of " + id);
                    }
                }
            }
            std::string error;
            Image image = RasteriseSvg(path.string(), scale, error);
            // A width of zero is the sign that drawing failed; the reason is then in error.
            if (image.width == 0) throw Fault(path.string(), error);
            Claim(id, path.string());
            sprites_[id] = f.name;
            f.sprite_ids.push_back(id);
            // Aliases are claimed like ids of their own, so an alias that equals another picture's
            // name is refused. They also go into sprites_, which lets a template name a picture by
            // its alias.
            for (const auto& alias : other_names) {
                Claim(alias, (fs::path(f.dir) / "feature.json").string());
                sprites_[alias] = f.name;
                f.sprite_ids.push_back(alias);
            }
            images.push_back(std::move(image));
            sprites.push_back(std::move(sprite));
            aliases.push_back(std::move(other_names));
        }
        // Catches options left behind by a renamed or deleted picture, which would otherwise be
        // dropped without a word. It runs before the early return below, so it works for a feature
        // with no pictures at all.
        for (const auto& option : f.picture_options) {
            if (!seen.count(std::string(option.key()))) {
                throw Fault((fs::path(f.dir) / "feature.json").string(),
                            "options for a missing picture " + std::string(option.key()));
            }
        }
        if (images.empty()) return;
        PageSize page;
        std::vector<Placement> places;
        if (!PackPage(images, kAtlasPadding, page, places))
            throw Fault(dir.string(), "pictures do not fit one atlas page");
        json::array sprite_list;
        for (size_t i = 0; i < images.size(); ++i) {
            // Position and size on the page, in pixels: a 64 x 32 picture placed at 10, 20 gives
            // [10, 20, 64, 32]. It must be set before the aliases are made, since they are copies
            // of this entry.
            sprites[i]["Rect"] = json::array{places[i].x, places[i].y, images[i].width, images[i].height};
            // An alias is the same picture under a second id: an entry of its own on the same place.
            sprite_list.push_back(sprites[i]);
            for (const auto& alias : aliases[i]) {
                json::object same = sprites[i];
                same["Name"] = alias;
                sprite_list.push_back(std::move(same));
            }
        }
        // A feature "shop" gets "shop_atlas" unless feature.json names the atlas. The id is
        // claimed like any other and also names the PNG in the bundle.
        f.atlas_id = f.atlas_name.empty() ? f.name + "_atlas" : f.atlas_name;
        Claim(f.atlas_id, dir.string());
        atlases_[f.atlas_id] = f.name;
        Member atlas{
            f.atlas_id, "Atlas", "atlases/" + f.atlas_id + ".png", EncodePng(Compose(images, places, page)), {}};
        atlas.extra["Sprites"] = std::move(sprite_list);
        f.members.insert(f.members.begin(), std::move(atlas));
    }

    void ReadJsonMembers(Feature& f, const fs::path& dir, const char* kind, const std::string& folder) {
        for (const auto& path : FilesIn(dir, ".json")) {
            std::string text = ReadFile(path);
            // Parsed only to refuse broken JSON; the result is dropped and the authored text goes
            // into the bundle unchanged.
            ParseFile(path, text);
            Claim(Stem(path), path.string());
            f.members.push_back({Stem(path), kind, folder + path.filename().string(), std::move(text), {}});
        }
    }

    void ReadRawMembers(Feature& f, const fs::path& dir, const char* extension, const char* kind,
                        const std::string& folder) {
        for (const auto& path : FilesIn(dir, extension)) {
            Claim(Stem(path), path.string());
            // The subfolder a file was found in is left out of its path in the bundle. Two files
            // cannot meet there, because Claim has already refused a second file with the same
            // stem.
            f.members.push_back({Stem(path), kind, folder + path.filename().string(), ReadFile(path), {}});
        }
    }

    // Pages keep their place under pages/ (a folder per language: en/help.html, ru/help.html).
    // Both languages are needed, as with every text.
    void ReadPages(Feature& f, const fs::path& dir) {
        const std::vector<fs::path> files = FilesIn(dir, ".html");
        for (const auto& path : files) {
            const std::string relative = fs::relative(path, dir).generic_string();
            // For "en/help.html" the language is "en" and the rest, from the slash on, is
            // "/help.html". A page directly under pages/ has no slash, and the test below refuses
            // it before substr is called with that position.
            const size_t slash = relative.find('/');
            const std::string language = relative.substr(0, slash);
            if (slash == std::string::npos || (language != "en" && language != "ru")) {
                throw Fault(path.string(), "a page lies in pages/en/ or pages/ru/");
            }
            // Only the existence of the other page is tested. That page is read in its own turn of
            // the loop, where the same test is made the other way round, so neither language can
            // lack a page.
            const std::string other = (language == "en" ? "ru" : "en") + relative.substr(slash);
            if (!fs::exists(dir / other)) throw Fault(path.string(), "has no page " + other);
            Claim("pages/" + relative, path.string());
            f.pages.emplace_back(relative, ReadFile(path));
        }
    }

    // A text table holds both languages of each line: {"List":[{"Id","En","Ru"}]}.
    TextTable ReadTexts(const fs::path& path) {
        const std::string file = path.string();
        TextTable table;
        table.id = Stem(path);
        table.source = file;
        // A bare "_texts" is refused as well, as nothing would be left for a name. The length test
        // must come first, since for a shorter name the subtraction would wrap round. For
        // "shop_texts", 10 characters long, the comparison starts at 4.
        if (table.id.size() <= std::string(kTextTableSuffix).size() ||
            table.id.compare(table.id.size() - 6, 6, kTextTableSuffix) != 0) {
            throw Fault(file, "a text table's name ends in _texts");
        }
        auto value = ParseFile(path, ReadFile(path));
        const auto* list = value.is_object() ? value.get_object().if_contains("List") : nullptr;
        if (!list || !list->is_array()) throw Fault(file, "needs a \"List\" of texts");
        json::array russian;
        json::array english;
        for (const auto& item : list->get_array()) {
            const auto* obj = item.if_object();
            const auto* id = obj ? obj->if_contains("Id") : nullptr;
            // An item that is no object leaves id null and stops here, so obj can be used freely
            // below.
            if (!id || !id->is_string() || id->get_string().empty()) throw Fault(file, "a text has no \"Id\"");
            const std::string text_id(id->get_string());
            for (const char* language : {"En", "Ru"}) {
                const auto* text = obj->if_contains(language);
                if (!text || !text->is_string() || text->get_string().empty()) {
                    throw Fault(
                        file, "text \"" + text_id + "\" is missing in " + (language[0] == 'E' ? "English" : "Russian"));
                }
            }
            // Text ids are unique across all tables of all features, but they have a table apart
            // from ids_, so a text may share its name with a sprite.
            auto [at, fresh] = text_ids_.emplace(text_id, file);
            if (!fresh) throw Fault(file, "duplicate text id \"" + text_id + "\", also in " + at->second);
            russian.push_back(json::object{{"Id", text_id}, {"Text", obj->at("Ru")}});
            english.push_back(json::object{{"Id", text_id}, {"Text", obj->at("En")}});
        }
        Claim(table.id, file);
        table.russian = json::Write(json::object{{"List", std::move(russian)}}, {.pretty = true});
        table.english = json::Write(json::object{{"List", std::move(english)}}, {.pretty = true});
        return table;
    }

    // Every id a template names must exist; one in another feature makes that bundle a dependency.
    void CheckReferences() {
        // Adds to the dependencies while checking them. Those from feature.json are compared with
        // bundles that will really be written, so a feature without members does not count as one.
        for (auto& f : features_) {
            for (const auto& dependency : f.dependencies) {
                bool known = false;
                for (const auto& other : features_)
                    known = known || (!other.members.empty() && other.BundleId() == dependency);
                if (!known)
                    throw Fault((fs::path(f.dir) / "feature.json").string(),
                                "depends on an unknown bundle \"" + dependency + "\"");
            }
            for (const auto& [file, tmpl] : f.templates) {
                for (const auto& ref : tmpl->References()) {
                    // Sprites are the default; the two lines below switch to the atlas or template
                    // table, and what follows along for the message.
                    const std::map<std::string, std::string>* table = &sprites_;
                    const char* what = "sprite";
                    if (ref.kind == engine::TemplateRef::Kind::Atlas) table = &atlases_, what = "atlas";
                    if (ref.kind == engine::TemplateRef::Kind::Template) table = &templates_, what = "template";
                    auto found = table->find(ref.id);
                    if (found == table->end()) {
                        throw Fault(file, std::string("broken reference to ") + what + " \"" + ref.id + "\"");
                    }
                    if (found->second == f.name) continue;
                    // The search always finds an owner, because the tables hold names of features
                    // read into features_. That owner has at least the atlas or template in
                    // question, so its bundle exists.
                    const Feature& owner = *std::find_if(features_.begin(), features_.end(),
                                                         [&](const Feature& o) { return o.name == found->second; });
                    // Keeps the list free of repeats when several templates use the same bundle or
                    // feature.json already names it.
                    if (std::find(f.dependencies.begin(), f.dependencies.end(), owner.BundleId()) ==
                        f.dependencies.end()) {
                        f.dependencies.push_back(owner.BundleId());
                    }
                }
            }
        }
    }

    // Walks everything reachable from each feature in turn and fails if the walk comes back to its
    // start. A bundle that names itself is found at the first step.
    void CheckDependencyCycles() {
        std::map<std::string, const Feature*> by_bundle;
        for (const auto& f : features_) by_bundle[f.BundleId()] = &f;
        for (const auto& f : features_) {
            std::vector<std::string> stack{f.BundleId()};
            // Stops the walk from circling in a loop that does not contain the start. With A
            // needing B, and B and C needing each other, the walk from A ends quietly, and the one
            // from B reports the cycle.
            std::set<std::string> seen;
            while (!stack.empty()) {
                auto id = stack.back();
                stack.pop_back();
                auto found = by_bundle.find(id);
                if (found == by_bundle.end()) continue;
                for (const auto& dependency : found->second->dependencies) {
                    if (dependency == f.BundleId()) {
                        throw Fault((fs::path(f.dir) / "feature.json").string(),
                                    "its bundle depends on itself through " + id);
                    }
                    if (seen.insert(dependency).second) stack.push_back(dependency);
                }
            }
        }
    }

    // Writes a feature's bundle, pages and texts, and adds their entries to the manifest given.
    // The entries are made anew even when the files on disk did not change, for the manifest is
    // always written whole.
    void WriteFeature(const Feature& f, json::array& manifest) {
        if (!f.members.empty()) {
            json::array index_assets;
            json::array children;
            for (const auto& m : f.members) {
                json::object item{{"Name", m.name}, {"Kind", m.kind}, {"File", m.file}};
                for (const auto& extra : m.extra) item[extra.key()] = extra.value();
                index_assets.push_back(std::move(item));
                json::object child{{"Id", m.name}};
                if (m.kind == "Atlas") {
                    json::array sprites;
                    for (const auto& id : f.sprite_ids) sprites.push_back(json::object{{"Id", id}});
                    child["Children"] = std::move(sprites);
                }
                children.push_back(std::move(child));
            }
            // The index is built from the same list as the archive, so each "File" in it names a
            // member that Zip adds. Version and Size below are taken from these final bytes.
            const std::string bytes =
                Zip(f.members, json::object{{"Format", 1}, {"Assets", std::move(index_assets)}}, f.dir);
            WriteIfChanged(fs::path(out_) / f.BundlePath(), bytes);
            json::object entry{{"Id", f.BundleId()},
                               {"Path", f.BundlePath()},
                               {"Version", Hash128(bytes)},
                               {"Size", std::to_string(bytes.size())}};
            if (!f.tags.empty()) entry["Tags"] = json::array(f.tags.begin(), f.tags.end());
            if (!f.group.empty()) entry["Group"] = f.group;
            if (!f.dependencies.empty())
                entry["Dependencies"] = json::array(f.dependencies.begin(), f.dependencies.end());
            entry["Children"] = std::move(children);
            manifest.push_back(std::move(entry));
        }
        // Pages are plain files in the output and get no manifest entry.
        for (const auto& [path, bytes] : f.pages) WriteIfChanged(fs::path(out_) / "pages" / path, bytes);
        for (const auto& table : f.texts) {
            const std::string path = "texts/" + table.id + ".json";
            // Both languages are written under one table id, but the manifest entry gives only the
            // path without the prefix, which holds the Russian text.
            WriteIfChanged(fs::path(out_) / path, table.russian);
            WriteIfChanged(fs::path(out_) / (kEnglishTexts + path), table.english);
            json::object entry{{"Id", table.id}, {"Path", path}};
            // Every table's entry carries "En". The tags from feature.json belong to the bundle
            // and are not copied here; "Extended" follows the choice of manifest.
            json::array tags{"En"};
            if (f.extended) tags.push_back("Extended");
            entry["Tags"] = std::move(tags);
            // No group: a download group is what the bundle cache holds, and texts are not kept
            // there, so a text in a group would keep the group from ever counting as downloaded.
            manifest.push_back(std::move(entry));
        }
    }

    void WriteManifest(const std::string& name, json::array entries) {
        json::object root{{"Id", "All"}, {"Children", std::move(entries)}};
        // Always rewritten: the build knows the content is up to date by this file's time.
        const fs::path path = fs::path(out_) / name;
        if (!engine::files::WriteAtomic(path.string(), json::Write(root, {.pretty = true}) + "\n")) {
            throw Fault(path.string(), "cannot be written");
        }
    }

    // Results of the reading phase that the later steps depend on; ids_ and text_ids_ map an id to
    // the file that claimed it first, for messages.
    std::string assets_;
    std::string out_;
    std::vector<Feature> features_;
    std::map<std::string, std::string> ids_;
    std::map<std::string, std::string> text_ids_;
    // Which feature (by folder name) defines each sprite, atlas and template.
    std::map<std::string, std::string> sprites_;
    std::map<std::string, std::string> atlases_;
    std::map<std::string, std::string> templates_;
};

} // namespace

// The one place where faults become a result. It catches every std::exception, so an error from
// the file system ends as a message too, not only a Fault. Each call makes a new Build, so ids
// claimed in an earlier run do not count as duplicates.
bool Packer::Run() {
    try {
        Build(assets_, out_).Run();
        return true;
    } catch (const std::exception& e) {
        error_ = e.what();
        return false;
    }
}

} // namespace pack
