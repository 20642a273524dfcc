/*
 * Builds what the sale records can't read straight from JSON: a pack's buying settings, an
 * option's condition, and the table that picks a record class from each sale's "Type".
 */
#include "economy/sale_settings.h"

#include "core/access/access.h"
#include "economy/sale_buying.h"
#include "engine/base/json_reader.h"

namespace peaks {

SalePackSettings::SalePackSettings() = default;
SalePackSettings::~SalePackSettings() = default;
SalePackSettings::SalePackSettings(SalePackSettings&&) noexcept = default;
SalePackSettings& SalePackSettings::operator=(SalePackSettings&&) noexcept = default;

const BuyingSettings& SalePackSettings::GetBuyingSettings() const {
    // Kept from the first call on, so a later change to Buying doesn't show here.
    if (!buying_settings_) buying_settings_ = InitBuyingSettings();
    return *buying_settings_;
}

std::unique_ptr<BuyingSettings> SalePackSettings::InitBuyingSettings() const {
    return sale_buying::Make(Buying);
}

bool SaleOptionSettings::IsEnabled() const {
    // Before :: the name Access means the class; after it, the optional member, passed as null
    // when absent.
    auto condition = Access::TryCreate(Access ? &*Access : nullptr);
    return !condition || condition->IsEnabled();
}

} // namespace peaks

namespace engine::json {

const KindTable<peaks::SaleSettings>& JsonKinds<peaks::SaleSettings>::Table() {
    using namespace peaks;
    static const KindTable<SaleSettings> table = [] {
        KindTable<SaleSettings> t("Type");
        // Each name here is also a SaleType value.
        t.Add<SaleSettings>("NovicePack")
            .Add<SaleSafeSettings>("Safe")
            .Add<SaleSettings>("OneDaySale")
            .Add<SaleSettings>("Triple")
            .Add<SaleTwoCooldownsSettings>("SpecialOffer")
            .Add<SaleTwoCooldownsSettings>("Lifebuoy");
        return t;
    }();
    return table;
}

} // namespace engine::json
