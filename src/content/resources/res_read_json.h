/*
 * Turns stored JSON text into a record of the caller's type. Each call parses the text again and
 * returns a new record by value, so changing the result leaves the stored text alone.
 */
#pragma once

#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"

namespace peaks {

// A missing id gives an empty result silently, while unreadable text is logged first; the caller
// sees nullopt for both.
template <class T>
std::optional<T> ResTextFiles::ReadJson(const std::string& id) const {
    const std::string* text = ResDict::Find(id);
    if (!text) return std::nullopt;
    T record{};
    engine::json::Reader reader(id);
    if (!engine::json::ReadText(*text, record, reader)) {
        Res::LogError("Cant read settings " + reader.ErrorText());
        return std::nullopt;
    }
    return record;
}

template <class T>
std::optional<T> ResScriptableObjects::Find(const std::string& id) const {
    const auto* asset = ResDict::Find(id);
    if (!asset) return std::nullopt;
    T record{};
    engine::json::Reader reader(id);
    if (!engine::json::ReadText((*asset)->json, record, reader)) {
        Res::LogError("Cant read settings asset " + reader.ErrorText());
        return std::nullopt;
    }
    return record;
}

// The strict form of Find: a missing id throws out_of_range and unreadable text throws
// runtime_error, with no log entry here.
template <class T>
T ResScriptableObjects::Get(const std::string& id) const {
    auto found = items_.find(id);
    if (found == items_.end()) throw std::out_of_range("No settings asset " + id);
    T record{};
    engine::json::Reader reader(id);
    if (!engine::json::ReadText(found->second->json, record, reader)) throw std::runtime_error(reader.ErrorText());
    return record;
}

} // namespace peaks
