/*
 * Sets up and runs the board's petards. FieldPetards::Prepare seeds one generator and pairs
 * petards with clouds by Group; SetTasks then pins a card to each task and turns that card's rank,
 * suit or colour into the task's condition. In play, OnPlayerAction offers a card to the petards,
 * and the first task that takes it is marked executed. Once that task's effect is over,
 * TryHidePetard checks whether any task is still open; with none left, the petard goes and then
 * its cloud. Tasks, petards and candidate cards are shuffled with the same generator, so an extra
 * draw anywhere shifts the later ones.
 */
#include "cardgame/logic/petard_cards.h"

#include <algorithm>
#include <stdexcept>

#include "cardgame/display/petard_views.h"
#include "cardgame/logic/cardgame_utils.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/random.h"

namespace peaks {

namespace {
// Colour keys share one table with rank and suit names, and the kind of a condition is later read
// back from the key's text alone, so no rank or suit may have either of these names.
constexpr const char* kBlackKey = "Black";
constexpr const char* kRedKey = "Red";

bool IsColorKey(const std::string& key) {
    return key == kBlackKey || key == kRedKey;
}

bool IsSuitKey(const std::string& key) {
    for (CardSuit suit : {CardSuit::Hearts, CardSuit::Diamonds, CardSuit::Clubs, CardSuit::Spades})
        if (key == ToString(suit)) return true;
    return false;
}

void Append(engine::OrderedMap<std::string, std::vector<int32_t>>& table, const std::string& key, int32_t id) {
    table[key].push_back(id);
}

bool Holds(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

// ---- tasks ----

std::string PetardTask::ToString() const {
    // A pinned card's own Id wins over the configured one: a task fixed to id 12 that had to
    // settle for card 3 prints "id: 3".
    if (!PinnedCard && PinnedCardId == -1) return "auto";
    return "id: " + std::to_string(PinnedCard ? PinnedCard->Id : PinnedCardId);
}

// Unknown works as a wildcard, for rank and suit alike. PinnedCard plays no part here, so a card
// other than the pinned one can tick the task off: a task made from a 7 of Hearts by rank takes a
// 7 of Spades.
bool PetardTask::Check(const Card* card) const {
    if (IsExecuted || !card) return false;
    if (Rank != CardRank::Unknown && Rank != card->Rank) return false;
    if (Suit == CardSuit::Unknown) return true;
    if (CheckOnlyColor) return CardSuitExtension::IsBlack(Suit) == CardSuitExtension::IsBlack(card->Suit);
    return Suit == card->Suit;
}

void PetardTask::Execute(Card* card) {
    IsExecuted = true;
    // The pin is released whichever card ticked the task off, not only when it was the pinned one.
    if (PinnedCard) PinnedCard->PinnedPetard = -1;
    UndoCard = card;
}

bool PetardTask::TryRollback(const Card* card) {
    // UndoCard keeps its pointer after a rollback, so it is the IsExecuted test that makes a
    // second call with the same card return false.
    if (!IsExecuted || UndoCard != card) return false;
    IsExecuted = false;
    return true;
}

// Id and PinnedCardId stay, as they come from the level data; SetTasks needs them to pin the fixed
// tasks again.
void PetardTask::Reset() {
    PinnedCard = nullptr;
    UndoCard = nullptr;
    IsExecuted = false;
    IsDistributed = false;
    CheckOnlyColor = false;
    Suit = CardSuit::Unknown;
    Rank = CardRank::Unknown;
}

// Copies the condition from PinnedCard, so PinCard has to come first. Color stores the full suit
// and leaves it to Check to compare only black against red: a task made from Hearts this way takes
// Diamonds too.
void PetardTask::Distribute(PetardTaskType type) {
    switch (type) {
        case PetardTaskType::Color:
            Suit = PinnedCard->Suit;
            CheckOnlyColor = true;
            break;
        case PetardTaskType::Suit: Suit = PinnedCard->Suit; break;
        case PetardTaskType::Rank: Rank = PinnedCard->Rank; break;
    }
    IsDistributed = true;
}

void PetardTask::PinCard(Card* card) {
    PinnedCard = card;
}

// ---- petard ----

void PetardCard::InitByData(const CardData& data) {
    Card::InitByData(data);
    Tasks = data.BlockerTasks.value_or(std::vector<PetardTask>{});
    hiding_ = false;
}

bool PetardCard::IsBlocked() const {
    return !Blocked.empty() || (Cloud && !Cloud->Blocked.empty());
}

void PetardCard::ResetTasks() {
    for (PetardTask& task : Tasks) task.Reset();
}

int32_t PetardCard::AutomaticTasksCount() const {
    return static_cast<int32_t>(
        std::count_if(Tasks.begin(), Tasks.end(), [](const PetardTask& t) { return t.IsAutomatic(); }));
}

std::vector<Card*> PetardCard::GetPinnedCardNonAutoTasks(const std::vector<Card*>& possible_cards) {
    std::vector<Card*> pinned;
    for (PetardTask& task : Tasks) {
        if (task.PinnedCardId == -1) continue;
        if (possible_cards.empty())
            throw std::runtime_error("petard of group " + std::to_string(Group) + " has no card for its fixed task " +
                                     std::to_string(task.Id));
        auto found = std::find_if(possible_cards.begin(), possible_cards.end(),
                                  [&task](const Card* c) { return c->Id == task.PinnedCardId; });
        // A fixed card that is not among the possible ones, for instance because the cloud hides
        // it, is replaced by the first possible card, so the task still gets a pin.
        Card* card = found != possible_cards.end() ? *found : possible_cards.front();
        task.PinCard(card);
        card->PinnedPetard = Group;
        pinned.push_back(card);
    }
    return pinned;
}

// Hands out the cards in the order given, one per automatic task. Surplus cards are ignored, while
// too few throw, because DistributeTasks reads PinnedCard of every task without a null test.
void PetardCard::PinAutoTasksCards(const std::vector<Card*>& auto_task_cards) {
    size_t next = 0;
    for (PetardTask& task : Tasks) {
        if (!task.IsAutomatic()) continue;
        if (next >= auto_task_cards.size())
            throw std::runtime_error("petard of group " + std::to_string(Group) + " has more tasks than cards to pin");
        Card* card = auto_task_cards[next++];
        task.PinCard(card);
        card->PinnedPetard = Group;
    }
}

// Picks the open task that shares its keys with the most others, counting the lengths of all lists
// that hold it. With A = 7 Hearts, B = 7 Spades and C = King Hearts, A weighs 6 (three lists of
// two), C weighs 5 and B weighs 4, so A goes first. On a tie the earlier task stays.
PetardTask* PetardCard::MostWeightTask() {
    PetardTask* best = nullptr;
    size_t best_weight = 0;
    for (PetardTask& task : Tasks) {
        if (task.IsDistributed) continue;
        size_t weight = 0;
        for (const auto& [key, ids] : PossibleTasks)
            if (Holds(ids, task.Id)) weight += ids.size();
        // The first open task is taken even at weight 0, so null means that every task is
        // distributed, and a task without keys still reaches the error in DistributeTasks.
        if (!best || weight > best_weight) {
            best = &task;
            best_weight = weight;
        }
    }
    return best;
}

// Gives each task one condition drawn from its pinned card. Every task is first listed under its
// rank, its suit and its colour; each round then settles one task and takes its key out of the
// table. The table knows tasks by Id alone, so ids must differ within a petard.
void PetardCard::DistributeTasks() {
    PossibleTasks.Clear();
    for (const PetardTask& task : Tasks) Append(PossibleTasks, peaks::ToString(task.PinnedCard->Rank), task.Id);
    for (const PetardTask& task : Tasks) Append(PossibleTasks, peaks::ToString(task.PinnedCard->Suit), task.Id);
    for (const PetardTask& task : Tasks)
        Append(PossibleTasks, CardSuitExtension::IsBlack(task.PinnedCard->Suit) ? kBlackKey : kRedKey, task.Id);

    for (size_t round = 0; round < Tasks.size(); ++round) {
        PetardTask* task = MostWeightTask();
        if (!task) break;
        size_t longest = 0;
        std::vector<std::string> keys;
        for (const auto& [key, ids] : PossibleTasks) {
            if (!Holds(ids, task->Id)) continue;
            // Only the keys shared by the most open tasks stay in the draw. For A = 7 Hearts
            // beside 7 Spades and King Hearts, the keys for 7, Hearts and Red all have length 2,
            // and one of them is drawn.
            if (ids.size() > longest) {
                longest = ids.size();
                keys.clear();
            }
            if (ids.size() == longest) keys.push_back(key);
        }
        // Keys can run out: four tasks all pinned to a 7 of Hearts have just three keys between
        // them, so the fourth ends here.
        if (keys.empty())
            throw std::runtime_error("petard of group " + std::to_string(Group) + ": task " + std::to_string(task->Id) +
                                     " finds no condition left");
        const std::string key = keys[static_cast<size_t>(Random->Next(0, static_cast<int32_t>(keys.size())))];
        // A used key leaves the table for good, so no two tasks of one petard ask for the same
        // thing.
        PossibleTasks.Erase(key);
        // Emptied keys are gathered first and erased afterwards, since erasing inside the loop
        // would change the table while it is being walked.
        std::vector<std::string> emptied;
        for (auto& [other, ids] : PossibleTasks) {
            std::erase(ids, task->Id);
            if (ids.empty()) emptied.push_back(other);
        }
        for (const std::string& other : emptied) PossibleTasks.Erase(other);
        task->Distribute(IsColorKey(key)  ? PetardTaskType::Color
                         : IsSuitKey(key) ? PetardTaskType::Suit
                                          : PetardTaskType::Rank);
    }
    PossibleTasks.Clear();
}

void PetardCard::ExecuteTask(PetardTask& task, Card* card) {
    // Marked before the effect starts, because TryHidePetard, called at once or by the effect,
    // counts executed tasks.
    task.Execute(card);
    auto* effect = CreateEffect<PetardCardUpdateEffect>(EffectType::PetardUpdate);
    if (!effect) {
        TryHidePetard();
        return;
    }
    effect->StartTaskDisappear(this, task, {this, &PetardCard::TryHidePetard});
}

bool PetardCard::TryExecutePinnedTask(Card* card) {
    if (IsBlocked()) return false;
    for (PetardTask& task : Tasks) {
        if (task.PinnedCard != card || task.IsExecuted) continue;
        ExecuteTask(task, card);
        return true;
    }
    return false;
}

bool PetardCard::CheckTasks(Card* card) {
    if (IsBlocked()) return false;
    // Shuffles indices, not Tasks itself, so the tasks keep their places. One card ticks off one
    // task at most, even if several would take it.
    std::vector<size_t> order(Tasks.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    Array::ShuffleControlled(order, *Random);
    for (size_t i : order) {
        if (!Tasks[i].Check(card)) continue;
        ExecuteTask(Tasks[i], card);
        return true;
    }
    return false;
}

void PetardCard::TryRollbackTask(Card* card) {
    for (PetardTask& task : Tasks) {
        if (!task.TryRollback(card)) continue;
        if (auto* effect = CreateEffect<PetardCardUpdateEffect>(EffectType::PetardUpdate))
            effect->StartTasksAppear(this, task);
    }
}

void PetardCard::TryHidePetard() {
    // Two tasks can be ticked off while both effects still run; each callback then finds
    // everything executed, and hiding_ lets only the first one through.
    if (IsDead() || hiding_) return;
    for (const PetardTask& task : Tasks)
        if (!task.IsExecuted) return;
    HidePetard();
}

void PetardCard::HidePetard() {
    hiding_ = true;
    Field->Undo->ResetSteps();
    auto* effect = CreateEffect<PetardCardUpdateEffect>(EffectType::PetardUpdate);
    if (!effect) {
        OnPetardDisappear();
        return;
    }
    effect->StartDisappear(this, {this, &PetardCard::OnPetardDisappear});
}

void PetardCard::OnPetardDisappear() {
    if (IsDead()) return;
    ResetTasks();
    // Copied before DestroyCard, because Clear sets Cloud to null and the cloud is still needed
    // afterwards.
    CloudCard* cloud = Cloud;
    Field->Board->RemoveCard(this);
    DestroyCard(true, true);
    if (cloud && !cloud->IsDead()) cloud->Disappear();
}

void PetardCard::Clear() {
    Card::Clear();
    hiding_ = false;
    Cloud = nullptr;
    PossibleTasks.Clear();
}

// ---- cloud ----

void CloudCard::Disappear() {
    // Leaves the board before the effect starts, not when it ends; OnComplete only has the card
    // itself left to destroy.
    Field->Board->RemoveCard(this);
    auto* effect = CreateEffect<CloudCardUpdateEffect>(EffectType::CloudUpdate);
    if (!effect) {
        OnComplete();
        return;
    }
    effect->Disappear(this, {this, &CloudCard::OnComplete});
}

void CloudCard::OnComplete() {
    if (IsDead()) return;
    DestroyCard(true, true);
}

void CloudCard::Clear() {
    Card::Clear();
    Petard = nullptr;
}

// ---- controller ----

FieldPetards::FieldPetards(peaks::Field* field) : Controller(field) {}
FieldPetards::~FieldPetards() = default;

// Builds the pairs anew from the cards on the board, so it must run after the board is filled. A
// group with only a petard or only a cloud throws.
void FieldPetards::Prepare(int32_t seed) {
    Random = std::make_unique<SubtractiveGenerator>(seed);
    engine::OrderedMap<int32_t, PetardCard*> petards;
    engine::OrderedMap<int32_t, CloudCard*> clouds;
    std::vector<int32_t> groups;
    auto note_group = [&groups](int32_t group) {
        if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
    };
    for (Card* card : Field->Board->GetCards()) {
        if (auto* petard = dynamic_cast<PetardCard*>(card)) {
            // The petard only borrows the generator. Replacing Random above destroys the former
            // one, so every petard needs the new pointer before it draws again.
            petard->SetRng(Random.get());
            petards.Set(petard->Group, petard);
            note_group(petard->Group);
        } else if (auto* cloud = dynamic_cast<CloudCard*>(card)) {
            clouds.Set(cloud->Group, cloud);
            note_group(cloud->Group);
        }
    }
    CloudCards.clear();
    for (int32_t group : groups) {
        PetardCard** petard = petards.Find(group);
        CloudCard** cloud = clouds.Find(group);
        if (!petard || !cloud)
            throw std::runtime_error("group " + std::to_string(group) + " needs one petard and one cloud");
        (*petard)->Cloud = *cloud;
        (*petard)->ResetTasks();
        (*cloud)->Petard = *petard;
        CloudCards.push_back(*cloud);
    }
    // Clouds of equal Layer keep their board order. SetTasks draws random numbers and uses up
    // candidates in this order, so it affects which cards each petard gets.
    std::stable_sort(CloudCards.begin(), CloudCards.end(),
                     [](const CloudCard* a, const CloudCard* b) { return a->Layer < b->Layer; });
    SetTasks();
}

namespace {
// Every card that the cloud covers, directly or through covered cards.
void CollectCovered(const Card* card, std::vector<const Card*>& covered) {
    for (const Card* under : card->Blocks) {
        // A card can be reached by several paths; skipping known ones keeps the list free of
        // duplicates and the recursion finite.
        if (std::find(covered.begin(), covered.end(), under) != covered.end()) continue;
        covered.push_back(under);
        CollectCovered(under, covered);
    }
}
} // namespace

// Pins cards outside each petard's own cloud, since those under it stay hidden until the petard is
// gone. Fixed tasks choose first and automatic ones draw from the rest.
void FieldPetards::SetTasks() {
    std::vector<Card*> candidates = Field->Board->GetCards(CardPerk::Ranked);
    for (CloudCard* cloud : CloudCards) {
        PetardCard* petard = cloud->Petard;
        std::vector<const Card*> hidden;
        CollectCovered(cloud, hidden);
        std::vector<Card*> possible;
        for (Card* card : candidates)
            if (std::find(hidden.begin(), hidden.end(), card) == hidden.end()) possible.push_back(card);

        const std::vector<Card*> fixed = petard->GetPinnedCardNonAutoTasks(possible);
        std::vector<Card*> rest;
        for (Card* card : possible)
            if (std::find(fixed.begin(), fixed.end(), card) == fixed.end()) rest.push_back(card);
        Array::ShuffleControlled(rest, *Random);
        const auto automatic = static_cast<size_t>(petard->AutomaticTasksCount());
        if (automatic > rest.size())
            throw std::runtime_error("petard of group " + std::to_string(petard->Group) + " has " +
                                     std::to_string(automatic) + " tasks for " + std::to_string(rest.size()) +
                                     " cards outside its cloud");
        petard->PinAutoTasksCards(
            std::vector<Card*>(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(automatic)));
        petard->DistributeTasks();
        // The next cloud chooses only from what is left here. From 10 candidates with 3 under this
        // cloud, 1 fixed and 2 automatic tasks, 7 are possible, 6 remain after the fixed one, and
        // 4 pass on.
        candidates.assign(rest.begin() + static_cast<std::ptrdiff_t>(automatic), rest.end());
        Array::ShuffleControlled(candidates, *Random);
    }
}

void FieldPetards::OnPlayerAction(Card* card) {
    if (!card || !CardPerkExtension::IsRanked(card->Settings.Perks)) return;
    // A powered card that still has layers stays on the board, so it ticks nothing off yet.
    if (card->Type == CardType::PoweredCard && card->Power > 0) return;
    std::vector<PetardCard*> petards = Field->Board->GetCards<PetardCard>(CardType::Petard);
    if (card->IsPinnedToAnyPetard()) {
        for (PetardCard* petard : petards) {
            // Only the petard that the card is pinned to is asked, and the search ends there even
            // if that petard is blocked and refuses. If no petard of that group is on the board,
            // the card is offered to all below.
            if (petard->Group != card->PinnedPetard) continue;
            petard->TryExecutePinnedTask(card);
            return;
        }
    }
    if (petards.empty()) return;
    Array::ShuffleControlled(petards, *Random);
    for (PetardCard* petard : petards)
        if (petard->CheckTasks(card)) return;
}

void FieldPetards::TryRollbackTask(Card* card) {
    for (PetardCard* petard : Field->Board->GetCards<PetardCard>(CardType::Petard)) petard->TryRollbackTask(card);
}

// Swaps only the pointer; the rank or suit that Distribute copied from the old card stays the
// task's condition.
void FieldPetards::UpdatePinnedCard(Card* card, Card* new_gold_card) {
    for (PetardCard* petard : Field->Board->GetCards<PetardCard>(CardType::Petard))
        for (PetardTask& task : petard->Tasks)
            if (task.PinnedCard == card) task.PinCard(new_gold_card);
}

void FieldPetards::Clear() {
    CloudCards.clear();
}

} // namespace peaks
