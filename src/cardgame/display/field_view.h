#pragma once

#include <glm/vec3.hpp>

#include <memory>

#include "engine/scene/component.h"

namespace peaks {

class AudioHelper;
class BoardView;
class DoubleJokerBoosterView;
class Field;
class FieldEffects;
class FieldViews;
class ISolitaireBridge;
class PeekBoosterView;
class PlaneBoosterView;
class StreaksCounterView;

// The root of the card table on screen. It owns the registry of what is drawn for a level
// (Views), the registry of running effects (Effects), the board's piles, the streaks counter, the
// sound output and the fixed booster views of the scene. The logic binds its Field here when a
// level attempt is built and clears the view when the attempt ends; the next attempt starts with
// an empty registry and full pools.
class FieldView : public engine::Component {
public:
    static inline const glm::vec3 StreaksHiddenOffset{0, 2.5f, 0};
    // The table is 19.2 by 10.8 units; a screen narrower than 16:9 shows more height, so that the
    // table's sides (the streak counter, the piles) stay on screen.
    static constexpr float TableHalfWidth = 9.6f;
    // Half the height that the table's camera shows at the table's depth on the current screen.
    static float VisibleHalfHeight();

    FieldView();
    ~FieldView() override;

    FieldEffects* Effects() const { return effects_.get(); }
    FieldViews* Views() const { return views_.get(); }
    BoardView* GetBoardView() const { return board_view_; }
    StreaksCounterView* Streaks() const { return streaks_; }
    AudioHelper* Audio() const { return audio_.get(); }
    PlaneBoosterView* GetPlaneBoosterView() const { return plane_booster_view_; }
    PeekBoosterView* GetPeekBoosterView() const { return peek_booster_view_; }
    DoubleJokerBoosterView* GetDoubleJokerBoosterView() const { return double_joker_booster_view_; }
    // The scene's ladybug of the ladybug card kind; its view class comes with that kind.
    engine::Node* LadybugView() const { return ladybug_view_; }

    Field* GetField() const { return field_; }
    // Set by the field's constructor.
    void SetField(Field* field) { field_ = field; }
    // The bridge of the bound field, or null.
    ISolitaireBridge* Bridge() const;
    // Makes the sound output from the first bridge it is given; later calls keep it.
    void SetBridge(ISolitaireBridge* bridge);

    const glm::vec3& StreaksStartPos() const { return streaks_start_pos_; }
    const glm::vec3& StreaksHiddenPos() const { return streaks_hidden_pos_; }

    // Ends the level's display: the counter back to 0, effects dropped, piles emptied, every view
    // killed, the booster views reset.
    void Clear();

protected:
    void Awake() override;

private:
    std::unique_ptr<FieldEffects> effects_;
    std::unique_ptr<FieldViews> views_;
    std::unique_ptr<AudioHelper> audio_;
    BoardView* board_view_ = nullptr;
    StreaksCounterView* streaks_ = nullptr;
    PlaneBoosterView* plane_booster_view_ = nullptr;
    PeekBoosterView* peek_booster_view_ = nullptr;
    DoubleJokerBoosterView* double_joker_booster_view_ = nullptr;
    engine::Node* ladybug_view_ = nullptr;
    Field* field_ = nullptr;
    glm::vec3 streaks_start_pos_{0};
    glm::vec3 streaks_hidden_pos_{0};
};

} // namespace peaks
