/*
 * Passes named play and stop requests to the audio bridge taken once from the game bridge; if
 * either is null, requests are dropped.
 */
#include "cardgame/display/audio_helper.h"

#include "cardgame/logic/solitaire_bridge.h"

namespace peaks {

AudioHelper::AudioHelper(ISolitaireBridge* bridge) : bridge_(bridge ? bridge->AudioBridge() : nullptr) {}

void AudioHelper::PlaySound(const std::string& name, bool loop) {
    if (bridge_) bridge_->PlaySound(name, loop);
}

void AudioHelper::StopSound(const std::string& name) {
    if (bridge_) bridge_->StopSound(name);
}

} // namespace peaks
