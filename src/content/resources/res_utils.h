#pragma once

#include <string>
#include <string_view>

#include "content/resources/res_types.h"

namespace peaks {

// Small path rules shared by the catalogue and its files.
class ResUtils {
public:
    static constexpr std::string_view Web = "http";
    static constexpr std::string_view Version = "?version=";

    static ResFileType ChooseResFileType(std::string_view path);
    static std::string RemoveVersion(std::string_view url);
    static std::string GetFileName(std::string_view file_path);
    static bool IsWebUrl(std::string_view url);
    // Whether a manifest path stays below the folder it is joined to: relative, no "..".
    static bool PathStaysInside(std::string_view path);
};

} // namespace peaks
