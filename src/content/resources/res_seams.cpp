#include "content/resources/res_seams.h"

#include <ctime>

#include "core/localization.h"
#include "core/server_time.h"
#include "core/texts_manager.h"

namespace peaks::res_seams {

namespace {
struct Own {
    Own() { clock.SetNow(static_cast<int64_t>(std::time(nullptr))); }
    ServerTime clock;
    Localization language;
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

ServerTime& Clock() {
    return Chosen().clock ? *Chosen().clock : Defaults().clock;
}

Localization& Language() {
    return Chosen().language ? *Chosen().language : Defaults().language;
}

TextsManager& Texts() {
    return Chosen().texts ? *Chosen().texts : GameTexts();
}

void Use(Parts parts) {
    Chosen() = parts;
}

} // namespace peaks::res_seams
