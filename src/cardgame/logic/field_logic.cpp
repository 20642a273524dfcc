/*
 * Runs a level as routines that start effects and then wait until no critical one plays.
 * ConstructField builds the level and deals it, and TakeFirstCard opens play. After that, an
 * accepted Match and a TakeCard follow a similar path: record an undo step, notify the
 * special-card controllers, then call UpdateTasks, which starts WinRoutine. TakeCard also checks
 * for a loss. The routines run under this object as owner, which is how Clear stops them.
 */
#include "cardgame/logic/field_logic.h"

#include <algorithm>

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_bombs.h"
#include "cardgame/logic/field_constructor.h"
#include "cardgame/logic/field_curtains.h"
#include "cardgame/logic/field_daily_missions.h"
#include "cardgame/logic/field_display.h"
#include "cardgame/logic/field_gold_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_hints.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_ladybugs.h"
#include "cardgame/logic/field_last_blast.h"
#include "cardgame/logic/field_lottery.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_tasks.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/field_unstable_cards.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/solitaire_bridge.h"
#include "cardgame/logic/solitaire_level_data.h"

namespace peaks {

namespace {
constexpr const char* kCardsFallSound = "sc_cards_fall";

void ReportCardsLeft(Field* field) {
    if (field->Bridge) field->Bridge->RecordCardsLeftCount(field->Board->CardsCount(), field->Hand->LibraryCount());
}
} // namespace

FieldLogic::FieldLogic(peaks::Field* field) : Controller(field) {}

FieldLogic::~FieldLogic() = default;

bool FieldLogic::EffectsPlaying() const {
    return FieldDisplay::EffectsPlaying(Field);
}

engine::While FieldLogic::WaitEffects() {
    return engine::While({this, &FieldLogic::EffectsPlayingTest});
}

void FieldLogic::ConstructField(const SolitaireLevelData& level, int32_t seed, float luck, float streaks_difficulty,
                                bool is_fully_random) {
    IsFullyRandom = is_fully_random;
    Field->Constructor->ConstructLevel(level, seed, luck, streaks_difficulty);
    AdditionalCoins = level.GetAdditionalPoint();
    Hard = level.Hard;
    // Started after ConstructLevel, because the routine reads the board and the library to make up
    // the deal.
    engine::Routines::Start(this, ConstructRoutine());
}

engine::Routine FieldLogic::ConstructRoutine() {
    FieldDisplay::PlayConstructField(Field);
    co_await WaitEffects();

    // Lower layers first, then from the top of the field down, the outer cards before the inner.
    std::vector<Card*> deal = Field->Board->GetCards();
    // Within one layer, cards at (1, 5), (-4, 5) and (0, 2) are dealt as (-4, 5), (1, 5), (0, 2).
    // The stable sort keeps full ties in board order.
    std::stable_sort(deal.begin(), deal.end(), [](const Card* a, const Card* b) {
        if (a->Layer != b->Layer) return a->Layer < b->Layer;
        if (a->StartingPosition.y != b->StartingPosition.y) return a->StartingPosition.y > b->StartingPosition.y;
        return std::abs(a->StartingPosition.x) > std::abs(b->StartingPosition.x);
    });
    std::vector<Card*> library = Field->Hand->GetLibrary();
    deal.insert(deal.end(), library.rbegin(), library.rend()); // from the bottom of the pile to its top
    FieldDisplay::PlayDealCards(Field, deal);
    co_await WaitEffects();

    // Opening has to come before the lottery step, which looks for a card that is not open;
    // earlier, cards about to open could still be picked.
    Field->Board->OpenCards();
    co_await WaitEffects();
    Field->GoldCards->ConvertRandomCardsToGold();
    co_await WaitEffects();
    Field->Lottery->SpawnLotteryCard();
    co_await WaitEffects();
    Field->Hand->PlayUpdateLibraryEffectOnStartup();
    co_await WaitEffects();
    OnCompleteListeners.Invoke();
}

void FieldLogic::TakeFirstCard(engine::Callback<void()> on_complete) {
    // The routine takes no argument, so the callback waits in a member until the first card has
    // been turned.
    first_card_complete_ = std::move(on_complete);
    engine::Routines::Start(this, TakeFirstCardRoutine());
}

engine::Routine FieldLogic::TakeFirstCardRoutine() {
    Field->Hand->TakeCardFromLibrary();
    co_await WaitEffects();
    playing_ = true;
    // Moved out and cleared before the call, so the callback can start another TakeFirstCard
    // without its new callback being wiped afterwards.
    auto on_complete = std::move(first_card_complete_);
    first_card_complete_ = nullptr;
    on_complete();
}

void FieldLogic::Match(Card* card) {
    bool activates = CardPerkExtension::CanActivate(card->Settings.Perks);
    // A card with an activating perk skips the CanMatch test and is accepted whatever the current
    // card is.
    if (activates || Field->Matches->CanMatch(card)) {
        // A refused activation changes nothing, so there is nothing to take back.
        if (activates && card->IsActivationRefused()) {
            card->Match();
            return;
        }
        Field->Undo->AddStep();
        // Read before card->Match(), which can replace the current card; the missions need to know
        // what the card was played onto.
        Card* current = Field->Hand->CurrentCard;
        bool joker_in_hand = current && current->Type == CardType::Joker;
        if (!card->Match()) return;
        OnPlayerAction();
        Field->Streaks->AddStreak();
        Field->Petards->OnPlayerAction(card);
        Field->DailyMissions->UpdateDataWithCard(*card, joker_in_hand);
        UpdateTasks();
        return;
    }
    // An open card answers a wrong tap with an effect, while a covered one does nothing.
    if (card->IsOpen()) card->PlayFakeMatchEffect();
}

void FieldLogic::TakeCard() {
    Field->Undo->AddStep();
    Field->Streaks->ResetStreak();
    // The hint is looked up before the draw changes the current card. Finding one means the player
    // passed over a move, so the undo button is highlighted once the draw is done.
    Card* hint = Field->Hints->FindHint();
    OnPlayerAction();
    Field->Hand->TakeCardFromLibrary();
    UpdateTasks();
    if (hint) {
        Field->Hints->HighlightUndoButton();
        hint->PlayFakeMatchEffect();
    }
    TryLose();
}

void FieldLogic::OnPlayerAction() {
    // The special kinds that react to every move, in this order: unstable cards, bombs, curtains,
    // ladybugs.
    Field->UnstableCards->OnPlayerAction();
    Field->Bombs->OnPlayerAction();
    Field->Curtains->OnPlayerAction();
    Field->Ladybugs->OnPlayerAction();
}

void FieldLogic::UpdateTasks() {
    // A hint glow holds the logic until it ends, so one scheduled during the deal or after the
    // win would lock the field for good: hints belong to play only.
    if (IsPlaying()) Field->Hints->RestartTimers();
    Field->Tasks->Update();
    engine::Routines::Start(this, WinRoutine());
}

engine::Routine FieldLogic::WinRoutine() {
    // This routine starts after every task update, so it ends here until the tasks are complete.
    // HaveWon stops the starts that follow, including those made while the first is still waiting,
    // so the win is paid and announced once.
    if (!Field->Tasks->HasCompletedAllTasks() || HaveWon) co_return;
    ReportCardsLeft(Field);
    HaveWon = true;
    Field->Hints->ResetTimers();
    // Held across all the waits below. The last blast locks under its own key, so its end does not
    // free the input early.
    Field->Input->LockInput(this);
    co_await WaitEffects();
    PlayCompleteLevelEffect();
    co_await WaitEffects();
    // Added before the test, so the extra coins count towards it: an empty vault with
    // AdditionalCoins at 50 still gets its blast.
    Field->Vault->AddCoins(AdditionalCoins);
    if (Field->Vault->CoinsCount() > 0) {
        Field->LastBlast->PlayEffect();
        co_await WaitEffects();
    }
    PlayHidePilesEffect();
    // Released before the win listeners run, so they find this hold on the input already gone.
    Field->Input->UnlockInput(this);
    OnWinListeners.Invoke(Field->Vault->CoinsCount(), Field->Vault->CurrenciesCounts());
    Field->DailyMissions->Win();
    Field->DailyMissions->UpdateMissionsValue();
}

void FieldLogic::TryLose() {
    // The draw that empties the pile reports a loss unless the tasks are complete; while cards
    // remain in it, nothing happens.
    if (Field->Hand->LibraryCount() > 0 || Field->Tasks->HasCompletedAllTasks()) return;
    ReportCardsLeft(Field);
    OnLoseListeners.Invoke();
}

void FieldLogic::DeconstructField() {
    engine::Routines::Start(this, DeconstructRoutine());
}

engine::Routine FieldLogic::DeconstructRoutine() {
    Field->DailyMissions->UpdateMissionsValue();
    Field->Hints->ResetTimers();
    // Clearing comes before the fly-off and fall effects are created, or it would sweep them away
    // too.
    FieldDisplay::ClearEffects(Field);
    FieldDisplay::PlaySound(Field, kCardsFallSound, false);
    Field->Ladybugs->PlayFlyOffScreenLadybugEffect();
    std::vector<Card*> falling = Field->Board->GetCards();
    // The lowest cards fall first: y of -3, 0 and 2 get orders 0, 1 and 2.
    std::stable_sort(falling.begin(), falling.end(),
                     [](const Card* a, const Card* b) { return a->StartingPosition.y < b->StartingPosition.y; });
    int32_t order = 0;
    for (Card* card : falling) card->PlayFallEffect(order++);
    co_await WaitEffects();
    PlayHidePilesEffect();
    co_await WaitEffects();
    OnDeconstructFieldCompleteListeners.Invoke();
}

void FieldLogic::PlayHidePilesEffect() {
    std::vector<Card*> cards = Field->Hand->GetLibrary();
    // A discarded card that is also in the library list is added once, so it is not hidden twice.
    for (Card* card : Field->Hand->GetDiscarded())
        if (std::find(cards.begin(), cards.end(), card) == cards.end()) cards.push_back(card);
    if (Field->Hand->CurrentCard) cards.push_back(Field->Hand->CurrentCard);
    FieldDisplay::PlayHidePiles(Field, cards);
}

void FieldLogic::PlayCompleteLevelEffect() {
    FieldDisplay::PlayCompleteLevel(Field);
}

void FieldLogic::Clear() {
    // A cleared field is discarded: a routine still waiting (a win behind its banner, a take-down)
    // must not wake on it once the dropped effects stop holding it.
    engine::Routines::StopAll(this);
    HaveWon = false;
    playing_ = false;
    OnCompleteListeners.Clear();
    OnDeconstructFieldCompleteListeners.Clear();
    OnWinListeners.Clear();
    OnLoseListeners.Clear();
}

} // namespace peaks
