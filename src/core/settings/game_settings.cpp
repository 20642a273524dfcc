/*
 * Reads the game-wide settings from JSON text into the new player's gift and the address lists.
 * Read parses into a plain struct that mirrors the JSON, then UrlsOf turns each list of pairs into
 * a map by language. UrlFor later picks from such a map.
 */
#include "core/settings/game_settings.h"

#include <stdexcept>
#include <vector>

#include "core/enum_utils.h"
#include "economy/reward.h"
#include "engine/base/json_reader.h"

namespace peaks {

struct LangUrlPair {
    std::string Language;
    std::string Url;
};
BOOST_DESCRIBE_STRUCT(LangUrlPair, (), (Language, Url))

struct GameSettingsJson {
    engine::json::value NewPlayer;
    std::vector<LangUrlPair> PolicyUrls;
    std::vector<LangUrlPair> TermsUrls;
    std::string HelpUrl;
    std::string AppUrlAndroid;
    std::string AppUrlIOs;
};
// Boost.Describe exposes just the members listed here, so a new field must be added to this list
// as well before code that walks the description can see it.
BOOST_DESCRIBE_STRUCT(GameSettingsJson, (), (NewPlayer, PolicyUrls, TermsUrls, HelpUrl, AppUrlAndroid, AppUrlIOs))

namespace {

std::unique_ptr<std::map<Language, std::string>> UrlsOf(const std::vector<LangUrlPair>& pairs) {
    auto urls = std::make_unique<std::map<Language, std::string>>();
    for (const auto& pair : pairs) {
        // A name that is no language counts as English.
        if (!urls->emplace(EnumHelper::Parse<Language>(pair.Language), pair.Url).second) {
            throw std::runtime_error("game_settings: a language is named twice in one list of addresses");
        }
    }
    return urls;
}

} // namespace

// Made here so that NewPlayer has an object to return even before Read.
GameSettings::GameSettings() : new_player_(std::make_unique<NewPlayerSettings>()) {}
GameSettings::~GameSettings() = default;

void GameSettings::Read(std::string_view json_text) {
    GameSettingsJson json;
    engine::json::Reader reader("game_settings");
    // Parsing fills a local struct, so text that fails to parse throws before a member has
    // changed.
    if (!engine::json::ReadText(json_text, json, reader)) throw std::runtime_error(reader.ErrorText());
    new_player_->Init(json.NewPlayer);
    policy_urls_ = UrlsOf(json.PolicyUrls);
    terms_urls_ = UrlsOf(json.TermsUrls);
    help_url_ = json.HelpUrl;
    app_url_android_ = json.AppUrlAndroid;
    app_url_ios_ = json.AppUrlIOs;
}

// Accepts the null list that exists before Read; that case, and a list with neither the language
// nor English, gives an empty string.
std::string GameSettings::UrlFor(const std::map<Language, std::string>* urls, Language language) {
    if (!urls) return {};
    if (auto found = urls->find(language); found != urls->end()) return found->second;
    if (auto english = urls->find(Language::En); english != urls->end()) return english->second;
    return {};
}

} // namespace peaks
