/*
 * Sets up a level editor for each test and offers shortcuts to add cards, select them and press
 * keys. Focus, input and the current scene are shared by the whole process, so TearDown resets
 * them for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include "cardgame/logic/card_data.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "devtools/editor/editor_card_view.h"
#include "devtools/editor/editor_panels.h"
#include "devtools/editor/editor_views.h"
#include "devtools/editor/input_controller.h"
#include "devtools/editor/solitaire_editor.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace test {

// The level editor on a scene of its own, with an empty level, its panels and no camera.
class EditorTest : public testing::Test {
protected:
    using CardType = peaks::CardType;
    using View = peaks::EditorCardView;

    void SetUp() override {
        engine::Scene::SetCurrent(&scene_);
        editor_ = peaks::SolitaireEditor::Create(scene_.Root(), nullptr);
        editor_->Init();
    }
    // scene_ is destroyed after this, so the current scene must no longer point at it.
    void TearDown() override {
        engine::EventSystem::SetFocus(nullptr);
        engine::Input::Reset();
        engine::Scene::SetCurrent(nullptr);
    }

    View* Add(CardType type, float x, float y, int layer = 0) {
        View* view = editor_->AddNewCardToBoard(type, {x, y, 0.0f});
        // The layer is written straight into the data, so the node needs UpdateTransform to
        // follow.
        view->Data->Layer = layer;
        view->UpdateTransform();
        return view;
    }
    // The input controller and the editor are each told of the selection.
    void Select(View* view) {
        editor_->Input->SelectCard(view);
        editor_->SelectCard(view);
    }
    // One frame with the key going down, then one with it going up.
    void Key(const char* name) {
        engine::Input::Push(engine::InputEvent::KeyPress(name));
        engine::Input::Update();
        editor_->Input->Update();
        // The release lets the next Key() with the same name count as a new press.
        engine::Input::Push(engine::InputEvent::KeyRelease(name));
        engine::Input::Update();
        editor_->Input->Update();
    }
    std::vector<View*>& Board() { return editor_->Views->CardViews; }
    peaks::SolitaireLevelData& Level() { return *editor_->Level; }

    engine::Scene scene_;
    peaks::SolitaireEditor* editor_ = nullptr;
};

} // namespace test
