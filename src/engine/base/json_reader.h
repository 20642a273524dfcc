/*
 * Fills C++ records from JSON, choosing at compile time how each field's type is read. ReadText
 * parses the text and hands the root value to Reader::ReadInto, which recurses through lists,
 * maps, pointers and described structs. The Reader carries the state shared by the whole descent:
 * the current path, which grows and shrinks with each nested step, and the errors, which only
 * accumulate. Polymorphic objects go through a KindTable whose makers call back into the same
 * Reader, so their faults land in the same list with the full path.
 */
#pragma once

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11/algorithm.hpp>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/ordered_map.h"

// One generic reader turns JSON into plain records. A record is a struct with default member
// values described with BOOST_DESCRIBE_STRUCT; its fields are named as the JSON keys. A missing
// key keeps the default, a key of the wrong kind is an error naming the resource and the JSON
// path ("levels_settings: $.Levels[3].Seed: expected an integer"), and reading goes on so that
// one pass reports every fault.
//
// Enumerations are read by exact member name. By default an unknown name is an error; an enum
// for which LenientEnum<E> is true reads an unknown name as the member with value 0. Integers are
// accepted too. Lists of mixed kinds hold unique_ptr or shared_ptr to a base whose JsonKinds
// table names each kind under a type key.
namespace engine::json {

struct ReadError {
    std::string resource;
    std::string path;
    std::string message;
    std::string Text() const { return resource + ": " + path + ": " + message; }
};

// Specialise it as std::true_type to opt an enum in, and do so before the first read of that enum
// is instantiated.
template <class E>
struct LenientEnum : std::false_type {};

class Reader;

// The kinds of a polymorphic base, specialised by the base's owner:
//   template <> struct JsonKinds<ActJson> { static const KindTable<ActJson>& Table(); };
template <class Base>
struct JsonKinds;

// Pairs each kind name with a function that builds the matching derived record and reads the JSON
// object into it.
template <class Base>
class KindTable {
public:
    explicit KindTable(std::string type_key = "Type") : type_key_(std::move(type_key)) {}

    // Returns the table so that calls can be chained. Derived must be default-constructible and
    // convertible to Base by pointer.
    template <class Derived>
    KindTable& Add(std::string name) {
        makers_.emplace_back(std::move(name), &MakeKind<Derived>);
        return *this;
    }
    const std::string& TypeKey() const { return type_key_; }
    std::unique_ptr<Base> Make(std::string_view name, Reader& reader, const value& v) const {
        // Searched in the order of adding, so the first of two equal names wins.
        for (const auto& [kind, maker] : makers_) {
            if (kind == name) return maker(reader, v);
        }
        // Null means that no kind has this name; ReadPointer turns it into an error at the current
        // path.
        return nullptr;
    }

private:
    // Defined below Reader, because its body needs the complete class.
    template <class Derived>
    static std::unique_ptr<Base> MakeKind(Reader& reader, const value& v);

    std::string type_key_;
    std::vector<std::pair<std::string, std::function<std::unique_ptr<Base>(Reader&, const value&)>>> makers_;
};

template <class T, class = void>
struct HasKinds : std::false_type {};
// JsonKinds is only declared in general, so naming Table() fails substitution for a base without a
// specialisation and the false case above is chosen. The specialisation must be visible before a
// pointer to that base is first read.
template <class T>
struct HasKinds<T, std::void_t<decltype(JsonKinds<T>::Table())>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class V>
struct IsOrderedMap<OrderedMap<std::string, V>> : std::true_type {};
template <class T>
struct IsStdMap : std::false_type {};
// Matches text keys with the default ordering and allocator; a std::map of another shape is not
// taken as a map by ReadInto.
template <class V>
struct IsStdMap<std::map<std::string, V>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Errors are not cleared between reads, so a Reader used for several values reports on all of them
// together.
class Reader {
public:
    explicit Reader(std::string resource) : resource_(std::move(resource)) {}

    const std::vector<ReadError>& Errors() const { return errors_; }
    bool Ok() const { return errors_.empty(); }
    const std::string& Resource() const { return resource_; }
    // Every error as one text, a line each.
    std::string ErrorText() const;

    // Records the fault and returns without throwing, which lets reading go on. The path holds
    // just the steps below the root: ".Levels[3].Seed" is reported as "$.Levels[3].Seed", and an
    // empty path as "$".
    void Fail(std::string message) {
        errors_.push_back({resource_, path_.empty() ? "$" : "$" + path_, std::move(message)});
    }

