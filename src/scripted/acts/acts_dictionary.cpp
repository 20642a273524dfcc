/*
 * Builds the scripts of act files through ActsFactory and keeps them by name for starting,
 * stopping and cancelling. Several Init calls add to the same collection.
 */
#include "scripted/acts/acts_dictionary.h"

#include <stdexcept>

#include "engine/base/json_reader.h"
#include "scripted/acts/act.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/acts_factory.h"

namespace peaks {

ActsDictionary::ActsDictionary() = default;

ActsDictionary::~ActsDictionary() = default;

void ActsDictionary::Init(std::string_view json_content) {
    engine::json::Reader reader("acts");
    ActsDictionaryJson json;
    if (!engine::json::ReadText(json_content, json, reader)) throw std::runtime_error(reader.ErrorText());
    Init(json);
}

void ActsDictionary::Init(const ActsDictionaryJson& json) {
    for (const ActsDictionaryItemJson& item : json.List) {
        std::shared_ptr<Act> act = ActsFactory::Create(item.Act);
        // The base MultiplyTimeScale floors every product at 0.01, so the order matters: a record
        // scale of 1 with factors 0.001 and 100 ends at 1, not 0.1.
        act->MultiplyTimeScale(json.TimeScale);
        act->MultiplyTimeScale(item.TimeScale);
        if (Acts.Contains(item.Name))
            throw std::invalid_argument("An act with the same name has already been added. Key: " + item.Name);
        Acts.Set(item.Name, std::move(act));
    }
}

Act* ActsDictionary::Find(const std::string& name) const {
    const std::shared_ptr<Act>* act = Acts.Find(name);
    return act ? act->get() : nullptr;
}

void ActsDictionary::Start(const std::string& name, Action callback) {
    Act* act = Find(name);
    if (!act) {
        if (callback) callback();
        return;
    }
    act->SetStarted(false);
    // Stored before the start because the act may complete inside Start(). If the script was
    // already playing, its earlier callback is dropped without running.
    act->OnCompleteCallback = std::move(callback);
    act->Start();
}

void ActsDictionary::Stop(const std::string& name) {
    Act* act = Find(name);
    if (act && act->Playing()) act->Stop();
}

void ActsDictionary::Cancel() {
    // A cancelled step may start or stop other scripts; walk a copy.
    std::vector<std::shared_ptr<Act>> acts;
    for (const auto& [name, act] : Acts) acts.push_back(act);
    // Playing is checked at each act's turn, so one stopped by an earlier cancel is skipped. The
    // copied pointers keep the acts alive even if the dictionary is cleared meanwhile.
    for (const std::shared_ptr<Act>& act : acts)
        if (act->Playing()) act->Cancel();
}

void ActsDictionary::Clear() {
    Acts.Clear();
}

} // namespace peaks
