#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <span>
#include <string>

namespace peaks {

enum class Language : int32_t { En = 0, Ru = 1 };
BOOST_DESCRIBE_ENUM(Language, En, Ru)

// The game's language and where the resources of that language live. Content is written in
// Russian, so Russian resources keep their plain paths; a resource tagged with another language
// has its variant under a prefix ("localizations_en_").
class Localization {
public:
    static constexpr Language DefaultLanguage = Language::Ru;
    static constexpr const char* kNoTag = "None";

    void Init(Language language);
    Language GetLanguage() const { return language_; }
    void SetLanguage(Language language) { language_ = language; }
    // The tag that marks resources with a variant in this language (named like the language),
    // or "None" when the catalogue knows no such tag.
    const std::string& LocalizationTag() const { return tag_; }
    const std::string& LocalizationPath() const { return path_; }

    static std::string ChooseTag(Language language);
    // The path to load an entry from, given the entry's tags and whether it is an asset bundle.
    std::string PreparePath(const std::string& path, std::span<const std::string> entry_tags,
                            bool is_asset_bundle) const;

private:
    Language language_ = DefaultLanguage;
    std::string tag_ = kNoTag;
    std::string path_;
};

} // namespace peaks
