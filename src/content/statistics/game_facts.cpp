#include "content/statistics/game_facts.h"

namespace peaks {

namespace {
std::unique_ptr<GameFacts>& Installed() {
    static std::unique_ptr<GameFacts> facts = std::make_unique<GameFacts>();
    return facts;
}
} // namespace

GameFacts& GameFacts::Current() {
    return *Installed();
}

void GameFacts::Set(std::unique_ptr<GameFacts> facts) {
    Installed() = facts ? std::move(facts) : std::make_unique<GameFacts>();
}

int32_t LevelsRoadFacts::GetAttempts(int32_t levelNumber) const {
    auto found = Attempts.find(levelNumber);
    return found == Attempts.end() ? 0 : found->second;
}

} // namespace peaks
