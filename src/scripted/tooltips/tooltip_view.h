#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "economy/reward.h"
#include "engine/base/object.h"
#include "scripted/tooltip_manager.h"

namespace engine {
class HorizontalLayout;
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class RewardItem;

// One kind of tooltip: its bubble, made from its template under the interface canvas on the
// first show and afterwards only switched on and off. It stands beside its target on the side the
// offset points to, its edge at the offset.
class TooltipView : public engine::Object {
public:
    explicit TooltipView(std::string prefab_name) : PrefabName(std::move(prefab_name)) {}
    ~TooltipView() override;

    void InitPosition(engine::Node* target, glm::vec2 offset);
    virtual void Show();
    virtual void Fill() {}
    virtual void Hide();
    glm::vec3 SetPosition(engine::Node* target, glm::vec2 offset);
    static TooltipSide GetSide(glm::vec2 offset);
    glm::vec3 GetPosition(engine::Node* target, glm::vec2 offset) const;
    glm::vec3 GetPositionForPerspective(engine::Node* target, glm::vec2 offset) const;
    static glm::vec2 UpdatePositionByCamera(glm::vec2 position);
    // The offset moved outwards by half the bubble, so the bubble's edge stands at the offset.
    glm::vec2 ShiftBySide(glm::vec2 offset) const;

    engine::Node* GameObject() const { return game_object_.Peek(); }
    // Teaches the templates the component kinds the tooltips' templates use.
    static void RegisterKinds();

    engine::Ref<engine::Image> Background;
    TooltipSide Side = TooltipSide::Right;
    engine::Ref<engine::Node> Target;
    glm::vec2 Offset{0.0f};
    std::string PrefabName;
    bool Showing = false;

protected:
    virtual void CreateGameObject();

    engine::Ref<engine::Node> game_object_;
};

class TextTooltipView : public TooltipView {
public:
    static constexpr const char* Prefab = "Tooltip";
    static std::vector<std::string> GetIdsToLoad() { return {Prefab}; }

    TextTooltipView() : TooltipView(Prefab) {}
    void Init(const std::string& text, engine::Node* target, glm::vec2 offset);
    void Show() override;

    engine::Ref<engine::Text> Tmp;
    std::string Text;

protected:
    void CreateGameObject() override;
};

// One item of a reward tooltip: its icon, its amount and the plus sign towards the next item.
class RewardTooltipViewItem : public engine::Object {
public:
    static constexpr const char* PrefabName = "RewardTooltipItem";

    void Init(engine::Node* parent);
    void SetRewardItem(const RewardItem& item);
    void SetPlusVisible(bool flag);
    void Kill();

    engine::Node* GameObject() const { return game_object_.Peek(); }

    engine::Ref<engine::Text> Count;
    engine::Ref<engine::Text> Plus;
    engine::Ref<engine::Image> Icon;
    glm::vec3 IconScale{1.0f};

private:
    engine::Ref<engine::Node> game_object_;
};

class RewardTooltipView : public TooltipView {
public:
    static constexpr const char* Prefab = "RewardTooltip";
    static std::vector<std::string> GetIdsToLoad() { return {Prefab, RewardTooltipViewItem::PrefabName}; }
    // Room left and right of the items row inside the bubble.
    static constexpr float RowPadding = 40.0f;

    RewardTooltipView() : TooltipView(Prefab) {}
    ~RewardTooltipView() override;
    void Init(const peaks::Reward& reward, engine::Node* target, glm::vec2 offset);
    void Fill() override;
    void Hide() override;
    void FillRewards();
    void CalcSize();

    peaks::Reward Reward;
    engine::Ref<engine::HorizontalLayout> ItemsContainer;
    std::vector<std::unique_ptr<RewardTooltipViewItem>> Items;

protected:
    void CreateGameObject() override;
};

} // namespace peaks
