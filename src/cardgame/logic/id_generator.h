#pragma once

#include <cstdint>

namespace peaks {

// Hands out 0, 1, 2, ... (or from another start) in order.
class IdGenerator {
public:
    explicit IdGenerator(int32_t start = 0) : start_(start), CurrentId(start) {}

    int32_t GetId() { return CurrentId++; }
    void Clear() { CurrentId = start_; }

private:
    int32_t start_;

public:
    int32_t CurrentId;
};

} // namespace peaks
