/*
 * Spreads sounds over a list of clip players that share one pool of sources. Starting a sound
 * takes an idle player or adds one, while stopping and querying search the active players by name.
 * Preloading either fetches a clip or, when it is loaded, begins its decoding.
 */
#include "core/audio/sounds_manager_native.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"

namespace peaks {

SoundsManagerNative::SoundsManagerNative() = default;
SoundsManagerNative::~SoundsManagerNative() = default;

void SoundsManagerNative::Init(engine::Node* host) {
    SourcesPool.Init(host);
}

void SoundsManagerNative::PlayTrack(const std::string& name, float volume, bool loop) {
    GetNotActivePlayer()->LoadAndPlay(name, volume, loop, 0);
}

AudioClipPlayer* SoundsManagerNative::GetNotActivePlayer() {
    for (auto& player : Players) {
        // A player still loading or decoding counts as busy, otherwise a second sound would
        // overwrite its pending request.
        if (!player->Active()) return player.get();
    }
    // Held by pointer, so players stay in place as the list grows, while their load callbacks
    // refer to them.
    Players.push_back(std::make_unique<AudioClipPlayer>(&SourcesPool));
    return Players.back().get();
}

void SoundsManagerNative::Stop(const std::string& name) {
    for (auto& player : Players) {
        // No early exit: one name may be sounding on several players.
        if (player->Active() && player->Name() == name) player->Stop();
    }
}

void SoundsManagerNative::StopAll() {
    for (auto& player : Players) {
        if (player->Active()) player->Stop();
    }
}

bool SoundsManagerNative::IsPlayingTrack(const std::string& name) {
    for (auto& player : Players) {
        // True also while the clip is loading, before anything is heard.
        if (player->Active() && player->Name() == name) return true;
    }
    return false;
}

// A clip that is in already starts decoding, so that its first play does not wait for that.
void SoundsManagerNative::Preload(const std::string& id) {
    if (!Res::AudioClips().Has(id)) {
        Res::Preload(id);
    } else {
        AudioClipPlayer::DecodeAhead(id);
    }
}

void SoundsManagerNative::Preload(const std::vector<std::string>& ids) {
    std::vector<std::string> missing;
    for (const auto& id : ids) {
        if (!Res::AudioClips().Has(id)) {
            missing.push_back(id);
        } else {
            AudioClipPlayer::DecodeAhead(id);
        }
    }
    // Missing clips are requested together in one call, and none is made when all are in.
    if (!missing.empty()) Res::Preload(missing);
}

} // namespace peaks
