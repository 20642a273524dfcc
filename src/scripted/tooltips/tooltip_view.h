#pragma once

namespace peaks {
class TooltipView {
public:
    virtual ~TooltipView() = default;
};
} // namespace peaks
