#include "level_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "cardgame/logic/card_covers.h"
#include "cardgame/logic/card_enums.h"
#include "cardgame/logic/card_settings.h"
#include "cardgame/logic/solitaire_level_data.h"

namespace peaks {

namespace {

// The deck holds four copies of each rank.
constexpr int kCopiesPerRank = 4;
// The streak counter has a sound and a look for streaks up to this length.
constexpr int kLongestStreak = 6;

// The top panels' parts as their templates lay them out, in reference canvas units from their
// screen corner: the centre's offset and the half size. The vault is a strip with its chest at
// the left end; the coins counter a pill with its coin at the left and its plus at the right.
struct PanelPart {
    bool right; // anchored to the top right corner, else the top left
    float x, y, half_w, half_h;
};
constexpr PanelPart kPanelParts[] = {
    {true, -250, -70, 210, 55}, // vault strip
    {true, -460, -70, 65, 65},  // vault chest
    {false, 230, -80, 140, 51}, // coins pill
    {false, 102, -80, 62, 62},  // coin
    {false, 350, -80, 32, 32},  // plus
};
// The streak counter as the table template places it: beside the coins counter, along the top.
constexpr TableRect kStreaksCounter{-5.76f, 4.64f, -3.24f, 5.36f};
constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080, kTableHeight = 10.8f;
// A card's white rim may pass under a panel's edge: it hides nothing of the card's pictures.
constexpr float kPanelSlack = 0.1f;

// Whether a card's turned outline overlaps a rectangle of the table: no axis of either shape
// separates them.
bool Overlaps(const CardData& card, const TableRect& rect) {
    const float angle = card.Rotation * 3.14159265f / 180.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    const float w = CardCovers::CardWidth * 0.5f * std::abs(card.Size.x);
    const float h = CardCovers::CardHeight * 0.5f * std::abs(card.Size.y);
    const float cx = (rect.Left + rect.Right) * 0.5f, cy = (rect.Bottom + rect.Top) * 0.5f;
    const float rw = (rect.Right - rect.Left) * 0.5f, rh = (rect.Top - rect.Bottom) * 0.5f;
    const float dx = cx - card.Position.x, dy = cy - card.Position.y;
    // The table's axes: the card's extent along each against the rectangle's.
    if (std::abs(dx) >= w * std::abs(c) + h * std::abs(s) + rw) return false;
    if (std::abs(dy) >= w * std::abs(s) + h * std::abs(c) + rh) return false;
    // The card's axes: the rectangle's extent along each against the card's.
    if (std::abs(dx * c + dy * s) >= w + rw * std::abs(c) + rh * std::abs(s)) return false;
    if (std::abs(-dx * s + dy * c) >= h + rw * std::abs(s) + rh * std::abs(c)) return false;
    return true;
}

// Board cards by their index in "Cards", draw-pile cards by their place in "Library".
std::string Describe(const CardData& card, bool in_library, const SolitaireLevelData& level) {
    if (in_library) {
        return fmt::format("draw-pile card {} ({})", &card - level.Library.data(), ToString(card.Type));
    }
    return fmt::format("card {} ({})", card.Index, ToString(card.Type));
}

// Whether a point of the table lies inside a card's outline.
bool Inside(const CardData& card, float px, float py) {
    const float angle = card.Rotation * 3.14159265f / 180.0f;
    const float dx = px - card.Position.x, dy = py - card.Position.y;
    // The point in the card's own axes.
    const float u = dx * std::cos(angle) + dy * std::sin(angle);
    const float v = -dx * std::sin(angle) + dy * std::cos(angle);
    return std::abs(u) < CardCovers::CardWidth * 0.5f * std::abs(card.Size.x) &&
           std::abs(v) < CardCovers::CardHeight * 0.5f * std::abs(card.Size.y);
}

bool IsRanked(CardType type) {
    if (type == CardType::Unknown || static_cast<int>(type) >= kCardTypeCount) return false;
    return CardPerkExtension::IsRanked(CardSettings::GetSettings(type).Perks);
}

bool HasFixedRank(const CardData& card) {
    return card.Rank != CardRank::Unknown && card.Rank != CardRank::Default && IsRanked(card.Type);
}

} // namespace

std::vector<TableRect> TopPanels(float aspect) {
    // The interface scales to keep the whole reference area: by the height on wide screens, by
    // the width on narrow ones, while the table always shows the same height.
    const float half_w = kTableHeight * aspect * 0.5f, half_h = kTableHeight * 0.5f;
    const float canvas_h = std::max(kReferenceHeight, kReferenceWidth / aspect);
    const float unit = kTableHeight / canvas_h; // field units per canvas unit
    std::vector<TableRect> rects;
    for (const PanelPart& part : kPanelParts) {
        const float x = (part.right ? half_w : -half_w) + part.x * unit, y = half_h + part.y * unit;
        const float w = part.half_w * unit - kPanelSlack, h = part.half_h * unit - kPanelSlack;
        rects.push_back({x - w, y - h, x + w, y + h});
    }
    return rects;
}

std::map<int, std::vector<int>> LevelCheck::ComputeBlocks(const SolitaireLevelData& level) {
    const auto covers = CardCovers::Compute(std::span<const CardData>(level.Cards));
    std::map<int, std::vector<int>> blocks;
    for (size_t i = 0; i < covers.size(); ++i) {
        if (!covers[i].empty()) blocks[static_cast<int>(i)] = covers[i];
    }
    return blocks;
}

std::vector<std::string> LevelCheck::Problems(const SolitaireLevelData& level) {
    std::vector<std::string> problems;
    auto refuse = [&problems](std::string text) { problems.push_back(std::move(text)); };
    const int board_count = static_cast<int>(level.Cards.size());

    if (level.Library.empty()) refuse("the draw pile is empty");

    // Kinds that the game adds during play and that a level file never places.
    auto check_kind = [&](const CardData& card, bool in_library) {
        if (card.Type == CardType::GoldCard || card.Type == CardType::LotteryTicket ||
            card.Type == CardType::BoosterFan) {
            refuse(fmt::format("{}: this kind is added by the game and may not stand in a level",
                               Describe(card, in_library, level)));
        }
        if (card.Type == CardType::Unknown || static_cast<int>(card.Type) >= kCardTypeCount) {
            refuse(fmt::format("{}: unknown card type", Describe(card, in_library, level)));
        }
    };
    for (const CardData& card : level.Cards) check_kind(card, false);
    for (const CardData& card : level.Library) check_kind(card, true);

    // Fixed ranks come out of one 52-card deck.
    std::map<int64_t, int> fixed_per_rank;
    std::map<int64_t, std::pair<const CardData*, bool>> last_of_rank;
    auto count_rank = [&](const CardData& card, bool in_library) {
        if (!HasFixedRank(card)) return;
        ++fixed_per_rank[static_cast<int64_t>(card.Rank)];
        last_of_rank[static_cast<int64_t>(card.Rank)] = {&card, in_library};
    };
    for (const CardData& card : level.Library) count_rank(card, true);
    for (const CardData& card : level.Cards) count_rank(card, false);
    for (const auto& [rank, count] : fixed_per_rank) {
        if (count > kCopiesPerRank) {
            const auto& [card, in_library] = last_of_rank[rank];
            refuse(fmt::format("{}: {} cards fix the rank {}, more than the deck's {}",
                               Describe(*card, in_library, level), count, ToString(static_cast<CardRank>(rank)),
                               kCopiesPerRank));
        }
    }

    // The covering table: indexes on the board, no card under itself.
    std::vector<std::vector<int>> covers(board_count);
    std::vector<int> covered_by(board_count, 0);
    for (const auto& [index, list] : level.Blocks) {
        if (index < 0 || index >= board_count) {
            refuse(fmt::format("Blocks: card {} is not on the board", index));
            continue;
        }
        for (int j : list) {
            if (j < 0 || j >= board_count) {
                refuse(fmt::format("{}: covers card {}, which is not on the board",
                                   Describe(level.Cards[index], false, level), j));
                continue;
            }
            covers[index].push_back(j);
            ++covered_by[j];
        }
    }
    {
        // Depth-first search for a card that ends up under itself.
        std::vector<int> state(board_count, 0); // 0 new, 1 on the path, 2 done
        std::function<int(int)> visit = [&](int i) -> int {
            state[i] = 1;
            for (int j : covers[i]) {
                if (state[j] == 1) return j;
                if (state[j] == 0) {
                    if (int found = visit(j); found >= 0) return found;
                }
            }
            state[i] = 2;
            return -1;
        };
        for (int i = 0; i < board_count; ++i) {
            if (state[i] != 0) continue;
            if (int found = visit(i); found >= 0) {
                refuse(fmt::format("{}: lies in a cover cycle", Describe(level.Cards[found], false, level)));
                break;
            }
        }
    }

    // Pairs: each group of keys and locks holds one of each, and so does each group of petards
    // and clouds.
    auto check_pairs = [&](CardType first, CardType second) {
        std::map<int, std::pair<int, int>> groups;
        std::map<int, const CardData*> sample;
        for (const CardData& card : level.Cards) {
            if (card.Type == first) ++groups[card.Group].first;
            if (card.Type == second) ++groups[card.Group].second;
            if (card.Type == first || card.Type == second) sample.emplace(card.Group, &card);
        }
        for (const auto& [group, counts] : groups) {
            if (counts.first != 1 || counts.second != 1) {
                refuse(fmt::format("{}: group {} holds {} {} and {} {}, not one of each",
                                   Describe(*sample[group], false, level), group, counts.first, ToString(first),
                                   counts.second, ToString(second)));
            }
        }
    };
    check_pairs(CardType::Key, CardType::Lock);
    check_pairs(CardType::Petard, CardType::Cloud);

    int bubbles = 0, bubble_fans = 0;
    const CardData* first_bubbles = nullptr;
    for (const CardData& card : level.Cards) {
        if (card.Type == CardType::BubblesCard) {
            ++bubbles;
            if (!first_bubbles) first_bubbles = &card;
        }
        if (card.Type == CardType::BubblesFan) ++bubble_fans;
    }
    if (bubbles > 0 && bubble_fans != 1) {
        refuse(fmt::format("{}: bubbles need exactly one bubbles fan, the level has {}",
                           Describe(*first_bubbles, false, level), bubble_fans));
    }

    for (const CardData& card : level.Cards) {
        if (card.Type == CardType::Petard) {
            std::vector<int> ids;
            if (card.BlockerTasks) {
                for (const PetardTask& task : *card.BlockerTasks) ids.push_back(task.Id);
            }
            std::sort(ids.begin(), ids.end());
            bool numbered = true;
            for (size_t k = 0; k < ids.size(); ++k) numbered = numbered && ids[k] == static_cast<int>(k);
            if (ids.size() < 2) {
                refuse(fmt::format("{}: a petard needs at least two tasks, it has {}", Describe(card, false, level),
                                   ids.size()));
            } else if (!numbered) {
                refuse(fmt::format("{}: its task ids are not 0..{}", Describe(card, false, level), ids.size() - 1));
            }
        }
        if (card.Type == CardType::Gift && card.Index < board_count && covered_by[card.Index] == 0) {
            refuse(fmt::format("{}: a gift must lie under another card", Describe(card, false, level)));
        }
        if (card.Type == CardType::Ladybug && board_count > 1 && card.Index < board_count) {
            std::set<int> under(covers[card.Index].begin(), covers[card.Index].end());
            under.erase(card.Index);
            if (static_cast<int>(under.size()) == board_count - 1) {
                refuse(fmt::format("{}: a ladybug card may not cover all the others", Describe(card, false, level)));
            }
        }
    }

    if (level.StreakSettings.MaxStreakNumber > kLongestStreak) {
        refuse(fmt::format("StreakSettings: a streak of {} is longer than {}", level.StreakSettings.MaxStreakNumber,
                           kLongestStreak));
    }
    for (size_t k = 0; k < level.StreakSettings.RewardsQueue.size(); ++k) {
        const StreakRewardType type = level.StreakSettings.RewardsQueue[k].Type;
        if (type != StreakRewardType::Card && type != StreakRewardType::Joker) {
            refuse(fmt::format("StreakSettings: reward {} is not a Card or a Joker", k));
        }
    }

    // Cards of one layer never cover each other, so one drawn over the middle of another hides a
    // card that is still in play, and a tap there may take either.
    for (int i = 0; i < board_count; ++i) {
        for (int j = i + 1; j < board_count; ++j) {
            const CardData& a = level.Cards[i];
            const CardData& b = level.Cards[j];
            if (a.Layer != b.Layer) continue;
            if (Inside(b, a.Position.x, a.Position.y) || Inside(a, b.Position.x, b.Position.y)) {
                refuse(fmt::format("{}: lies over the middle of card {} on the same layer {}; give one a higher layer",
                                   Describe(a, false, level), j, a.Layer));
            }
        }
    }

    // The outline, turned, must stay on the table between the counters and the piles, and clear
    // of the streak counter and of the panels in the top corners on every screen shape.
    for (const CardData& card : level.Cards) {
        const float angle = card.Rotation * 3.14159265f / 180.0f;
        const float w = CardCovers::CardWidth * 0.5f * std::abs(card.Size.x);
        const float h = CardCovers::CardHeight * 0.5f * std::abs(card.Size.y);
        const float ex = w * std::abs(std::cos(angle)) + h * std::abs(std::sin(angle));
        const float ey = w * std::abs(std::sin(angle)) + h * std::abs(std::cos(angle));
        const float x = card.Position.x, y = card.Position.y;
        if (x - ex < BoardArea::Left || x + ex > BoardArea::Right || y + ey > BoardArea::Top) {
            refuse(fmt::format("{}: lies off the screen at ({}, {})", Describe(card, false, level), x, y));
        } else if (y - ey < BoardArea::Bottom || Overlaps(card, kStreaksCounter) ||
                   std::any_of(std::begin(kScreenAspects), std::end(kScreenAspects), [&card](float aspect) {
                       const auto panels = TopPanels(aspect);
                       return std::any_of(panels.begin(), panels.end(),
                                          [&card](const TableRect& rect) { return Overlaps(card, rect); });
                   })) {
            refuse(fmt::format("{}: lies under the panels at ({}, {})", Describe(card, false, level), x, y));
        }
    }
    return problems;
}

} // namespace peaks
