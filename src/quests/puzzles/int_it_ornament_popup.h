#pragma once

#include <string>

#include "quests/puzzles/interactive_item_layers.h"

namespace peaks {

// The broken ornament: each tap on a piece puts it back; with every piece in place the ornament
// is glued, shows its two rewards and uncovers an easter egg, and a little later may be closed.
class IntItOrnamentPopup : public InteractiveItemEasterEgg {
public:
    static constexpr const char* PopupName = "IntItOrnamentPopup";
    static constexpr const char* SpeechText = "Interactive_Items_Ornament_Popup_Text";
    static constexpr const char* GemSprite = "quest_items_gem_purple";
    static constexpr float GlueDelay = 1.0f;
    static constexpr float UnlockDelay = 3.0f;

    ~IntItOrnamentPopup() override;

    static IntItOrnamentPopup* Open(QuestSettings& quest);

    void Reborn(const std::string& name) override;
    void ClickZone(engine::Node* obj);
    void Glue();
    void Unlock();
    void OnEasterEggsZoneClick(KivButton* button, const std::string& id) override;
    void OnHelpButtonClick() override;
    void SetAnimations() override;

    engine::OrderedMap<std::string, engine::Ref<KivButton>> OrnamentZones;
    engine::Animator* AnimOrnament() const { return anim_.Peek(); }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void Disappear() override;
    void Clear() override;

private:
    void StartGlue();
    void ShadeTheInterface();

    engine::Ref<engine::Animator> anim_;
    engine::Ref<engine::Node> flash_;
    engine::Ref<engine::Image> reward1_image_;
    engine::Ref<engine::Image> reward2_image_;
    KivTween* glue_tween_ = nullptr;
};

} // namespace peaks
