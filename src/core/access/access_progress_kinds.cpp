/*
 * Turns the text parameters of settings into numbers or enumeration members at Init and puts the
 * matching question to the sources at evaluation. Kinds with a range supply GetCurrentValue and
 * leave the comparison to AccessMinMax, whose Init they call before reading their own parameter;
 * the others answer IsEnabled directly. No answer from the game is kept, so the result can change
 * from one call to the next.
 */
#include "core/access/access_progress_kinds.h"

#include "core/access/access_json.h"
#include "core/access/access_sources.h"
#include "core/enum_utils.h"

namespace peaks {

namespace {
// Looks the sources up on each call, so a replacement made through AccessSources::Set counts from
// the next question on.
AccessSources& Src() {
    return AccessSources::Current();
}
} // namespace

int32_t AccessLevelsCompleted::GetCurrentValue() {
    return Src().LevelsNumCompleted();
}

int32_t AccessLevelsToEnd::GetCurrentValue() {
    // With 40 levels in total and 37 completed the value is 3, which a range of 1 to 5 accepts.
    return Src().LevelsNumTotal() - Src().LevelsNumCompleted();
}

void AccessTutorialShowed::Init(const AccessJson& data) {
    // Id is required: an empty text is no decimal number, so ParseAccessInt throws
    // std::invalid_argument out of Init.
    Id = ParseAccessInt(data.Id);
}
bool AccessTutorialShowed::IsEnabled() {
    return Src().TutorialIsShowed(Id);
}

void AccessHasTimestamp::Init(const AccessJson& data) {
    // Inside the class the member TimestampId hides the enumeration of the same name, hence the
    // peaks:: qualifier.
    TimestampId = EnumUtils::ToEnum<peaks::TimestampId>(data.Id);
}
bool AccessHasTimestamp::IsEnabled() {
    return Src().TimestampHas(TimestampId);
}

void AccessBoosterCount::Init(const AccessJson& data) {
    AccessMinMax::Init(data);
    BoosterId = EnumUtils::ToEnum<peaks::BoosterId>(data.Id);
}
int32_t AccessBoosterCount::GetCurrentValue() {
    return Src().BoosterCount(BoosterId);
}

void AccessBoosterNumUsed::Init(const AccessJson& data) {
    AccessMinMax::Init(data);
    BoosterId = EnumUtils::ToEnum<peaks::BoosterId>(data.Id);
}
int32_t AccessBoosterNumUsed::GetCurrentValue() {
    return Src().BoosterNumUsed(BoosterId);
}

int32_t AccessCoinsCount::GetCurrentValue() {
    return Src().Coins();
}

void AccessUpgradeStage::Init(const AccessJson& data) {
    AccessMinMax::Init(data);
    Upgrade = ParseAccessInt(data.Id);
}
int32_t AccessUpgradeStage::GetCurrentValue() {
    return Src().UpgradeStage(Upgrade);
}

void AccessABCampaignGroup::Init(const AccessJson& data) {
    Campaign = ParseAccessInt(data.Id);
    Group = ParseAccessInt(data.Value);
}
bool AccessABCampaignGroup::IsEnabled() {
    auto group = Src().AbGroup(Campaign);
    return group && *group == Group;
}

void AccessCurrency::Init(const AccessJson& data) {
    AccessMinMax::Init(data);
    CurrencyType = EnumHelper::Parse<peaks::CurrencyType>(data.Id);
}
int32_t AccessCurrency::GetCurrentValue() {
    return Src().CurrencyCount(CurrencyType);
}

void AccessCurrencyEnabled::Init(const AccessJson& data) {
    CurrencyType = EnumHelper::Parse<peaks::CurrencyType>(data.Id);
}
bool AccessCurrencyEnabled::IsEnabled() {
    return Src().CurrencyEnabled(CurrencyType);
}

} // namespace peaks
