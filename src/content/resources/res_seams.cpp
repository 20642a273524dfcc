#include "content/resources/res_seams.h"

#include <ctime>

#include "core/game.h"
#include "core/localization.h"
#include "core/server_time.h"
#include "core/texts_manager.h"

namespace peaks::res_seams {

namespace {
struct Own {
    Own() { clock.SetNow(static_cast<int64_t>(std::time(nullptr))); }
    ServerTime clock;
    Localization language;
    TextsManager texts;
};
Own& Defaults() {
    static Own own;
    return own;
}
Parts& Chosen() {
    static Parts parts;
    return parts;
}
} // namespace

// The game's own managers while the registry lives; the resources' instances before it is
// built (tools and tests that load content without a game).
ServerTime& Clock() {
    if (Chosen().clock) return *Chosen().clock;
    return Game::Built() ? Game::ServerTime() : Defaults().clock;
}

Localization& Language() {
    if (Chosen().language) return *Chosen().language;
    return Game::Built() ? Game::Localization() : Defaults().language;
}

TextsManager& Texts() {
    if (Chosen().texts) return *Chosen().texts;
    return Game::Built() ? Game::Texts() : Defaults().texts;
}

void Use(Parts parts) {
    Chosen() = parts;
}

} // namespace peaks::res_seams
