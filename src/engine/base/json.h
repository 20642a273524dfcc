#pragma once

#include <boost/json/value.hpp>

#include <optional>
#include <string>
#include <string_view>

// JSON in the game is Boost.JSON values (insertion-ordered objects, 64-bit integers) with our own
// writer, because saves and servers must never see an exponent ("5E-1") where a number stands.
namespace engine::json {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// Parses text; on failure returns nullopt and fills error (when given) with the reason and offset.
std::optional<value> Parse(std::string_view text, std::string* error = nullptr);

struct WriteOptions {
    // Digits after the point for every non-integer number; -1 writes the shortest exact form.
    int fixed_decimals = -1;
    // Digits after the point for the single-precision numbers made by SinglePrecision; -1 writes
    // them as any other number.
    int single_decimals = -1;
    // Two-space indentation and one member a line, for files that people read.
    bool pretty = false;
};
std::string Write(const value& v, const WriteOptions& options = {});

// Stores a float so that writing gives its own shortest form (0.35f writes "0.35", not the
// widened double's "0.3499999940395355").
value FromFloat(float f);

// A float that stays known as single precision until written: a writer given single_decimals
// writes it with exactly that many digits ("4.50"); text read back gives an ordinary number,
// written as any other. It is an object of one reserved key, so readers of the value see that.
value SinglePrecision(float f);
// The number a SinglePrecision value holds, or nullopt for any other value.
std::optional<double> SinglePrecisionValue(const value& v);

// Removes a key keeping the order of the others (Boost's erase moves the last member into the hole).
bool EraseKeepingOrder(object& obj, std::string_view key);

} // namespace engine::json
