#pragma once

#include <string>

#include "engine/base/callback.h"

namespace peaks {

// UNBUILT: the content-download popup; until it can be shown, it reports the group as
// downloaded at once.
class DownloadContentPopup {
public:
    static void Open(const std::string& res_group_name, engine::Callback<void()> on_download_complete) {
        (void)res_group_name;
        on_download_complete();
    }
};

} // namespace peaks
