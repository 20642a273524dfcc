#include "scripted/dialogues/dialogue.h"

#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/system/frame_time.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "scripted/dialogues/dialogue_components.h"
#include "scripted/dialogues_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/black_screen.h"
#include "ui/ui_resources.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/themed_location.h"

namespace peaks::dialogues {

namespace {
MapWorld* CurrentMapWorld() {
    auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Map());
    return map ? &map->World() : nullptr;
}
} // namespace

Dialogue::Dialogue() {
    Tween = KivTween::Create();
}

Dialogue::~Dialogue() {
    if (Tween) Tween->Kill();
    if (BlackScreen) BlackScreen->Kill();
}

void Dialogue::Create() {
    if (game_object_) return;
    engine::Node* root = ui_res::Instantiate(PrefabName, Game::Interfaces().CanvasNode());
    if (!root) return;
    game_object_ = root;
    root->SetName(PrefabName);
    ui_res::ReplaceImages(root);
    CanvasGroup = root->GetComponent<engine::CanvasGroup>();
    engine::Node* bubble = root->Find("TextBubble");
    Bubble = std::make_unique<TextBubble>(bubble);
    Characters = std::make_unique<CharactersController>(bubble ? bubble->Find("Characters") : nullptr);
    CharacterName = std::make_unique<dialogues::CharacterName>(bubble ? bubble->Find("CharacterName") : nullptr);
    Arrow = std::make_unique<CharacterArrow>(bubble ? bubble->Find("Arrow") : nullptr);
    for (const auto& character : Characters->LeftCharacters)
        character->OnSetListeners.Add(this, &Dialogue::OnSpeakerSet);
    for (const auto& character : Characters->RightCharacters)
        character->OnSetListeners.Add(this, &Dialogue::OnSpeakerSet);
    if (engine::Node* skip = root->Find("SkipButton")) {
        SkipButton = skip->GetComponent<KivButton>();
        SkipButtonCanvasGroup = skip->GetComponent<engine::CanvasGroup>();
        if (engine::Node* label = skip->Find("Image/Text")) SkipButtonLabel = label->GetComponent<engine::Text>();
    }
    if (engine::Text* label = SkipButtonLabel.Peek()) label->SetText(Game::Texts().Get(SkipButtonLabelText));
    if (KivButton* button = SkipButton.Peek()) button->OnClickListeners.Add(this, &Dialogue::Skip);
}

void Dialogue::Set(const DialogueSettings& settings) {
    Settings = settings;
    NextLine = 0;
    speaker_ = -1;
    if (!Characters) return;
    Characters->Clear();
    Characters->AddCharacters(Settings.Characters);
}

void Dialogue::Show() {
    Skipped = false;
    hiding_ = false;
    StopwatchStart = engine::FrameTime::RealSince();
    Lock();
    SetAlpha(0.0f);
    if (engine::Node* root = game_object_.Peek()) root->SetActive(true);
    if (MapWorld* world = CurrentMapWorld()) world->DisableInput();
    CreateBlackScreen();
    Tween->Reset(nullptr);
    Tween->FromTo({this, &Dialogue::SetAlpha}, 0.0f, 1.0f, ShowDuration)->SetEase(EaseType::SineIn);
    ShowNextLine();
}

void Dialogue::CreateBlackScreen() {
    // A dialogue shown over one still on screen takes over its black screen's place.
    if (BlackScreen) KillBlackScreen();
    BlackScreen = peaks::BlackScreen::Create();
    BlackScreen->OnClickListeners.Add(this, &Dialogue::ShowNextLine);
    BlackScreen->Show(ShowDuration, DarkAlpha, {this, &Dialogue::OnShowComplete});
}

void Dialogue::KillBlackScreen() {
    if (!BlackScreen) return;
    BlackScreen->OnClickListeners.Remove(this, &Dialogue::ShowNextLine);
    BlackScreen->Kill();
    BlackScreen = nullptr;
}

void Dialogue::OnShowComplete() {
    Unlock();
}

void Dialogue::ShowNextLine() {
    if (hiding_) return;
    if (NextLine >= static_cast<int>(Settings.Lines.size())) {
        Hide();
        return;
    }
    const DialogueLineSettings& line = Settings.Lines[static_cast<size_t>(NextLine)];
    if (Bubble) Bubble->SetText(line.Text);
    speaker_ = line.CharacterId;
    if (Characters) {
        Characters->ActivateCharacterById(line.CharacterId);
        if (Character* speaker = (*Characters)[line.CharacterId]) {
            speaker->SetEmotion(line.Emotion);
        } else {
            engine::log::Error("Dialogue {} line {} names no character {}", Settings.Id, NextLine, line.CharacterId);
        }
    }
    UpdateCharacterName(line.CharacterId);
    ++NextLine;
}

void Dialogue::OnSpeakerSet() {
    // The speaker's set came after its line: its name and arrow follow now.
    if (!hiding_ && speaker_ >= 0) UpdateCharacterName(speaker_);
}

void Dialogue::UpdateCharacterName(int character_index) {
    if (!Characters || !CharacterName) return;
    // The portraits were just resized and moved: lay the scene out before reading their places.
    if (engine::Canvas* canvas = Game::Interfaces().Canvas()) canvas->Layout();
    CharacterName->SetText(Characters->GetNameTextById(character_index));
    CharacterName->SetPosition(Characters->GetPositionById(character_index));
    CharacterName->SetHidden(Characters->GetNameIsHidden(character_index));
    Character* speaker = (*Characters)[character_index];
    if (Arrow) {
        if (engine::Node* arrow = Arrow->Transform ? Arrow->Transform->GetNode() : nullptr)
            arrow->SetActive(speaker != nullptr);
        if (speaker) Arrow->SetPositionByCharacter(*speaker);
    }
}

void Dialogue::Hide() {
    // Once: the last line's click, the skip button and the manager may all ask.
    if (hiding_ || !BlackScreen) return;
    hiding_ = true;
    const float seconds = static_cast<float>((engine::FrameTime::RealSince() - StopwatchStart));
    const QuestsManager& quests = Game::Quests();
    Game::Statistics().TrackDialogueFinish(Settings, seconds, Skipped,
                                           quests.Settings.Find(quests.GetLastCompletedQuest()));
    Lock();
    if (MapWorld* world = CurrentMapWorld()) world->EnableInput();
    BlackScreen->OnClickListeners.Remove(this, &Dialogue::ShowNextLine);
    BlackScreen->Hide(HideDuration, {this, &Dialogue::OnHideComplete});
    Tween->Reset(nullptr);
    Tween->FromTo({this, &Dialogue::SetAlpha}, 1.0f, 0.0f, HideDuration)->SetEase(EaseType::SineOut);
}

void Dialogue::Skip() {
    if (hiding_ || !BlackScreen) return;
    Skipped = true;
    Hide();
}

void Dialogue::OnHideComplete() {
    KillBlackScreen();
    Unlock();
    if (engine::Node* root = game_object_.Peek()) root->SetActive(false);
    hiding_ = false;
    speaker_ = -1;
    if (Settings.IdNext > 0) {
        Game::Dialogues().Show(Settings.IdNext);
        return;
    }
    OnCompleteListeners();
}

void Dialogue::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = CanvasGroup.Peek()) group->SetAlpha(alpha);
    if (engine::CanvasGroup* group = SkipButtonCanvasGroup.Peek()) group->SetAlpha(alpha);
}

} // namespace peaks::dialogues
