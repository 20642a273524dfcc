#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the chapter title card. Until it can be shown it has appeared the moment it opens and
// is gone the moment it is closed, so whoever waits behind it goes on at once.
class ChapterPopup : public engine::Object {
public:
    using Action = engine::Callback<void()>;

    // Opens the card for a chapter (0 for the plain placeholder); `on_show_complete` runs once it
    // has appeared.
    static ChapterPopup* Open(const std::string& chapter_id_str, int chapter_id, Action on_show_complete);
    // The card with a text of its own instead of the chapter's title.
    static ChapterPopup* Open(int chapter_id, const std::string& text, Action on_show_complete);
    // The card without a chapter: the loading placeholder.
    static ChapterPopup* OpenSomeTimeLater(Action on_show_complete);
    // Closes the card opened last; runs `on_close_complete` at once when there is none.
    static void CloseLastOpened(Action on_close_complete);
    static ChapterPopup* LastOpenedPopup();
    // Closes the card; `on_complete` runs once it has gone.
    void Close(Action on_complete);

    static int OpenCount();
    static int CloseCount();

    int ChapterId = 0;
    std::string ChapterIdStr;
    std::string Text;
};

} // namespace peaks
