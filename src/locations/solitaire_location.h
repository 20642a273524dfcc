#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ordered_map.h"
#include "locations/location.h"

namespace peaks {

class LevelsManager;
enum class PrematchBoosterType : int32_t;
enum class PrestartBoosterId : int32_t;

// What the card table is told about the level it is to deal: filled by whoever starts a level
// (the level start popup, the lose popup's replay, the start-up loader) before the switch to the
// table, and read by the managers that act on the level being built.
class SolitaireLocationData {
public:
    int32_t LevelNumber = 0;
    // The card game's flags of the prestart boosters chosen for the level.
    PrematchBoosterType PrestartBoosters{};
    int32_t PrestartBoostersBitMask = 0;
    // The chosen prestart boosters, in the order they were given.
    std::vector<PrestartBoosterId> PrestartBoosterIds;
    // The chosen boosters whose window of unlimited use runs, with its seconds left.
    engine::OrderedMap<PrestartBoosterId, int64_t> PrestartBoostersInfin;
};

// UNBUILT: the card table on which one level is played. Until it is a location of its own (the
// running game still shows the demo's table), only its data is here, for the managers that read
// the level being dealt.
class SolitaireLocation : public Location {
public:
    static constexpr const char* TemplateName = "SolitaireGame";
    static constexpr const char* MusicName = "au18_music_solitaire";

    SolitaireLocation();

    SolitaireLocationData Data;
    // The levels manager whose level is played: the main road's or a levels-road event's own;
    // null until a level is chosen.
    peaks::LevelsManager* LevelsManager = nullptr;
    // How often the table was put on the scene during this run of the application.
    int32_t NumVisitsThisSession = 0;

    // Cards in the draw pile and on the board of the field being played; 0 without a field.
    int32_t GetCardsNumInLibrary() const { return 0; }
    int32_t GetCardsNumOnBoard() const { return 0; }
};

} // namespace peaks
