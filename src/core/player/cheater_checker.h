#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"

namespace peaks {

class SolitaireStatistics;

// Catches a level that was started and never ended because the game was closed or killed in
// the middle (say, to escape a loss). It keeps a copy of the running level's statistics in the
// saved game, saves whenever they change, and at the next start tells the live events, the
// difficulty tuning and the statistics that the level was lost.
class CheaterChecker : public engine::Object {
public:
    CheaterChecker();
    ~CheaterChecker() override;

    // First step of the game's start.
    void Init();
    void CheckLastGame();
    void UpdateData(SolitaireStatistics* data);
    // The snapshot's stored dictionary itself, saved under "anticheater".
    const engine::json::object& GetState() const;
    // Null leaves the snapshot empty.
    void ReadStates(const engine::json::object* states);
    bool LastGameIsNotFinished() const;

    engine::Event<> OnCheatLevelListeners;

private:
    std::unique_ptr<SolitaireStatistics> snapshot_;
    bool subscribed_ = false;
};

} // namespace peaks
