/*
 * Builds condition trees from settings records and evaluates them. Create resolves the kind, lets
 * the factory make a blank node and then has Init fill it; AccessAnd::Init calls Create again for
 * its children, which is how the tree grows. IsEnabled works down the same tree, with the range
 * kinds comparing GetCurrentValue to the bounds that Init parsed.
 */
#include "core/access/access.h"

#include <charconv>
#include <stdexcept>

#include "core/access/access_factory.h"
#include "core/access/access_json.h"
#include "core/access/access_logic.h"
#include "core/access/access_min_max.h"
#include "core/enum_utils.h"
#include "engine/base/numbers.h"

namespace peaks {

std::unique_ptr<Access> Access::TryCreate(const AccessJson* json) {
    if (json == nullptr || json->Type.empty()) return nullptr;
    return Create(*json);
}

std::unique_ptr<Access> Access::Create(const AccessJson& json) {
    // Settings name the kind; a plain number is taken as the kind's value.
    AccessType type;
    if (auto number = engine::ParseInt(json.Type)) {
        type = static_cast<AccessType>(static_cast<int32_t>(*number));
        // Detects a number changed by narrowing: 4294967297 would become 1 and select the wrong
        // kind. A number that fits but has no kind gets past this line and raises in the factory.
        if (*number != static_cast<int32_t>(type)) throw std::out_of_range("AccessType out of range: " + json.Type);
    } else {
        auto found = FindAccessType(json.Type);
        if (!found) throw UnknownEnumName("Requested value '" + json.Type + "' was not found.");
        type = *found;
    }
    auto node = AccessFactory::Create(type);
    node->Init(json);
    return node;
}

void AccessAnd::Init(const AccessJson& data) {
    Children.clear();
    Children.reserve(data.Children.size());
    // A child must name its kind: it goes through Create, so an empty type raises.
    for (const auto& child : data.Children) Children.push_back(Create(child));
}

// With no children the condition holds. Evaluation stops at the first false child, so later
// children are not asked.
bool AccessAnd::IsEnabled() {
    for (auto& child : Children) {
        if (!child->IsEnabled()) return false;
    }
    return true;
}

// A false from any depth is passed up through the callers, which ends the whole walk; FindFirst
// relies on this to stop at its first match.
bool AccessAnd::Walk(const std::function<bool(Access*)>& visit) {
    if (!visit(this)) return false;
    for (auto& child : Children) {
        if (!child->Walk(visit)) return false;
    }
    return true;
}

// The first true child decides; with no children the condition does not hold.
bool AccessOr::IsEnabled() {
    for (auto& child : Children) {
        if (child->IsEnabled()) return true;
    }
    return false;
}

bool AccessNot::IsEnabled() {
    // Not-and: with no children there is nothing false, so it does not hold.
    for (auto& child : Children) {
        // One false child is enough: true and false give true, true and true give false. With a
        // single child this is plain negation.
        if (!child->IsEnabled()) return true;
    }
    return false;
}

namespace {

template <class T>
T ParseStrict(const std::string& text) {
    std::string_view view = text;
    // from_chars takes a leading minus but no plus, so "+5" needs its sign removed first.
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    T value{};
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("Value was either too large or too small: " + text);
    // from_chars stops at the first character it cannot use, so "12a" parses as 12 with the end
    // short of the text. Comparing the end turns such leftovers into an error.
    if (error != std::errc() || end != view.data() + view.size() || view.empty()) {
        throw std::invalid_argument("Input string was not in a correct format: '" + text + "'");
    }
    return value;
}

} // namespace

int32_t ParseAccessInt(const std::string& text) {
    return ParseStrict<int32_t>(text);
}

int64_t ParseAccessLong(const std::string& text) {
    return ParseStrict<int64_t>(text);
}

void AccessMinMax::Init(const AccessJson& data) {
    // An absent bound becomes the type's limit, leaving that side open: Min "3" with no Max
    // accepts 3 and anything above.
    Min = data.Min.empty() ? std::numeric_limits<int32_t>::min() : ParseAccessInt(data.Min);
    Max = data.Max.empty() ? std::numeric_limits<int32_t>::max() : ParseAccessInt(data.Max);
}

bool AccessMinMax::IsEnabled() {
    // Read once, so both comparisons judge the same value. Both bounds are inclusive, and a Min
    // above Max never holds.
    const int32_t value = GetCurrentValue();
    return Min <= value && value <= Max;
}

void AccessMinMaxLong::Init(const AccessJson& data) {
    Min = data.Min.empty() ? std::numeric_limits<int64_t>::min() : ParseAccessLong(data.Min);
    Max = data.Max.empty() ? std::numeric_limits<int64_t>::max() : ParseAccessLong(data.Max);
}

bool AccessMinMaxLong::IsEnabled() {
    const int64_t value = GetCurrentValue();
    return Min <= value && value <= Max;
}

} // namespace peaks
