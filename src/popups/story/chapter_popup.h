#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the chapter popup, which shows a chapter's title and serves scenes as a loading
// screen. Until it is in, nothing is shown: opening calls back as if it had appeared, and
// closing as if it had hidden.
class ChapterPopup : public engine::Object {
public:
    using Action = engine::Callback<void()>;

    static ChapterPopup* Open(const std::string& chapter_id_str, int32_t chapter_id, Action on_show_complete);
    static ChapterPopup* Open(int32_t chapter_id, const std::string& text, Action on_show_complete);
    static ChapterPopup* OpenSomeTimeLater(Action on_show_complete);
    // Calls back at once when no popup was opened, or the last one has closed already.
    static void CloseLastOpened(Action on_close_complete);
    void Close(Action on_complete);

    // How often each was asked, for the tests.
    static int& OpenCount();
    static int& CloseCount();
    static ChapterPopup* LastOpenedPopup();
};

} // namespace peaks
