/*
 * Resolves thresholds that may be random and tells the JSON reader which class to build for a
 * record. Each table maps the text under "Kind" to a settings class, one table for factors and one
 * for history modifiers. The keys are literal strings, so a renamed class still reads existing
 * data while its key stays.
 */
#include "economy/game_factor_settings.h"

#include "economy/game_factor_inputs.h"
#include "engine/base/json_reader.h"

namespace peaks {

// In MinMax mode two calls may give two numbers, so a caller that needs a stable threshold has to
// keep the result: with 2 and 4, a call yields 2, 3 or 4.
int32_t IntValue::GetValue() const {
    switch (Mode) {
        case IntValueMode::Const: return ConstValue;
        case IntValueMode::MinMax: return GameFactorInputs::Current().RandomRange(MinValue, MaxValue);
    }
    // Reached only when Mode holds neither named value.
    return 0;
}

} // namespace peaks

namespace engine::json {

const KindTable<peaks::GameFactorSettings>& JsonKinds<peaks::GameFactorSettings>::Table() {
    using namespace peaks;
    // Built once, on the first call; the reference returned below stays valid because a function
    // static outlives the call.
    static const KindTable<GameFactorSettings> table = [] {
        KindTable<GameFactorSettings> t("Kind");
        t.Add<WinStreakFactorSettings>("WinStreakFactorSettings")
            .Add<LoseStreakFactorSettings>("LoseStreakFactorSettings")
            .Add<RecentPurchaseFactorSettings>("RecentPurchaseFactorSettings")
            .Add<MiniEventProgressionFactorSettings>("MiniEventProgressionFactorSettings")
            .Add<TimeSinceLastPurchaseFactorSettings>("TimeSinceLastPurchaseFactorSettings")
            .Add<TimeSinceLastSessionFactorSettings>("TimeSinceLastSessionFactorSettings")
            .Add<BoostersUsedFactorSettings>("BoostersUsedFactorSettings")
            .Add<EngagedPlayerFactorSettings>("EngagedPlayerFactorSettings")
            .Add<ResourcesAmountFactorSettings>("ResourcesAmountFactorSettings")
            .Add<HistoryFactorSettings>("HistoryFactorSettings")
            .Add<TournamentProgressFactorSettings>("TournamentProgressFactorSettings")
            .Add<LotteryProgressFactorSettings>("LotteryProgressFactorSettings");
        return t;
    }();
    return table;
}

const KindTable<peaks::HistoryFactorModifierSettings>& JsonKinds<peaks::HistoryFactorModifierSettings>::Table() {
    using namespace peaks;
    static const KindTable<HistoryFactorModifierSettings> table = [] {
        KindTable<HistoryFactorModifierSettings> t("Kind");
        t.Add<PlayerEngagedModifierSettings>("PlayerEngagedModifierSettings")
            .Add<ResourcesAmountModifierSettings>("ResourcesAmountModifierSettings")
            .Add<TimeSinceLastPaymentModifierSettings>("TimeSinceLastPaymentModifierSettings");
        return t;
    }();
    return table;
}

} // namespace engine::json
