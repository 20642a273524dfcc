#pragma once

#include <array>

#include "engine/base/callback.h"
#include "ui/popups/popup.h"

namespace engine {
class Node;
class Text;
} // namespace engine

namespace peaks {

// What the map's place in the story and the gems are about: a picture of the current map with
// four short texts. A tap anywhere or the back key closes it.
class InfographicPopup : public Popup {
public:
    static constexpr const char* PopupName = "InfographicPopup";
    static constexpr const char* TextsFile = "infographic_popup_texts";
    static constexpr const char* TextFormat = "InfographicPopup_Text_{0}";
    static constexpr const char* TextNodeFormat = "text_{0}";
    static constexpr const char* TitleId = "InfographicPopup_Title";
    static constexpr int TextsCount = 4;

    static InfographicPopup* Open();
    static InfographicPopup* Open(Done on_close);

    Done OnCloseCallback;
    engine::Text* Text(int k) const { return k >= 1 && k <= TextsCount ? texts_[k - 1].Peek() : nullptr; }
    engine::Node* LocationImageAu18() const { return au18_.Peek(); }
    engine::Node* LocationImageAu19() const { return au19_.Peek(); }

protected:
    void CreateGameObject() override;
    void Appear() override;
    void OnBlackScreenClick() override { Close(); }
    void OnBackClick() override { Close(); }
    void OnDisappearComplete() override;
    void Clear() override;

private:
    void Close();

    std::array<engine::Ref<engine::Text>, TextsCount> texts_;
    engine::Ref<engine::Node> au18_;
    engine::Ref<engine::Node> au19_;
};

} // namespace peaks
