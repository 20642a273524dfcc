#pragma once

#include "cardgame/logic/controller.h"

namespace peaks {

// Pairs every key with the lock of its group once the level is built.
class FieldKeysAndLocks : public Controller {
public:
    explicit FieldKeysAndLocks(peaks::Field* field) : Controller(field) {}

    void Prepare();
    void Clear() override {}
};

} // namespace peaks
