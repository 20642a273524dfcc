#pragma once

<<<<<<< HEAD
#include <cstdint>
=======
>>>>>>> main
#include <string>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

<<<<<<< HEAD
// UNBUILT: the chapter popup, which shows a chapter's title and serves scenes as a loading
// screen. Until it is in, nothing is shown: opening calls back as if it had appeared, and
// closing as if it had hidden.
=======
// UNBUILT: the chapter title card. Until it can be shown it has appeared the moment it opens and
// is gone the moment it is closed, so whoever waits behind it goes on at once.
>>>>>>> main
class ChapterPopup : public engine::Object {
public:
    using Action = engine::Callback<void()>;

<<<<<<< HEAD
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
=======
    // Opens the card for a chapter (0 for the plain placeholder); `on_show_complete` runs once it
    // has appeared.
    static ChapterPopup* Open(const std::string& chapter_id_str, int chapter_id, Action on_show_complete);
    // Closes the card; `on_complete` runs once it has gone.
    void Close(Action on_complete);

    static int OpenCount();

    int ChapterId = 0;
    std::string ChapterIdStr;
>>>>>>> main
};

} // namespace peaks
