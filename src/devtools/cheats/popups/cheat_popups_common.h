#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

#include "ui/buttons/kiv_button.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Node;
class RecyclingList;
} // namespace engine

namespace peaks {

// The shell of both cheat popups: a close button, the black screen and the back key hide it, and
// the Apply button hides it and then applies its data.
class CheatPopup : public Popup {
public:
    KivButton* BtnClose() const { return btn_close_.Peek(); }
    KivButton* BtnApply() const { return btn_apply_.Peek(); }

protected:
    // Called once the popup has disappeared after Apply.
    virtual void ApplyData() = 0;
    // The list under "ScrollArea", made when the view is.
    virtual void InitList(engine::RecyclingList* list) = 0;

    void CreateGameObject() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { Hide(); }
    void OnBackClick() override { Hide(); }

private:
    void OnCloseClick() { Hide(); }
    void OnApplyClick() { Hide({this, &CheatPopup::OnApplyHidden}); }
    void OnApplyHidden() { ApplyData(); }

    engine::Ref<KivButton> btn_close_;
    engine::Ref<KivButton> btn_apply_;
};

} // namespace peaks

namespace peaks::cheat_popups {

// The pictures of the cheat popups (the marks and the stage buttons).
inline constexpr const char* kMarksAtlas = "devtools_atlas";

// The row and item kinds of the cheat popups' templates.
void RegisterKinds();
// The size of a row template's "Bg", on a throwaway copy.
glm::vec2 MeasureRow(const std::string& prefab);
// A fresh row from its template, detached.
std::unique_ptr<engine::Node> MakeRow(const std::string& prefab);
// The list inside "ScrollArea": a masked viewport whose "Content" holds the rows.
engine::RecyclingList* MakeScroller(engine::Node* area);
// Lays the list's parents out, so that a popup made this frame gives its list room.
void LayOut(engine::RecyclingList* list);
// A loaded picture at its native size; a missing one hides the image.
void ShowSprite(engine::Image* image, const std::string& sprite);
// The story's own text table, read once it is in.
void ReadTextTable(const std::string& id);

} // namespace peaks::cheat_popups
