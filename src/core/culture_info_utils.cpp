/*
 * Walks ICU's list of locales and returns the first one that has a region and uses the wanted
 * currency. Where several regions share a currency, ICU's order decides.
 */
#include "core/culture_info_utils.h"

#include <unicode/ucurr.h>
#include <unicode/uloc.h>

#include <algorithm>

namespace peaks {

namespace {
constexpr const char* kRouble = "RUB";
constexpr const char* kRussia = "ru-RU";
// Three letters of a currency code and the closing zero.
constexpr int kCodeSize = 4;
} // namespace

std::string CultureInfoUtils::GetAnyCultureInfoByCurrencyCode(std::string_view currency_code) {
    // Several regions pay in roubles; prices must read the Russian way.
    if (currency_code == kRouble) return kRussia;
    const int32_t count = uloc_countAvailable();
    for (int32_t i = 0; i < count; ++i) {
        const char* locale = uloc_getAvailable(i);
        char region[ULOC_COUNTRY_CAPACITY] = {};
        UErrorCode status = U_ZERO_ERROR;
        uloc_getCountry(locale, region, sizeof(region), &status);
        if (U_FAILURE(status) || region[0] == '\0') continue; // only cultures of a region
        UChar code[kCodeSize] = {};
        status = U_ZERO_ERROR;
        int32_t size = ucurr_forLocale(locale, code, kCodeSize, &status);
        if (U_FAILURE(status) || size != 3) continue;
        std::string text(code, code + 3);
        // An exact comparison: a code in small letters matches nothing.
        if (text != currency_code) continue;
        std::string name = locale;
        // ICU writes "en_US" where a culture name is "en-US".
        std::replace(name.begin(), name.end(), '_', '-');
        return name;
    }
    return {};
}

} // namespace peaks
