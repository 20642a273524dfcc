/*
 * Makes a view from the kind name of a record in two steps: Create parses the name and stamps the
 * kind on the result, and CreateNew picks the class. A name that is no kind ends in an exception,
 * while a known kind without a class here logs an error and still yields an object, so neither
 * method returns null.
 */
#include "worldmap/views/loc_views_factory.h"

#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "worldmap/characters/loc_character_3d_view.h"
#include "worldmap/views/loc_view_anim_infin.h"
#include "worldmap/views/loc_view_anim_modify.h"
#include "worldmap/views/loc_view_anim_sometimes.h"
#include "worldmap/views/loc_view_anim_static.h"
#include "worldmap/views/loc_view_empty.h"
#include "worldmap/views/loc_view_locked_area.h"
#include "worldmap/views/loc_view_prefab.h"
#include "worldmap/views/loc_view_speech.h"
#include "worldmap/views/loc_view_texture.h"
#include "worldmap/views/map_level_marker_view.h"

namespace peaks {

std::unique_ptr<LocView> LocViewsFactory::Create(std::string_view type_name) {
    auto type = ParseLocViewType(type_name);
    if (!type) {
        throw std::invalid_argument("Requested value '" + std::string(type_name) + "' was not found in LocViewType");
    }
    auto view = CreateNew(*type);
    // The parsed kind is stamped even when the class is the fallback: "background" gives a
    // LocViewEmpty whose type is set to Background. A view taken straight from CreateNew has not
    // had this call.
    view->SetType(*type);
    return view;
}

std::unique_ptr<LocView> LocViewsFactory::CreateNew(LocViewType type) {
    // Animated kinds ending in Spine get the Spine classes; the others get the Swf ones, apart
    // from AnimStatic, which has a single class.
    switch (type) {
        case LocViewType::Empty: return std::make_unique<LocViewEmpty>();
        case LocViewType::Texture: return std::make_unique<LocViewTexture>();
        case LocViewType::Chest: return std::make_unique<LocViewChestTexture>();
        case LocViewType::Prefab: return std::make_unique<LocViewPrefab>();
        case LocViewType::AnimInfin: return std::make_unique<LocViewAnimInfinSwf>();
        case LocViewType::AnimModify: return std::make_unique<LocViewAnimModifySwf>();
        case LocViewType::AnimStatic: return std::make_unique<LocViewAnimStatic>();
        case LocViewType::AnimSometimes: return std::make_unique<LocViewAnimSometimesSwf>();
        case LocViewType::AnimHours: return std::make_unique<LocViewAnimHoursSwf>();
        case LocViewType::AnimMinutes: return std::make_unique<LocViewAnimMinutesSwf>();
        case LocViewType::AnimInfinSpine: return std::make_unique<LocViewAnimInfinSpine>();
        case LocViewType::AnimSometimesSpine: return std::make_unique<LocViewAnimSometimesSpine>();
        case LocViewType::AnimModifySpine: return std::make_unique<LocViewAnimModifySpine>();
        case LocViewType::LevelMarker: return std::make_unique<MapLevelMarkerView>();
        case LocViewType::LockedArea: return std::make_unique<LocViewLockedArea>();
        case LocViewType::Speech: return std::make_unique<LocViewSpeech>();
        case LocViewType::EmojiSpeech: return std::make_unique<LocViewEmojiSpeech>();
        case LocViewType::QuestIcon: return std::make_unique<LocViewQuestIcon>();
        case LocViewType::Character3DView: return std::make_unique<LocCharacter3DView>();
        // A kind added to the enum without a case above also lands here, so it shows up as a
        // logged error and an empty view when the map is read.
        default: break;
    }
    engine::log::Error("LocViewFactory: Unknown LocViewType = {}", LocViewTypeName(type));
    // Create calls SetType on the result without a null check, so an empty view is returned in
    // place of null.
    return std::make_unique<LocViewEmpty>();
}

} // namespace peaks
