#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/base/ordered_map.h"

namespace peaks {

// Raised when a stored value is of a kind the reader cannot turn into what it wants.
class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
// Raised when stored text does not spell the wanted number or truth value.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Typed readers of stored-state dictionaries and server replies (string keys, plain values).
// The default applies only to a missing key: a present key always goes through the conversion, so
// a present but empty value reads as 0 or false. A whole number out of range raises
// std::overflow_error; the readers catch nothing.
struct DictUtils {
    using Dict = engine::json::object;
    static constexpr const char* WarningMissingParameter = "Did not find expected value '{0}' in dictionary";

    static int32_t ReadInt(const Dict& dict, std::string_view key, int32_t default_value);
    static int64_t ReadLong(const Dict& dict, std::string_view key, int64_t default_value);
    static float ReadFloat(const Dict& dict, std::string_view key, float default_value);
    static bool ReadBool(const Dict& dict, std::string_view key, bool default_value);
    // A stored empty value reads as the empty text, not as the default.
    static std::string ReadString(const Dict& dict, std::string_view key, const std::string& default_value);
    // The nested dictionary, or null with a warning when the key holds none.
    static const Dict* ReadDict(const Dict& dict, std::string_view key);

    // The items of a stored list, looked up when the walk starts: a missing key, an empty value or
    // an empty list walk nothing; any other kind of value raises InvalidCastError then. Changing
    // the list during the walk raises CollectionModified.
    class ListWalk {
    public:
        class iterator {
        public:
            iterator(const engine::json::array* list, size_t at);
            const engine::json::value& operator*() const;
            iterator& operator++();
            bool operator==(const iterator& other) const;

        private:
            void Check() const;
            const engine::json::array* list_;
            size_t at_;
            size_t size_;
            const engine::json::value* data_;
        };
        ListWalk(const Dict& dict, std::string_view key) : dict_(&dict), key_(key) {}
        iterator begin() const;
        iterator end() const { return iterator(nullptr, 0); }

    private:
        const Dict* dict_;
        std::string key_;
    };
    static ListWalk ReadList(const Dict& dict, std::string_view key) { return ListWalk(dict, key); }

    // Typed lookups without conversion. T is int64_t, double, bool, std::string, Dict or
    // engine::json::array.
    template <class T>
    static bool TryGetValue(const Dict& dict, std::string_view key, T& value);
    template <class T>
    static T GetValueOrDefault(const Dict& dict, std::string_view key, bool log_warning);

    // "a=1;b=2": nothing escaped.
    static std::string MakeParamsString(const engine::OrderedMap<std::string, std::string>& params_list);

private:
    static void WarnMissing(std::string_view key);
};

} // namespace peaks
