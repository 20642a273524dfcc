#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace peaks {

// Raised when a text table repeats an id that another table (or itself) already gave.
class DuplicateTextId : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every text the player reads, by id, filled from the "_texts" tables as they load. A table is
// a JSON object {"List": [{"Id": ..., "Text": ...}, ...]}. Ids are unique over all tables and
// nothing is ever taken out.
class TextsManager {
public:
    // Adds the entries in order. An entry without text gets the empty text and an error line; a
    // repeated id raises DuplicateTextId and ends the table there (the entries before it stay).
    // Text that is not such a table raises std::runtime_error.
    void Read(std::string_view json_text);
    // The empty text when no text has the id.
    const std::string& Get(const std::string& id) const;
    bool Has(const std::string& id) const { return texts_.Contains(id); }
    // The texts of prefix1, prefix2, ... up to the first number that has none.
    std::vector<std::string> FindWithPrefixes(const std::string& prefix) const;
    size_t Count() const { return texts_.Size(); }

private:
    engine::OrderedMap<std::string, std::string> texts_;
};

} // namespace peaks
