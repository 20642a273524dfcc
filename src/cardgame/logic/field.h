#pragma once

#include <memory>

#include "engine/base/object.h"

namespace peaks {

class SolitaireGame;
class FieldView;
class ISolitaireBridge;
class Random;

class FieldConstructor;
class FieldLogic;
class FieldTasks;
class FieldCards;
class FieldBoard;
class FieldHand;
class FieldMatches;
class FieldShuffler;
class FieldRandomShuffler;
class FieldHints;
class FieldStreaks;
class FieldLastBlast;
class FieldInput;
class FieldVault;
class FieldDailyMissions;
class FieldUndo;
class FieldJokers;
class FieldAdditionalCards;
class FieldGoldCards;
class FieldBombs;
class FieldKeysAndLocks;
class FieldUnstableCards;
class FieldBubbles;
class FieldCurtains;
class FieldLadybugs;
class FieldPetards;
class FieldMagicBalls;
class FieldLottery;

// The root of one level in play: one field serves exactly one attempt at a level. It holds the
// game shell, the bridge to the rest of the game and the field view (each may be absent: the level
// start popup builds a bare field to count a level's tasks) and one controller per concern, which
// reach each other through it. Cards and their controllers live exactly as long as the field.
class Field : public engine::Object {
public:
    // Any of the three may be null; every controller tests for that before using them.
    Field(SolitaireGame* game, FieldView* view, ISolitaireBridge* bridge);
    ~Field() override;

    SolitaireGame* const Game;
    FieldView* const View;
    ISolitaireBridge* const Bridge;

    // The controllers, in the order in which they are made.
    const std::unique_ptr<FieldConstructor> Constructor;
    const std::unique_ptr<FieldLogic> Logic;
    const std::unique_ptr<FieldTasks> Tasks;
    const std::unique_ptr<FieldCards> Cards;
    const std::unique_ptr<FieldBoard> Board;
    const std::unique_ptr<FieldHand> Hand;
    const std::unique_ptr<FieldMatches> Matches;
    const std::unique_ptr<FieldShuffler> Shuffler;
    const std::unique_ptr<FieldRandomShuffler> RandomShuffler;
    const std::unique_ptr<FieldHints> Hints;
    const std::unique_ptr<FieldStreaks> Streaks;
    const std::unique_ptr<FieldLastBlast> LastBlast;
    const std::unique_ptr<FieldInput> Input;
    const std::unique_ptr<FieldVault> Vault;
    const std::unique_ptr<FieldDailyMissions> DailyMissions;
    const std::unique_ptr<FieldUndo> Undo;
    const std::unique_ptr<FieldJokers> Jokers;
    const std::unique_ptr<FieldAdditionalCards> AdditionalCards;
    const std::unique_ptr<FieldBombs> Bombs;
    const std::unique_ptr<FieldKeysAndLocks> KeysAndLocks;
    const std::unique_ptr<FieldUnstableCards> UnstableCards;
    const std::unique_ptr<FieldBubbles> Bubbles;
    const std::unique_ptr<FieldCurtains> Curtains;
    const std::unique_ptr<FieldLadybugs> Ladybugs;
    const std::unique_ptr<FieldPetards> Petards;
    const std::unique_ptr<FieldMagicBalls> MagicBalls;
    const std::unique_ptr<FieldGoldCards> GoldCards;
    const std::unique_ptr<FieldLottery> Lottery;

    // Clears the view first, then every controller.
    void Clear();

    // The generator behind every random choice of the rules: one for the whole run, seeded with 1,
    // re-seeded by each level construction.
    static peaks::Random& Random();
};

} // namespace peaks
