/*
 * Makes damaged copies of a sample, either as raw bytes or as a JSON tree that is parsed, changed
 * and written back. Both ways apply one to three steps, each on the result of the one before, and
 * may borrow from a second sample. JSON damage falls back to byte damage when the sample does not
 * parse. Every choice is drawn through Below from one generator, so adding, dropping or reordering
 * a draw changes all the damage that follows for the same seed.
 */
#include "mutator.h"

#include <boost/json.hpp>

#include <array>
#include <limits>
#include <string_view>
#include <vector>

namespace fuzz {

namespace {

namespace json = boost::json;

// The single zero byte is given its length, as a view made from the bare literal would stop at it
// and be empty. The entry before it is the six-character escape, spelled out.
constexpr std::array<std::string_view, 14> kTellingTexts = {
    "-1", "0",    "4294967296", "99999999999999999999",    "1e309",   "-0.0", "\"", "[", "{",
    "}",  "null", "\\u0000",    std::string_view("\0", 1), "\xff\xfe"};

// Lists the value itself and then everything under it, so the list is never empty: {"a":[1,2]}
// gives four entries. The pointers lead into the tree and hold only until it changes.
void Collect(json::value& value, std::vector<json::value*>& all) {
    all.push_back(&value);
    if (value.is_object()) {
        for (auto& member : value.get_object()) Collect(member.value(), all);
    } else if (value.is_array()) {
        for (auto& item : value.get_array()) Collect(item, all);
    }
}

} // namespace

// The distribution includes both ends, hence end - 1, which for 0 would wrap round to the largest
// size_t. An end of 0 gives 0 and draws nothing.
size_t Mutator::Below(size_t end) {
    return end == 0 ? 0 : std::uniform_int_distribution<size_t>(0, end - 1)(random_);
}

std::string Mutator::Bytes(const std::string& input, const std::string& other) {
    std::string out = input;
    const size_t steps = 1 + Below(3);
    for (size_t step = 0; step < steps; ++step) {
        // May equal the size, the place behind the last byte, which all the string calls below
        // accept.
        const size_t at = Below(out.size() + 1);
        switch (Below(7)) {
            case 0: // flipped bits
                // Each flip turns one bit: bit 5 makes 'A' (0x41) into 'a' (0x61). The same bit
                // may be hit twice and come back.
                for (size_t flips = 1 + Below(8); flips > 0 && !out.empty(); --flips)
                    out[Below(out.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1: // a random byte
                if (!out.empty()) out[Below(out.size())] = static_cast<char>(Below(256));
                break;
            case 2: // the end cut off
                out.resize(at);
                break;
            case 3: // a stretch removed
                out.erase(at, Below(64) + 1);
                break;
            case 4: { // a stretch repeated
                // Shortened at the end of the text. With "abcd", place 1 and length 2, "bc" goes
                // in before itself and gives "abcbcd".
                const std::string stretch = out.substr(at, Below(64) + 1);
                out.insert(at, stretch);
                break;
            }
            case 5: { // the start of one sample with the end of another
                const size_t from = Below(other.size() + 1);
                out = out.substr(0, at) + other.substr(from);
                break;
            }
            default: out.insert(at, kTellingTexts[Below(kTellingTexts.size())]); break;
        }
    }
    return out;
}

std::string Mutator::Json(const std::string& input, const std::string& other) {
    boost::system::error_code error;
    json::value root = json::parse(input, error);
    if (error) return Bytes(input, other);
    json::value donor = json::parse(other, error);
    // The only piece to borrow is then a null.
    if (error) donor = json::value();
    const size_t steps = 1 + Below(3);
    for (size_t step = 0; step < steps; ++step) {
        // Collected anew for each step, because the step before may have freed or moved the values
        // pointed at.
        std::vector<json::value*> all;
        Collect(root, all);
        json::value& target = *all[Below(all.size())];
        switch (Below(4)) {
            case 0: { // another kind of value
                static const std::array<json::value, 16> kValues = {
                    json::value(nullptr),
                    json::value(true),
                    json::value(0),
                    json::value(-1),
                    json::value(std::numeric_limits<int64_t>::min()),
                    json::value(std::numeric_limits<int64_t>::max()),
                    json::value(std::numeric_limits<uint64_t>::max()),
                    json::value(1e308),
                    json::value(-0.5),
                    json::value(2147483648.0),
                    json::value(""),
                    json::value("-1"),
                    json::value("\xd0\x9f\xff"),
                    json::value(json::array()),
                    json::value(json::object()),
                    json::value(json::array{json::array{}, nullptr}),
                };
                target = kValues[Below(kValues.size())];
                break;
            }
            case 1: { // a piece of the other sample, or of this one
                std::vector<json::value*> pieces;
                Collect(donor, pieces);
                // Copied, so that the donor is still whole for the next step.
                json::value piece = *pieces[Below(pieces.size())];
                target = std::move(piece);
                break;
            }
            case 2: // a member removed or renamed
                if (target.is_object() && !target.get_object().empty()) {
                    json::object& object = target.get_object();
                    auto it = object.begin() + static_cast<std::ptrdiff_t>(Below(object.size()));
                    if (Below(2) == 0) {
                        json::value moved = it->value();
                        // Key and value are copied out first, as the erase ends the life of both.
                        std::string key(it->key());
                        object.erase(it);
                        // A reader then misses "coins" and meets an unknown "coins_". A member
                        // that already has the new name is overwritten.
                        object[key + "_"] = std::move(moved);
                    } else {
                        object.erase(it);
                    }
                }
                break;
            default: // a list item removed or repeated
                if (target.is_array() && !target.get_array().empty()) {
                    json::array& array = target.get_array();
                    const size_t index = Below(array.size());
                    if (Below(2) == 0) {
                        array.erase(array.begin() + static_cast<std::ptrdiff_t>(index));
                    } else {
                        // Copied first, since push_back may move the items. The 1 to 40 copies go
                        // to the end of the list, not beside the original.
                        json::value copy = array[index];
                        for (size_t times = 1 + Below(40); times > 0; --times) array.push_back(copy);
                    }
                }
                break;
        }
    }
    // Written from a tree, so brackets and quotes still match: this damage tries what readers do
    // with wrong values, while broken syntax comes from Bytes.
    return json::serialize(root);
}

} // namespace fuzz
