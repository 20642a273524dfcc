#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/localization.h"
#include "core/player/new_player_settings.h"

namespace peaks {

// What belongs to the game as a whole rather than to one feature: the gift of a new player and
// the addresses that the options, about and rating popups open in the browser. Filled once at
// start-up from "game_settings".
class GameSettings {
public:
    GameSettings();
    ~GameSettings();

    // The file's whole text. A language named twice in one list raises std::runtime_error.
    void Read(std::string_view json_text);

    NewPlayerSettings& NewPlayer() { return *new_player_; }
    // Null before Read.
    const std::map<Language, std::string>* PolicyUrls() const { return policy_urls_.get(); }
    const std::map<Language, std::string>* TermsUrls() const { return terms_urls_.get(); }
    // The address for a language, the English one when that language has none.
    static std::string UrlFor(const std::map<Language, std::string>* urls, Language language);
    const std::string& HelpUrl() const { return help_url_; }
    const std::string& AppUrlAndroid() const { return app_url_android_; }
    const std::string& AppUrlIOs() const { return app_url_ios_; }

private:
    std::unique_ptr<NewPlayerSettings> new_player_;
    std::unique_ptr<std::map<Language, std::string>> policy_urls_;
    std::unique_ptr<std::map<Language, std::string>> terms_urls_;
    std::string help_url_;
    std::string app_url_android_;
    std::string app_url_ios_;
};

} // namespace peaks
