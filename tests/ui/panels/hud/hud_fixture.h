/*
 * Registers builders that make small node trees under the names by which the HUD code asks for its
 * templates, so the panels run without loaded content. A test derives from the fixture, may
 * register further templates in the same way, and then opens real panels that find their children
 * by name. Nothing is built during setup: each tree is made when a panel asks for it.
 */
#pragma once

#include <string>

#include "../../ui_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "ui/buttons/kiv_button.h"
#include "ui/buttons/standard_buttons.h"

namespace test {

// The HUD's templates as small trees built in code, with the child names the panels look for.
class HudTest : public UiTest {
protected:
    // The base is set up first, since the registrations below build on its state.
    void SetUp() override {
        UiTest::SetUp();
        Template("SidebarTestPanel", {0, 1}, {20, -330}, {432, 700}, [](engine::Node* node) {
            node->CreateChild("IconsContainer")->AddComponent<engine::RectTransform>();
        });
        // The two icons share one shape, and only the timed one gets a TimerBg with a Timer text
        // inside. The flag is worked out here and captured by value, because the builder runs long
        // after the loop has ended.
        for (const char* name : {"SidebarIcon", "SidebarIconWithTimer"}) {
            const bool timer = std::string(name) == "SidebarIconWithTimer";
            Template(name, {0.5f, 0.5f}, {0, 0}, {191, 191}, [timer](engine::Node* node) {
                Child(node, "Image")->AddComponent<engine::Image>();
                Child(node, "AttentionIcon");
                if (timer) Child(Child(node, "TimerBg"), "Timer")->AddComponent<engine::Text>();
                node->AddComponent<peaks::KivButton>();
            });
        }
        // The two counters name their icon anchor differently, and only the coins panel has a
        // Plus. The names must match what each panel looks for.
        for (const char* name : {"CoinsPanel_TopLeft", "GemsPanel_TopLeft"}) {
            const bool coins = std::string(name) == "CoinsPanel_TopLeft";
            Template(name, {0, 1}, {175, -72}, {260, 96}, [coins](engine::Node* node) {
                node->AddComponent<peaks::InteractiveObject>();
                Child(node, "TmpCount")->AddComponent<engine::Text>();
                Child(node, coins ? "IconPositionTransform" : "IconPosition");
                if (coins) Child(node, "Plus");
            });
        }
        Template("LivesPanel", {0, 1}, {175, -72}, {260, 96}, [](engine::Node* node) {
            node->AddComponent<peaks::InteractiveObject>();
            Child(node, "TmpCount")->AddComponent<engine::Text>();
            Child(node, "TmpTimer")->AddComponent<engine::Text>();
            Child(node, "Plus");
            Child(node, "Icon");
        });
        Template("BtnPlayPanel", {1, 0}, {-230, 120}, {340, 150}, [](engine::Node* node) {
            engine::Node* button = Child(node, "BtnPlay");
            engine::Node* image = Child(button, "Image");
            image->AddComponent<engine::Image>();
            Child(image, "Text")->AddComponent<engine::Text>();
            // The button component goes on last, so its image and text children are already there
            // whenever it looks for them.
            button->AddComponent<peaks::BtnPlay>();
        });
    }

    // Registers a builder under the name; fill adds what sets one template apart from another.
    // Both anchors get the same point, so the tree is pinned there rather than stretched with its
    // parent.
    template <class F>
    static void Template(const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size, F fill) {
        // Everything is captured by value because the builder outlives this call, so a fill passed
        // in must not hold references to locals that are gone by then.
        peaks::ui_res::SetBuilder(name, [=](engine::Node* parent) {
            engine::Node* node = parent ? parent->CreateChild(name) : nullptr;
            if (!node) {
                // Asked for without a parent, the tree goes under the root of the current scene,
                // so it still has an owner and a place.
                auto* holder = engine::Scene::Current()->Root();
                node = holder->CreateChild(name);
            }
            auto* rect = node->AddComponent<engine::RectTransform>();
            rect->SetAnchors(anchor, anchor);
            rect->SetAnchoredPosition(position);
            rect->SetSizeDelta(size);
            fill(node);
            return node;
        });
    }

    // Adds the rectangle along with the node, as each child here is part of a canvas layout.
    static engine::Node* Child(engine::Node* parent, const char* name) {
        engine::Node* node = parent->CreateChild(name);
        node->AddComponent<engine::RectTransform>();
        return node;
    }

    static std::string TextOf(engine::Text* text) { return text ? text->GetText() : "<none>"; }
};

} // namespace test
