/*
 * Loads text tables into one map by id and looks texts up in it. Read checks the table's form as
 * it goes and adds entries one at a time, so an exception halfway leaves the earlier ones in
 * place.
 */
#include "core/texts_manager.h"

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace peaks {

namespace {
// Get returns a reference, so a missing id needs an empty string that outlives the call.
const std::string kNoText;
} // namespace

void TextsManager::Read(std::string_view json_text) {
    std::string error;
    std::optional<engine::json::value> table = engine::json::Parse(json_text, &error);
    if (!table) throw std::runtime_error("text table is not JSON: " + error);
    const auto* root = table->if_object();
    const auto* list = root ? root->if_contains("List") : nullptr;
    if (!list || !list->is_array()) throw std::runtime_error("text table has no List");
    for (const auto& item : list->as_array()) {
        const auto* entry = item.if_object();
        const auto* id_value = entry ? entry->if_contains("Id") : nullptr;
        if (!id_value || !id_value->is_string()) throw std::runtime_error("text table entry has no Id");
        std::string id(id_value->as_string());
        // Checked before Set, so that a repeated id cannot replace the text already stored.
        if (texts_.Contains(id)) throw DuplicateTextId("An item with the same key has already been added. Key: " + id);
        const auto* text = entry->if_contains("Text");
        if (text && text->is_string()) {
            texts_.Set(id, std::string(text->as_string()));
        } else {
            engine::log::Error("Cant find text {}", id);
            texts_.Set(id, std::string());
        }
    }
}

const std::string& TextsManager::Get(const std::string& id) const {
    const std::string* text = texts_.Find(id);
    return text ? *text : kNoText;
}

std::vector<std::string> TextsManager::FindWithPrefixes(const std::string& prefix) const {
    std::vector<std::string> found;
    // Numbers start at 1 and must have no gap: with Tip1, Tip2 and Tip4 stored, the prefix "Tip"
    // gives two texts.
    for (int number = 1;; ++number) {
        const std::string* text = texts_.Find(prefix + std::to_string(number));
        if (!text) break;
        found.push_back(*text);
    }
    return found;
}

} // namespace peaks