    // The order of the branches matters: bool is an integral type too, so it has to be tested
    // before the integers. A scalar of the wrong kind leaves out as it was, which keeps the
    // record's default.
    template <class T>
    void ReadInto(const value& v, T& out) {
        using boost::describe::describe_members;
        using boost::describe::mod_any_access;
        using boost::describe::mod_inherited;
        using boost::describe::mod_public;
        if constexpr (std::is_same_v<T, value>) {
            out = v;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (v.is_bool()) {
                out = v.get_bool();
            } else {
                Fail("expected true or false");
            }
        } else if constexpr (std::is_enum_v<T>) {
            ReadEnum(v, out);
        } else if constexpr (std::is_integral_v<T>) {
            ReadInteger(v, out);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (v.is_number()) {
                // Integers count as numbers here, so 3 is as good as 3.0 for a floating-point
                // field.
                out = static_cast<T>(v.to_number<double>());
            } else {
                Fail("expected a number");
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (v.is_string()) {
                out = std::string(v.get_string());
            } else if (v.is_null()) {
                // Null empties the text, whereas a missing key keeps the default.
                out.clear();
            } else {
                Fail("expected a text");
            }
        } else if constexpr (IsOptional<T>::value) {
            if (v.is_null()) {
                out.reset();
            } else {
                // Read into a fresh item, so fields absent from the JSON take the type's defaults,
                // not those of a value the optional already held.
                typename T::value_type item{};
                ReadInto(v, item);
                out = std::move(item);
            }
        } else if constexpr (IsVector<T>::value) {
            ReadList(v, out);
        } else if constexpr (IsOrderedMap<T>::value || IsStdMap<T>::value) {
            ReadMap(v, out);
        } else if constexpr (IsUniquePtr<T>::value || IsSharedPtr<T>::value) {
            ReadPointer(v, out);
        } else if constexpr (boost::describe::has_describe_members<T>::value) {
            if (!v.is_object()) {
                // A null record keeps its defaults and is no error.
                if (!v.is_null()) Fail("expected an object");
                return;
            }
            const auto& obj = v.get_object();
            // Walks the described public members, those of described bases included, and looks
            // each one up by name. Keys in the JSON that match no member are therefore ignored
            // without an error.
            boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>([&](auto member) {
                auto found = obj.find(member.name);
                if (found == obj.end()) return;
                // Lives until the lambda returns, so the step is gone from the path before the
                // next member is read.
                PathScope scope(*this, std::string(".") + member.name);
                ReadInto(found->value(), out.*member.pointer);
            });
        } else {
            // The condition depends on T, so it fires just when a type reaches this branch, not
            // when the template is parsed.
            static_assert(sizeof(T) == 0, "no JSON reading for this type");
        }
    }

private:
    // Adds one step to the path and cuts it back to its old length on leaving, early returns
    // included. With ".Levels" (7 characters), the step "[3]" makes 10 and the destructor resizes
    // to 7. Scopes must end in the reverse order of their creation, as nested locals do.
    struct PathScope {
        PathScope(Reader& reader, const std::string& step) : reader(reader), size(reader.path_.size()) {
            reader.path_ += step;
        }
        ~PathScope() { reader.path_.resize(size); }
        Reader& reader;
        size_t size;
    };

    template <class T>
    void ReadInteger(const value& v, T& out) {
        if (v.is_int64() || v.is_uint64()) {
            // Negative values are compared with the minimum and the others, as unsigned, with the
            // maximum; the maximum of uint64_t would turn into -1 as an int64_t. For uint8_t, -1
            // fails the first test and 300 fails the second, against 255.
            bool fits = v.is_int64() ? (v.get_int64() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                        (v.get_int64() < 0 || static_cast<uint64_t>(v.get_int64()) <=
                                                                  static_cast<uint64_t>(std::numeric_limits<T>::max())))
                                     : v.get_uint64() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
            if (!fits) {
                Fail("integer out of range");
                return;
            }
            out = v.is_int64() ? static_cast<T>(v.get_int64()) : static_cast<T>(v.get_uint64());
        } else if (v.is_double() && v.get_double() == static_cast<double>(static_cast<int64_t>(v.get_double()))) {
            // Hand-edited files write 3.0 for 3.
            out = static_cast<T>(static_cast<int64_t>(v.get_double()));
        } else {
            Fail("expected an integer");
        }
    }

    template <class E>
    void ReadEnum(const value& v, E& out) {
        if (v.is_int64()) {
            out = static_cast<E>(v.get_int64());
            return;
        }
        if (!v.is_string()) {
            Fail("expected a name");
            return;
        }
        std::string_view name(v.get_string());
        bool found = false;
        // An enum that is not described has no names to match, so any text ends in the
        // unknown-name handling below.
        if constexpr (boost::describe::has_describe_enumerators<E>::value) {
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto e) {
                // mp_for_each cannot stop early, so the flag turns the remaining steps into no-ops
                // after a match.
                if (!found && name == e.name) {
                    out = e.value;
                    found = true;
                }
            });
        }
        if (found) return;
        if constexpr (LenientEnum<E>::value) {
            // Replaces the record's own default, even when that was another member, and records no
            // error.
            out = static_cast<E>(0);
        } else {
            Fail("unknown name \"" + std::string(name) + "\"");
        }
    }

