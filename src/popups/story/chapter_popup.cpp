#include "popups/story/chapter_popup.h"

namespace peaks {

namespace {

int opened = 0;
int closed = 0;

// UNBUILT: one card, shown and hidden at once.
ChapterPopup& Card() {
    static ChapterPopup popup;
    return popup;
}

engine::Ref<ChapterPopup>& Last() {
    static engine::Ref<ChapterPopup> last;
    return last;
}

ChapterPopup* Opened(int chapter_id, const std::string& chapter_id_str, const std::string& text,
                     ChapterPopup::Action on_show_complete) {
    ChapterPopup& popup = Card();
    ++opened;
    popup.ChapterId = chapter_id;
    popup.ChapterIdStr = chapter_id_str;
    popup.Text = text;
    Last() = &popup;
    if (on_show_complete) on_show_complete();
    return &popup;
}

} // namespace

ChapterPopup* ChapterPopup::Open(const std::string& chapter_id_str, int chapter_id, Action on_show_complete) {
    return Opened(chapter_id, chapter_id_str, {}, std::move(on_show_complete));
}

ChapterPopup* ChapterPopup::Open(int chapter_id, const std::string& text, Action on_show_complete) {
    return Opened(chapter_id, {}, text, std::move(on_show_complete));
}

ChapterPopup* ChapterPopup::OpenSomeTimeLater(Action on_show_complete) {
    return Opened(0, {}, {}, std::move(on_show_complete));
}

void ChapterPopup::CloseLastOpened(Action on_close_complete) {
    ChapterPopup* last = Last().Peek();
    if (!last) {
        if (on_close_complete) on_close_complete();
        return;
    }
    last->Close(std::move(on_close_complete));
}

ChapterPopup* ChapterPopup::LastOpenedPopup() {
    return Last().Peek();
}

void ChapterPopup::Close(Action on_complete) {
    ++closed;
    // A closed card is no longer the last opened one, so a later close calls back at once.
    if (Last().Peek() == this) Last() = nullptr;
    if (on_complete) on_complete();
}

int ChapterPopup::OpenCount() {
    return opened;
}

int ChapterPopup::CloseCount() {
    return closed;
}

} // namespace peaks
