/*
 * Attaches one ticket to a random board card that is not open, provided SpawnTicket is set; if
 * every card is open, no ticket is created.
 */
#include "cardgame/logic/field_lottery.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/lottery_ticket_card.h"
#include "cardgame/logic/random.h"

namespace peaks {

void FieldLottery::SpawnLotteryCard() {
    if (!SpawnTicket) return;
    // One key per board card, drawn in board order, so that the choice replays with the seed.
    std::vector<std::pair<int32_t, Card*>> keyed;
    // Open cards draw a key too, so the number of draws depends only on the board's size. Keys 7,
    // 3 and 9 for cards A, B and C give the order B, A, C; if B is open, A gets the ticket.
    for (Card* card : Field->Board->GetCards()) keyed.emplace_back(peaks::Field::Random().Next(), card);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, card] : keyed) {
        if (card->IsOpen()) continue;
        auto* ticket = static_cast<LotteryTicketCard*>(CreateCard(card));
        ticket->PlayCreateEffect();
        return;
    }
}

Card* FieldLottery::CreateCard(Card* card_to_attach) {
    auto* ticket = dynamic_cast<LotteryTicketCard*>(Field->Cards->Create(CardType::LotteryTicket));
    if (!ticket) throw std::logic_error("the lottery ticket's card class is not registered");
    ticket->Init(card_to_attach);
    Field->Board->AddCard(ticket);
    return ticket;
}

} // namespace peaks
