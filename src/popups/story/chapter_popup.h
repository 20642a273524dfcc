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
    // Closes the card; `on_complete` runs once it has gone.
    void Close(Action on_complete);

    static int OpenCount();

    int ChapterId = 0;
    std::string ChapterIdStr;
};

} // namespace peaks
