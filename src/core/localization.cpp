/*
 * Derives a resource tag and a path prefix from the language, then uses both to redirect resource
 * paths. Init computes them once, and PreparePath applies the prefix only to entries that carry
 * the tag; Russian paths pass through unchanged.
 */
#include "core/localization.h"

#include <algorithm>
#include <cctype>

#include "content/resources/res_types.h"
#include "engine/base/log.h"

namespace peaks {

namespace {

constexpr const char* kBundlesFolder = "bundles/";

const char* NameOf(Language language) {
    return language == Language::Ru ? "Ru" : "En";
}

} // namespace

void Localization::Init(Language language) {
    language_ = language;
    tag_ = ChooseTag(language);
    path_.clear();
    if (language != Language::Ru) {
        std::string name = NameOf(language);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        path_ = "localizations_" + name + "_";
    }
}

std::string Localization::ChooseTag(Language language) {
    std::string name = NameOf(language);
    if (TagFromName(name)) return name;
    engine::log::Error("no resource tag named {}", name);
    return kNoTag;
}

std::string Localization::PreparePath(const std::string& path, std::span<const std::string> entry_tags,
                                      bool is_asset_bundle) const {
    if (language_ == Language::Ru) return path;
    if (std::find(entry_tags.begin(), entry_tags.end(), tag_) == entry_tags.end()) return path;
    if (!is_asset_bundle) return path_ + path;
    const std::string folder = kBundlesFolder;
    std::string out;
    size_t from = 0;
    for (size_t at = path.find(folder); at != std::string::npos; at = path.find(folder, from)) {
        out.append(path, from, at - from);
        out += folder + path_;
        // The search resumes in the original path, past the folder just copied, so inserted text
        // is never scanned. In English, "x/bundles/a" becomes "x/bundles/localizations_en_a"; a
        // bundle path without the folder comes back unchanged.
        from = at + folder.size();
    }
    out.append(path, from, std::string::npos);
    return out;
}

} // namespace peaks
