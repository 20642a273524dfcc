#pragma once

#include <glm/vec3.hpp>

#include <memory>

#include "ui/panels/level/btn_booster.h"

namespace engine {
class Node;
}

namespace peaks {

class PrestartBoosterSettings;
enum class PrestartBoosterId : int32_t;

// The toggle of one prestart booster on the level start, lose and replay popups: it selects the
// booster for the next deal, opens the purchase when none is owned, and shows free and
// time-limited infinite boosters, whose timer it follows on the game clock.
class BtnPrestartBooster : public KivButton {
public:
    static inline const glm::vec3 TooltipOffset{0, 80, 0};
    // The label of a closed booster, under its icon: the level that opens it.
    static constexpr const char* LockedName = "Locked";
    static constexpr const char* LockedTextName = "TmpLocked";
    static constexpr const char* LockedTextId = "PrestartBooster_LockedShort";

    PrestartBoosterId PrestartBooster{};
    std::unique_ptr<BtnBoosterMark> Mark;
    engine::Node* SelectGlow = nullptr;
    bool OnMainRoad = false;
    const PrestartBoosterSettings* Settings = nullptr;
    bool Selected = false;
    bool Free = false;
    bool Infin = false;
    bool ListeningServerTime = false;

    ~BtnPrestartBooster() override;
    PrestartBoosterId Id() const { return PrestartBooster; }
    void Init() override;
    void Clear() override;
    void SetMouseDown(bool value) override;
    void StartListeningBooster(int32_t level_number, bool on_main_road);
    void StopListeningBooster();
    void SetSelected(bool value);
    void Redraw();
    void UpdateInfin();

private:
    void ShowLocked(bool locked);
    void OnClick();
    void OnClickDisabled();
    void OnServerTimeChange();
    void OnPrestartBoosterChange(PrestartBoosterId id);
    void ListenToClock();
    void StopListeningToClock();
    void ShowSelectGlow(bool on);
    bool listening_ = false;
};

} // namespace peaks
