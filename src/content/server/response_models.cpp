/*
 * Fills reply models from parsed JSON. A reply that is not an object leaves its model at the
 * defaults, and a missing key gives an empty value, while a value of the wrong kind raises and
 * ends the reading. Fields are assigned one after another, so those read before an exception keep
 * their values. HandleTyped relies on this: it catches the exception and goes on with the partly
 * filled model.
 */
#include "content/server/response_models.h"

#include "core/dict_utils.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace peaks {

namespace {

using engine::json::object;
using engine::json::value;

// The pointer refers into the reply, so it is valid only as long as the parsed value is.
const object* AsObject(const value& v) {
    return v.is_object() ? &v.get_object() : nullptr;
}

// A list value of the reply: a missing key is an empty list, anything but an array stops the
// reading.
const engine::json::array* ListOf(const object& dict, std::string_view key) {
    auto* found = dict.if_contains(key);
    if (!found) return nullptr;
    // A key that is present with a null value also ends up here, unlike a key that is absent.
    if (!found->is_array()) throw InvalidCastError(std::string(key) + " is not a list");
    return &found->get_array();
}

// Values that are not strings become their JSON text, so an id sent as the number 42 is kept as
// "42" and a null as "null".
std::string TextOf(const value& v) {
    if (v.is_string()) return std::string(v.get_string());
    return engine::json::Write(v);
}

} // namespace

void BaseResponseModel::Parse(const value&) {}

void BaseResponseModel::LogError(std::string_view message) const {
    if (!message.empty()) engine::log::Error("{}: {}", ClassName(), message);
}

// The lambda's return type decides what a missing key yields: 0 for the numbers, false for a
// boolean and no value for a string. A reading that raises is logged with its key and raised
// again, which ends the calling Parse.
template <class F>
static auto ReadChecked(std::string_view key, const object& dict, bool log_error, F read) -> decltype(read()) {
    if (!dict.contains(key)) {
        if (log_error) engine::log::Error("cant find key = {}", key);
        return {};
    }
    try {
        return read();
    } catch (...) {
        engine::log::Error("cant read key = {}", key);
        throw;
    }
}

int32_t BaseResponseModel::ReadInt(std::string_view key, const object& dict, bool log_error) {
    return ReadChecked(key, dict, log_error, [&] { return DictUtils::ReadInt(dict, key, 0); });
}

int64_t BaseResponseModel::ReadLong(std::string_view key, const object& dict, bool log_error) {
    return ReadChecked(key, dict, log_error, [&] { return DictUtils::ReadLong(dict, key, 0); });
}

bool BaseResponseModel::ReadBool(std::string_view key, const object& dict, bool log_error) {
    return ReadChecked(key, dict, log_error, [&] { return DictUtils::ReadBool(dict, key, false); });
}

std::optional<std::string> BaseResponseModel::ReadString(std::string_view key, const object& dict, bool log_error) {
    // Dereferencing is fine here because ReadChecked runs the lambda only after it has found the
    // key.
    return ReadChecked(key, dict, log_error,
                       [&] { return std::optional<std::string>(TextOf(*dict.if_contains(key))); });
}

void DeviceSavesListResponse::Parse(const value& response_obj) {
    auto* dict = AsObject(response_obj);
    if (!dict) return;
    if (auto* list = ListOf(*dict, IdsKey)) {
        for (const auto& id : *list) Ids.push_back(TextOf(id));
    }
}

void DeviceSaveInfoResponse::Parse(const value& response_obj) {
    auto* dict = AsObject(response_obj);
    if (!dict) return;
    DeviceId = ReadString(DeviceIdKey, *dict, true);
    SaveId = ReadString(SaveIdKey, *dict, true);
    // Should this raise, DeviceId and SaveId are already set and stay so.
    Ver = ReadLong(VerKey, *dict, true);
}

void UserSaveInfoResponse::Parse(const value& response_obj) {
    auto* dict = AsObject(response_obj);
    if (!dict) return;
    StateHash = ReadString(StateKey, *dict, true);
    SaveId = ReadString(SaveIdKey, *dict, true);
    Ver = ReadLong(VerKey, *dict, true);
}

void UserSaveIdResponse::Parse(const value& response_obj) {
    auto* dict = AsObject(response_obj);
    if (!dict) return;
    SaveId = ReadString(SaveIdKey, *dict, true);
    Version = ReadLong(VerKey, *dict, true);
}

void BooleanResponseModel::Parse(const value& response_obj) {
    auto* dict = AsObject(response_obj);
    if (!dict) return;
    // An empty object has no first entry: the reading stops and the result stays false.
    if (dict->empty()) throw InvalidCastError("no entry to read");
    // The entry's name plays no part: {"ok": true} gives true, while {"n": 1, "ok": true} raises
    // because the first entry is a number.
    const value& first = dict->begin()->value();
    if (!first.is_bool()) throw InvalidCastError("first entry is not a boolean");
    Result = first.get_bool();
}

void IntResponseModel::Parse(const value& response_obj) {
    auto* dict = AsObject(response_obj);
    if (!dict) return;
    if (dict->empty()) throw InvalidCastError("no entry to read");
    // Reads the first entry under whatever name it has, going back through its key to use the
    // shared conversion.
    Result = DictUtils::ReadLong(*dict, dict->begin()->key(), 0);
}

void ABCampaignGroupResponse::Parse(const value& response_obj) {
    auto* dict = AsObject(response_obj);
    if (!dict) return;
    CampaignId = ReadInt(CampaignIdKey, *dict, true);
    GroupId = ReadInt(GroupIdKey, *dict, true);
}

void ABCampaignsResponse::Parse(const value& response_obj) {
    auto* dict = AsObject(response_obj);
    if (!dict) return;
    if (auto* list = ListOf(*dict, CampaignsKey)) {
        for (const auto& item : *list) {
            // The entry is added before it is read, so an item that raises stays as the last one
            // with whatever it had read, and the items after it are not reached.
            Campaigns.emplace_back();
            Campaigns.back().Parse(item);
        }
    }
}

void TutorialsList::Parse(const value& response_obj) {
    auto* dict = AsObject(response_obj);
    if (!dict) return;
    if (auto* list = ListOf(*dict, TasksKey)) {
        // If an item does not convert, the numbers before it remain in List.
        for (const auto& item : *list) List.push_back(static_cast<int32_t>(item.to_number<int64_t>()));
    }
}

} // namespace peaks
