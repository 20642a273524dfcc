#pragma once

#include <string>
#include <string_view>

namespace peaks {

// Finds a culture that writes prices in a given currency, for the shop's price texts.
struct CultureInfoUtils {
    // The culture name ("ru-RU", "en-US"); roubles always give "ru-RU", and a currency that no
    // region uses gives the invariant culture, written as the empty name.
    static std::string GetAnyCultureInfoByCurrencyCode(std::string_view currency_code);
};

} // namespace peaks