    template <class T>
    void ReadList(const value& v, T& out) {
        if (v.is_null()) {
            out.clear();
            return;
        }
        if (!v.is_array()) {
            Fail("expected a list");
            return;
        }
        // The JSON list replaces the default contents instead of adding to them.
        out.clear();
        const auto& arr = v.get_array();
        out.reserve(arr.size());
        for (size_t i = 0; i < arr.size(); ++i) {
            PathScope scope(*this, "[" + std::to_string(i) + "]");
            typename T::value_type item{};
            ReadInto(arr[i], item);
            // An item that failed to read is still added, with whatever could be read, so
            // positions match the indexes in the error paths.
            out.push_back(std::move(item));
        }
    }

    template <class T>
    void ReadMap(const value& v, T& out) {
        if (v.is_null()) return;
        if (!v.is_object()) {
            Fail("expected an object");
            return;
        }
        // Existing entries are not cleared, unlike in a list: a std::map default of a=1, b=2 read
        // from {"b": 5} ends as a=1, b=5.
        for (const auto& member : v.get_object()) {
            PathScope scope(*this, "." + std::string(member.key()));
            // Each entry starts from the type's defaults, so an entry that replaces an existing
            // one takes over none of its fields.
            typename T::mapped_type item{};
            ReadInto(member.value(), item);
            if constexpr (IsOrderedMap<T>::value) {
                out.Set(std::string(member.key()), std::move(item));
            } else {
                out[std::string(member.key())] = std::move(item);
            }
        }
    }

    // A null resets the pointer. With a missing or unknown kind the pointer keeps what it held.
    template <class P>
    void ReadPointer(const value& v, P& out) {
        using Base = typename P::element_type;
        if (v.is_null()) {
            out.reset();
            return;
        }
        if constexpr (HasKinds<Base>::value) {
            const auto& table = JsonKinds<Base>::Table();
            const value* kind = v.is_object() ? v.get_object().if_contains(table.TypeKey()) : nullptr;
            if (!kind || !kind->is_string()) {
                Fail("missing kind \"" + table.TypeKey() + "\"");
                return;
            }
            // The whole object is passed on, so the type key sits beside the kind's own fields. A
            // result that is not null may still have added errors for its fields.
            auto made = table.Make(std::string_view(kind->get_string()), *this, v);
            if (!made) {
                Fail("unknown kind \"" + std::string(kind->get_string()) + "\"");
                return;
            }
            // A unique_ptr converts to a shared_ptr on assignment, so one path serves both pointer
            // types.
            out = std::move(made);
        } else {
            // Without a kind table the object is a plain Base. It is assigned even when reading it
            // failed, so the pointer is then set and holds defaults.
            auto item = std::make_unique<Base>();
            ReadInto(v, *item);
            out = std::move(item);
        }
    }

    std::string resource_;
    std::string path_;
    std::vector<ReadError> errors_;
};

template <class Base>
template <class Derived>
std::unique_ptr<Base> KindTable<Base>::MakeKind(Reader& reader, const value& v) {
    // Reading happens while the static type is still Derived, because ReadInto picks the fields
    // from that type. The result is later destroyed through Base, so a Base with derived kinds
    // needs a virtual destructor.
    auto item = std::make_unique<Derived>();
    reader.ReadInto(v, *item);
    return item;
}

// Reads a whole text into a record. Returns false, with the errors in the reader, when the text is
// not JSON or any field is wrong; the record then holds what could be read.
template <class T>
bool ReadText(std::string_view text, T& out, Reader& reader) {
    std::string error;
    auto parsed = Parse(text, &error);
    if (!parsed) {
        // Nothing has been read at this point, so out keeps its contents.
        reader.Fail("not JSON: " + error);
        return false;
    }
    reader.ReadInto(*parsed, out);
    // Judges all errors in the reader, so one left from an earlier read gives false here too.
    return reader.Ok();
}

} // namespace engine::json
