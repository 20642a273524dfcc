#pragma once

#include <memory>
#include <vector>

#include "core/access/access.h"

namespace peaks {

class AccessTrue : public Access {
public:
    bool IsEnabled() override { return true; }
};

class AccessFalse : public Access {
public:
    bool IsEnabled() override { return false; }
};

// True when every child is (also with none). Children are read in order and the first false one
// ends the evaluation. Or and Not share its children and differ only in how they decide.
class AccessAnd : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;

    std::vector<std::unique_ptr<Access>> Children;

protected:
    bool Walk(const std::function<bool(Access*)>& visit) override;
};

// True at the first true child; false when none is (also with none).
class AccessOr : public AccessAnd {
public:
    bool IsEnabled() override;
};

// The negation of And over the children: true as soon as one child is false, false when all are
// true and also when there are none. With one child it is a plain negation.
class AccessNot : public AccessAnd {
public:
    bool IsEnabled() override;
};

} // namespace peaks
