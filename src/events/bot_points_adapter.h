#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "events/bots_settings.h"

namespace peaks {

class CurrenciesSettings;

enum class PointsAdapterType : int32_t { Empty = 0, ResetAfterLose = 1 };
BOOST_DESCRIBE_ENUM(PointsAdapterType, Empty, ResetAfterLose)

// Shared by all bots of a tournament: it keeps their scores to what a player could have reached.
class PointsAdapter {
public:
    virtual ~PointsAdapter() = default;

    // `awarded_points`: the points of one won level by win-streak length.
    virtual void Init(const peaks::BotsSettings& bots_settings, const std::vector<int32_t>& awarded_points,
                      const peaks::CurrenciesSettings* currencies_settings);
    virtual void Init(const peaks::BotsSettings& bots_settings);
    // The nearest allowed total at or above `points`.
    virtual int32_t AdaptPoints(int32_t points) = 0;
    // A change of shown score from parameters[0] to `points`; false leaves `points` as it was.
    virtual bool AdaptPoints(int32_t& points, const std::vector<int32_t>& parameters) = 0;
    // `points` after one more won level at the win streak parameters[0].
    virtual int32_t AdaptPoints(int32_t points, const std::vector<int32_t>& parameters) const = 0;

    const peaks::CurrenciesSettings* GetCurrencySettings() const { return CurrenciesSettings; }
    int32_t GetPlayerPoints() const;

    peaks::BotsSettings BotsSettings;
    std::vector<int32_t> AwardedPoints;
    const peaks::CurrenciesSettings* CurrenciesSettings = nullptr;
};

class PointsAdapterEmpty : public PointsAdapter {
public:
    int32_t AdaptPoints(int32_t points) override { return points; }
    bool AdaptPoints(int32_t& points, const std::vector<int32_t>& parameters) override;
    int32_t AdaptPoints(int32_t points, const std::vector<int32_t>& parameters) const override;
};

// A player's total grows by won levels: the first win after a loss adds AwardedPoints[0], each
// further win in a row the next entry. Totals no such path reaches are forbidden.
class PointsAdapterResetAfterLose : public PointsAdapter {
public:
    static constexpr int32_t PoolSize = 25;

    using PointsAdapter::Init;
    void Init(const peaks::BotsSettings& bots_settings, const std::vector<int32_t>& awarded_points,
              const peaks::CurrenciesSettings* currencies_settings) override;
    int32_t AdaptPoints(int32_t points) override;
    bool AdaptPoints(int32_t& points, const std::vector<int32_t>& parameters) override;
    int32_t AdaptPoints(int32_t points, const std::vector<int32_t>& parameters) const override;

    std::set<int32_t> GetForbiddenPoints(int32_t min_points, int32_t max_points, bool fill_from_zero) const;
    void SetForbiddenPoints(int32_t max_points);

    std::set<int32_t> ForbiddenPoints;
    int32_t MaxForbiddenPoint = 0;
    int32_t MaxAwardedPoints = 0;
};

class PointsAdaptersFactory {
public:
    static std::shared_ptr<PointsAdapter> Create(PointsAdapterType type);
};

} // namespace peaks
