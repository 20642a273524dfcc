#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace peaks {

// What the catalogue needs of any content dictionary: whether an id is held, and dropping it.
class IResDict {
public:
    virtual ~IResDict() = default;
    virtual bool Has(const std::string& id) const = 0;
    virtual bool Remove(const std::string& id) = 0;
};

namespace res_dict_detail {
// Logs why an id was not found: never loaded, or unknown to the catalogue.
void LogMissing(const std::string& id);
void LogDuplicate(const std::string& type_name, const std::string& id, bool lower_case);
} // namespace res_dict_detail

// Loaded content of one kind by id. The first item under an id stays: a second one is logged and
// dropped, so two bundles that both carry a name cannot swap content under a running screen.
template <class T>
class ResDict : public IResDict {
public:
    explicit ResDict(std::string type_name) : type_name_(std::move(type_name)) {}

    bool Has(const std::string& id) const override { return items_.count(id) != 0; }
    bool Has(const std::vector<std::string>& ids) const {
        for (const auto& id : ids) {
            if (!Has(id)) return false;
        }
        return true;
    }
    // The item, or null with a log line.
    const T* Find(const std::string& id) const {
        auto found = items_.find(id);
        if (found != items_.end()) return &found->second;
        res_dict_detail::LogMissing(id);
        return nullptr;
    }
    void Add(const std::string& id, T item) {
        if (Has(id)) return res_dict_detail::LogDuplicate(type_name_, id, false);
        items_.emplace(id, std::move(item));
    }
    bool Remove(const std::string& id) override { return items_.erase(id) != 0; }
    const std::unordered_map<std::string, T>& Items() const { return items_; }
    const std::string& TypeName() const { return type_name_; }

protected:
    std::unordered_map<std::string, T> items_;
    std::string type_name_;
};

} // namespace peaks
