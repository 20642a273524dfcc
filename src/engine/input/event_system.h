#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/camera.h"

namespace engine {

class Component;
class Node;
class Scene;

// Turns the frame's pointer state into pointer events on what lies under the pointer. The
// interface is searched first: canvas graphics that catch rays, topmost in drawing order, inside
// their masks and not under a canvas group that lets rays through. Then the world: 2D colliders
// through each camera, the last drawn first, on the layers of the camera's mask and of the
// picking mask. Events go to the first pointer handler on the hit node or above it (see
// PointerHandler), so whatever covers a button keeps it from reacting.
//
// The game can switch all pointer events off while it locks input, and the interface's hits
// alone (a scene over the board that only its own objects may take).
class EventSystem {
public:
    struct Hit {
        Node* node = nullptr;
        Camera* camera = nullptr;
        glm::vec3 world{0, 0, 0};
        bool interface = false;
    };
    // A camera's view of one screen point: its ray and the layers it sees.
    struct View {
        Camera* camera = nullptr;
        Camera::Ray ray;
        uint32_t culling_mask = 0xFFFFFFFFu;
    };

    // Once a frame, after Input::Update and before the scene updates.
    static void Update(Scene& scene);
    // Forgets hovered, pressed and dragged objects, and restores the switches.
    static void Reset();

    static bool Enabled();
    static void SetEnabled(bool enabled);
    // The mouse leaves what it is over and enters it again at the next update. A lock that
    // refuses pointer events also refuses the enter of an object that came under a resting
    // pointer meanwhile; without a fresh enter, that object would never count as under it.
    static void Rehover();
    static void SetInterfaceEnabled(bool enabled);
    static uint32_t WorldMask();
    static void SetWorldMask(uint32_t mask);

    // Whether a pointer (0: the mouse) is over an interface graphic of the current scene.
    static bool IsOverInterface(int pointer_id = 0);
    // What lies under a screen point, seen through every running camera.
    static Hit Pick(const Scene& scene, glm::vec2 screen);
    // The same through given views of the world, topmost first.
    static Hit PickThrough(const Scene& scene, glm::vec2 screen, const std::vector<View>& views);

    // The component that took the last press (a text field reads keys only while it has it).
    static Component* Focused();
    static void SetFocus(Component* component);
};

} // namespace engine
