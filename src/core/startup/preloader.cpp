/*
 * Holds a loader's callback and detaches it before Clear and the completed mark, so the callback
 * may start the loader again.
 */
#include "core/startup/preloader.h"

namespace peaks {

void Preloader::Start(Done callback) {
    completed_ = false;
    on_complete_ = std::move(callback);
}

void Preloader::Clear() {
    on_complete_ = nullptr;
}

void Preloader::Complete() {
    auto callback = std::move(on_complete_);
    on_complete_ = nullptr;
    Clear();
    completed_ = true;
    if (callback) callback();
}

} // namespace peaks
