/*
 * Builds the controllers of one level, hands each a pointer back to the field, and empties them
 * all on request. The controllers live as long as the field and find each other through its
 * members, so the order in which they are made, cleared and destroyed matters. The random
 * generator is the exception: it belongs to no single field.
 */
#include "cardgame/logic/field.h"

#include "cardgame/display/field_view.h"
#include "cardgame/logic/field_additional_cards.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_bombs.h"
#include "cardgame/logic/field_bubbles.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_constructor.h"
#include "cardgame/logic/field_curtains.h"
#include "cardgame/logic/field_daily_missions.h"
#include "cardgame/logic/field_display.h"
#include "cardgame/logic/field_gold_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_hints.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_keys_and_locks.h"
#include "cardgame/logic/field_ladybugs.h"
#include "cardgame/logic/field_last_blast.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_lottery.h"
#include "cardgame/logic/field_magic_balls.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/field_random_shuffler.h"
#include "cardgame/logic/field_shuffler.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_tasks.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/field_unstable_cards.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/random.h"

namespace peaks {

// Members are initialised in the order the header declares them, and each controller gets this
// field while it is still being built. A controller's constructor may store the pointer but must
// not use a sibling declared after its own; FieldConstructor, the first, has none to use yet.
Field::Field(SolitaireGame* game, FieldView* view, ISolitaireBridge* bridge)
    : Game(game),
      View(view),
      Bridge(bridge),
      Constructor(std::make_unique<FieldConstructor>(this)),
      Logic(std::make_unique<FieldLogic>(this)),
      Tasks(std::make_unique<FieldTasks>(this)),
      Cards(std::make_unique<FieldCards>(this)),
      Board(std::make_unique<FieldBoard>(this)),
      Hand(std::make_unique<FieldHand>(this)),
      Matches(std::make_unique<FieldMatches>(this)),
      Shuffler(std::make_unique<FieldShuffler>(this)),
      RandomShuffler(std::make_unique<FieldRandomShuffler>(this)),
      Hints(std::make_unique<FieldHints>(this)),
      Streaks(std::make_unique<FieldStreaks>(this)),
      LastBlast(std::make_unique<FieldLastBlast>(this)),
      Input(std::make_unique<FieldInput>(this)),
      Vault(std::make_unique<FieldVault>(this)),
      DailyMissions(std::make_unique<FieldDailyMissions>(this)),
      Undo(std::make_unique<FieldUndo>(this)),
      Jokers(std::make_unique<FieldJokers>(this)),
      AdditionalCards(std::make_unique<FieldAdditionalCards>(this)),
      Bombs(std::make_unique<FieldBombs>(this)),
      KeysAndLocks(std::make_unique<FieldKeysAndLocks>(this)),
      UnstableCards(std::make_unique<FieldUnstableCards>(this)),
      Bubbles(std::make_unique<FieldBubbles>(this)),
      Curtains(std::make_unique<FieldCurtains>(this)),
      Ladybugs(std::make_unique<FieldLadybugs>(this)),
      Petards(std::make_unique<FieldPetards>(this)),
      MagicBalls(std::make_unique<FieldMagicBalls>(this)),
      GoldCards(std::make_unique<FieldGoldCards>(this)),
      Lottery(std::make_unique<FieldLottery>(this)) {
    // Comes last, so the view receives a field whose controllers all exist.
    if (View) View->SetField(this);
}

// Defined here because unique_ptr needs the complete controller types to delete them, and the
// header only declares their names. Destruction runs in reverse order of declaration, so Board,
// Hand and the controllers of the special kinds go before Cards, which owns the card objects they
// point to.
Field::~Field() = default;

void Field::Clear() {
    FieldDisplay::ClearView(this);
    Constructor->Clear();
    Logic->Clear();
    Tasks->Clear();
    // Cards are killed while Board, Hand and the controllers below still hold their own lists;
    // those are emptied afterwards.
    Cards->Clear();
    Board->Clear();
    Hand->Clear();
    Matches->Clear();
    Shuffler->Clear();
    RandomShuffler->Clear();
    Hints->Clear();
    Streaks->Clear();
    LastBlast->Clear();
    Input->Clear();
    Vault->Clear();
    DailyMissions->Clear();
    Undo->Clear();
    Jokers->Clear();
    AdditionalCards->Clear();
    Bombs->Clear();
    KeysAndLocks->Clear();
    UnstableCards->Clear();
    Bubbles->Clear();
    Curtains->Clear();
    Petards->Clear();
    MagicBalls->Clear();
    Ladybugs->Clear();
    Lottery->Clear();
    GoldCards->Clear();
}

// Fields share this generator, so constructing a level on one field restarts the sequence for all
// of them. Results repeat for a seed only if the draws keep their number and order: an added draw
// shifts all later ones.
peaks::Random& Field::Random() {
    // One generator for the whole run; each level construction restarts it from its seed.
    static peaks::Random random;
    return random;
}

} // namespace peaks
