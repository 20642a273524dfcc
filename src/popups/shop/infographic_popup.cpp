/*
 * Shows a titled picture for the current map with its numbered texts and tells the opener when the
 * popup has gone. The opener's callback waits in OnCloseCallback; Open, Close and
 * OnDisappearComplete each move it out before running it or passing it on, so no two of them run
 * the same one.
 */
#include "popups/shop/infographic_popup.h"

#include <utility>

#include "core/game.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "popups/level/level_exit_popups_common.h"

namespace peaks {

InfographicPopup* InfographicPopup::Open() {
    return Open(nullptr);
}

InfographicPopup* InfographicPopup::Open(Done on_close) {
    auto* popup = CreateToOpen<InfographicPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    // Set after LoadAndShow, since a popup that fails within that call may go through Clear, which
    // would drop the callback unrun.
    popup->OnCloseCallback = std::move(on_close);
    // Gone already (its template missing): the opener is not kept waiting.
    if (popup->GetStage() == Stage::Pooled) {
        Done callback = std::move(popup->OnCloseCallback);
        popup->OnCloseCallback = nullptr;
        if (callback) callback();
    }
    return popup;
}

void InfographicPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    au18_ = view->FindDeep("LocationImageAu18");
    au19_ = view->FindDeep("LocationImageAu19");
    for (int k = 1; k <= TextsCount; ++k)
        texts_[k - 1] = level_popups::ComponentDeep<engine::Text>(view, FormatPattern(TextNodeFormat, {k}));
}

void InfographicPopup::Appear() {
    if (PopupBg* bg = GetPopupBg(); bg && bg->Title()) bg->Title()->SetText(Game::Texts().Get(TitleId));
    const Location* map = Game::Locations().Map();
    // With no map, or one that is neither Au18 nor Au19, both pictures are switched off.
    const LocationId id = map ? map->Id() : LocationId::None;
    if (auto* image = au18_.Peek()) image->SetActive(id == LocationId::Au18);
    if (auto* image = au19_.Peek()) image->SetActive(id == LocationId::Au19);
    for (int k = 1; k <= TextsCount; ++k)
        if (auto* text = texts_[k - 1].Peek()) text->SetText(Game::Texts().Get(FormatPattern(TextFormat, {k})));
    Popup::Appear();
}

void InfographicPopup::Close() {
    Done callback = std::move(OnCloseCallback);
    OnCloseCallback = nullptr;
    Hide(std::move(callback));
}

void InfographicPopup::OnDisappearComplete() {
    // A picture that never came up still lets its opener go on.
    Done callback = std::move(OnCloseCallback);
    // Close has already emptied the field, so a callback found here means the popup left another
    // way.
    OnCloseCallback = nullptr;
    Popup::OnDisappearComplete();
    if (callback) callback();
}

void InfographicPopup::Clear() {
    // Forgets the opener without calling it, so a reused popup cannot run an old callback.
    OnCloseCallback = nullptr;
    Popup::Clear();
}

} // namespace peaks
