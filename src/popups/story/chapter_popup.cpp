#include "popups/story/chapter_popup.h"

<<<<<<< HEAD
#include <memory>

namespace peaks {

namespace {

// UNBUILT: one popup object stands for every opening.
engine::Ref<ChapterPopup>& Last() {
    static engine::Ref<ChapterPopup> last;
    return last;
}

ChapterPopup* Instance() {
    static std::unique_ptr<ChapterPopup> popup(new ChapterPopup());
    return popup.get();
}

ChapterPopup* Opened(ChapterPopup::Action on_show_complete) {
    ++ChapterPopup::OpenCount();
    ChapterPopup* popup = Instance();
    Last() = popup;
    if (on_show_complete) on_show_complete();
    return popup;
}

} // namespace

ChapterPopup* ChapterPopup::Open(const std::string&, int32_t, Action on_show_complete) {
    return Opened(std::move(on_show_complete));
}

ChapterPopup* ChapterPopup::Open(int32_t, const std::string&, Action on_show_complete) {
    return Opened(std::move(on_show_complete));
}

ChapterPopup* ChapterPopup::OpenSomeTimeLater(Action on_show_complete) {
    return Opened(std::move(on_show_complete));
}

void ChapterPopup::CloseLastOpened(Action on_close_complete) {
    ChapterPopup* last = Last().Peek();
    if (!last) {
        if (on_close_complete) on_close_complete();
        return;
    }
    last->Close(std::move(on_close_complete));
}

void ChapterPopup::Close(Action on_complete) {
    ++CloseCount();
    if (Last().Peek() == this) Last() = nullptr;
    if (on_complete) on_complete();
}

int& ChapterPopup::OpenCount() {
    static int count = 0;
    return count;
}

int& ChapterPopup::CloseCount() {
    static int count = 0;
    return count;
}

ChapterPopup* ChapterPopup::LastOpenedPopup() {
    return Last().Peek();
=======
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
>>>>>>> main
}

} // namespace peaks
