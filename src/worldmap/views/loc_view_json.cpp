/*
 * Turns the text of the views file and of the animations file into records. Views are read in one
 * call through the struct descriptions below. Animations are parsed into a tree first and walked
 * by hand, one reader collecting the failures on the way, so that the result is decided and logged
 * once at the end.
 */
#include "worldmap/views/loc_view_json.h"

#include "engine/base/json_reader.h"
#include "engine/base/log.h"

namespace peaks {

// Boost.Describe knows only the members named in these lists: a field added to a struct but not
// here stays unseen by code that walks the description.
BOOST_DESCRIBE_STRUCT(LocVec2Json, (), (x, y))
BOOST_DESCRIBE_STRUCT(LocViewJson, (),
                      (Id, Type, X, Y, Z, Parent, Flip, Width, Height, OffsetX, OffsetY, ClickX, ClickY, ClickWidth,
                       ClickHeight, DelayMin, DelayMax, Pers, PrefabId, BaseOffsetX, BaseOffsetY, AnimClipName, Text,
                       Resource, Left, LeftOffset))
BOOST_DESCRIBE_STRUCT(LocViewJsonList, (), (List))

bool ReadLocViewJsonList(const std::string& resource_id, const std::string& text, LocViewJsonList& out) {
    engine::json::Reader reader(resource_id);
    if (engine::json::ReadText(text, out, reader)) return true;
    engine::log::Error("Cant read views {}", reader.ErrorText());
    return false;
}

bool ReadLocViewAnimJsonList(const std::string& resource_id, const std::string& text, LocViewAnimJsonList& out) {
    engine::json::Reader reader(resource_id);
    std::string error;
    auto parsed = engine::json::Parse(text, &error);
    if (!parsed) {
        engine::log::Error("Cant read anims {}: not JSON: {}", resource_id, error);
        return false;
    }
    // The clip trees are recursive records, read by their own reader.
    const auto* root = parsed->if_object();
    // A root that is not an object, a missing "Anims" and a null one all pass as an empty list;
    // only a value of another type is a failure.
    const auto* anims = root ? root->if_contains("Anims") : nullptr;
    if (anims && anims->is_array()) {
        for (const auto& item : anims->get_array()) {
            LocViewAnimJson record;
            if (const auto* obj = item.if_object()) {
                if (const auto* v = obj->if_contains("BundleId")) reader.ReadInto(*v, record.BundleId);
                if (const auto* v = obj->if_contains("Ids")) reader.ReadInto(*v, record.Ids);
                if (const auto* v = obj->if_contains("AnimsLogic")) ReadAnimsLogicJson(*v, reader, record.AnimsLogic);
            } else {
                reader.Fail("expected an object in Anims");
            }
            // Appended even when the item failed to read, so after a false result the list may
            // hold default or half-filled records.
            out.Anims.push_back(std::move(record));
        }
    } else if (anims && !anims->is_null()) {
        reader.Fail("Anims: expected a list");
    }
    if (reader.Ok()) return true;
    engine::log::Error("Cant read anims {}", reader.ErrorText());
    return false;
}

} // namespace peaks
