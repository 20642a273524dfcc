#include "popups/story/chapter_popup.h"

namespace peaks {

namespace {
int opened = 0;
} // namespace

// UNBUILT: one card, shown and hidden at once.
ChapterPopup* ChapterPopup::Open(const std::string& chapter_id_str, int chapter_id, Action on_show_complete) {
    static ChapterPopup popup;
    ++opened;
    popup.ChapterId = chapter_id;
    popup.ChapterIdStr = chapter_id_str;
    if (on_show_complete) on_show_complete();
    return &popup;
}

void ChapterPopup::Close(Action on_complete) {
    if (on_complete) on_complete();
}

int ChapterPopup::OpenCount() {
    return opened;
}

} // namespace peaks
