/*
 * Works out which scores a player could reach by winning levels in streaks, and moves bot scores
 * onto those totals. Init on the streak-based adapter builds the set of forbidden totals once; the
 * AdaptPoints overloads then read that set, so Init with the awarded points has to come first. The
 * empty adapter passes scores through unchanged. The factory picks between the two by type.
 */
#include "events/bot_points_adapter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <boost/describe/enum_to_string.hpp>

#include "core/game.h"
#include "economy/currencies_manager.h"

namespace peaks {

namespace {
// Which totals up to `bound` are reachable from `base`, `base` counting as reached by the entry
// at index 0. From a total reached by the entry at index i, another win adds the entry at i + 1
// (the last one repeats), and a loss and a win add the entry at 0 again. Every entry is positive,
// so totals only grow and one pass in increasing order settles them all.
std::vector<char> ReachableTotals(int32_t base, int32_t bound, const std::vector<int32_t>& awarded) {
    // Index equals total, so the table has bound + 1 entries. With no awarded points, or with base
    // outside 0..bound, it stays all zero and every total counts as unreachable.
    std::vector<char> totals(static_cast<size_t>(std::max(bound, 0)) + 1, 0);
    if (awarded.empty() || base < 0 || base > bound) return totals;
    const size_t entries = awarded.size();
    // One flag per pair of total and streak index, since the next win depends on both. With {5,
    // 10} and base 5, the first step marks 15 at index 1 (another win) and 10 at index 0 (a loss,
    // then a win).
    std::vector<char> reached((totals.size()) * entries, 0);
    // Takes the sum as int64_t, so adding an award near the int32_t limit is compared with bound
    // before it is narrowed to an index.
    auto mark = [&](int64_t total, size_t index) {
        if (total > bound) return;
        reached[static_cast<size_t>(total) * entries + index] = 1;
        totals[static_cast<size_t>(total)] = 1;
    };
    mark(base, 0);
    for (int64_t total = base; total <= bound; ++total) {
        for (size_t index = 0; index < entries; ++index) {
            if (!reached[static_cast<size_t>(total) * entries + index]) continue;
            const size_t next = std::min(index + 1, entries - 1);
            // Entries of 0 or less would never end the walk; the settings must not hold them.
            if (awarded[next] > 0) mark(total + awarded[next], next);
            if (awarded[0] > 0) mark(total + awarded[0], 0);
        }
    }
    return totals;
}
} // namespace

void PointsAdapter::Init(const peaks::BotsSettings& bots_settings, const std::vector<int32_t>& awarded_points,
                         const peaks::CurrenciesSettings* currencies_settings) {
    BotsSettings = bots_settings;
    AwardedPoints = awarded_points;
    CurrenciesSettings = currencies_settings;
}

// Replaces the settings only; awarded points and currency settings keep their earlier values.
void PointsAdapter::Init(const peaks::BotsSettings& bots_settings) {
    BotsSettings = bots_settings;
}

int32_t PointsAdapter::GetPlayerPoints() const {
    if (!CurrenciesSettings) return 0;
    return Game::Currencies().GetCount(CurrenciesSettings->Type);
}

bool PointsAdapterEmpty::AdaptPoints(int32_t& points, const std::vector<int32_t>& parameters) {
    (void)points, (void)parameters;
    return true;
}

int32_t PointsAdapterEmpty::AdaptPoints(int32_t points, const std::vector<int32_t>& parameters) const {
    (void)parameters;
    return points;
}

// The base Init runs first because the next two lines read the AwardedPoints it stores. The last
// entry is taken as the largest award, which holds for a list that does not decrease.
void PointsAdapterResetAfterLose::Init(const peaks::BotsSettings& bots_settings,
                                       const std::vector<int32_t>& awarded_points,
                                       const peaks::CurrenciesSettings* currencies_settings) {
    PointsAdapter::Init(bots_settings, awarded_points, currencies_settings);
    MaxAwardedPoints = AwardedPoints.empty() ? 0 : AwardedPoints.back();
    SetForbiddenPoints(bots_settings.MaxPoints);
}

int32_t PointsAdapterResetAfterLose::AdaptPoints(int32_t points) {
    while (ForbiddenPoints.count(points)) ++points;
    return points;
}

// Works on a copy of ForbiddenPoints, so the totals added for this one change, among them 1 to
// `from`, do not stay in the shared set.
bool PointsAdapterResetAfterLose::AdaptPoints(int32_t& points, const std::vector<int32_t>& parameters) {
    const int32_t from = parameters.empty() ? 0 : parameters.front();
    std::set<int32_t> forbidden = ForbiddenPoints;
    forbidden.merge(GetForbiddenPoints(from, from + MaxForbiddenPoint + 1, false));
    int32_t candidate = points;
    while (forbidden.count(candidate)) ++candidate;
    // The correction must be smaller than the change itself. With awards {5, 10} and from = 10, a
    // score of 13 moves to 15 (2 < 3), while 12 is refused (3 is not below 2). No change or a drop
    // is refused too.
    if (candidate - points < points - from) {
        points = candidate;
        return true;
    }
    return false;
}

int32_t PointsAdapterResetAfterLose::AdaptPoints(int32_t points, const std::vector<int32_t>& parameters) const {
    if (AwardedPoints.empty()) return points;
    const int32_t streak = parameters.empty() ? 0 : std::max(parameters.front(), 0);
    // Streaks past the end of the list repeat the last entry: with {5, 10}, 20 points at streak 3
    // become 30.
    const size_t index = std::min(static_cast<size_t>(streak), AwardedPoints.size() - 1);
    return points + AwardedPoints[index];
}

std::set<int32_t> PointsAdapterResetAfterLose::GetForbiddenPoints(int32_t min_points, int32_t max_points,
                                                                  bool fill_from_zero) const {
    std::set<int32_t> forbidden;
    int32_t lower = fill_from_zero ? 0 : min_points;
    for (int32_t value = 1; value <= lower; ++value) forbidden.insert(value);
    if (AwardedPoints.empty()) return forbidden;
    const int32_t base = std::max(AwardedPoints.front(), min_points);
    // At least PoolSize, so the division below cannot be by zero, and at least one largest award,
    // so `lower` does not fall below zero.
    const int32_t step = std::max(PoolSize, MaxAwardedPoints);
    int32_t window_end = step;
    // Only whole windows are checked: with a step of 25, a max_points of 60 covers totals up to
    // 50.
    const int32_t windows = max_points / step;
    if (windows <= 0) return forbidden;
    // Totals only grow along a path, so what a window may reach is what the last one may, cut.
    const std::vector<char> reachable = ReachableTotals(base, windows * step, AwardedPoints);
    for (int32_t done = 0; done < windows; ++done) {
        const size_t before = forbidden.size();
        for (int32_t value = std::max(lower + 1, 1); value <= window_end; ++value) {
            if (!reachable[static_cast<size_t>(value)]) forbidden.insert(value);
        }
        lower = window_end - MaxAwardedPoints;
        window_end += step;
        if (forbidden.size() == before) break;
    }
    return forbidden;
}

// Example with awards {5, 10} and max_points 50: the bound is 54, two windows of 25 are checked,
// and all totals up to 50 that are not multiples of 5 are forbidden. MaxForbiddenPoint is then 49,
// and AdaptPoints(47) gives 50.
void PointsAdapterResetAfterLose::SetForbiddenPoints(int32_t max_points) {
    const int32_t first = AwardedPoints.empty() ? 0 : AwardedPoints.front();
    ForbiddenPoints = GetForbiddenPoints(first, max_points + first - 1, true);
    MaxForbiddenPoint = ForbiddenPoints.empty() ? 0 : *ForbiddenPoints.rbegin();
}

std::shared_ptr<PointsAdapter> PointsAdaptersFactory::Create(PointsAdapterType type) {
    switch (type) {
        case PointsAdapterType::Empty: return std::make_shared<PointsAdapterEmpty>();
        case PointsAdapterType::ResetAfterLose: return std::make_shared<PointsAdapterResetAfterLose>();
    }
    // Reached by a value outside the enum, such as one cast from a number; the name is then null
    // and the message shows the number.
    const char* name = boost::describe::enum_to_string(type, nullptr);
    throw std::invalid_argument(std::string("Cant create PointsAdapter. Unknown Type ") +
                                (name ? name : std::to_string(static_cast<int32_t>(type))));
}

} // namespace peaks
