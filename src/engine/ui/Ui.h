#pragma once

#include <string>
#include <vector>

#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiComponent.h"

namespace mm {

class Canvas;
struct DrawList;

// All canvases of the launch: their layout, their drawing and what a finger finds on them.
// Reach it with Shared<Ui>().
class Ui {
public:
    // Something that the player can see or tap. The position is in pixels from the lower left corner.
    struct Sighting {
        std::string name;
        std::string text;
        vec2 position;
    };

    // While one exists, no finger finds anything.
    class [[nodiscard]] Deafness {
    public:
        Deafness();
        Deafness(const Deafness&) = delete;
        Deafness& operator=(const Deafness&) = delete;
        ~Deafness();
    };

    // The topmost object that stops a finger at that pixel, or null.
    SceneObject* HitTest(vec2 pixel);
    // The labels that are not clear, masked away or off the screen, in drawing order and without tags.
    std::vector<Sighting> VisibleTexts();
    // The interactable selectables that a tap would reach now, each with a pixel at which it would.
    std::vector<Sighting> ReachableControls();

    // For the engine.
    void Register(Canvas& canvas);
    void HandleInput() { router.Update(*this); }
    void Layout();
    void Draw(DrawList& list);

private:
    // A component that is drawn or takes the pointer.
    struct Item {
        UiComponent* part;
        UiScope scope;
        size_t treeOrder;
    };

    // Fills `items`, from the bottom of the pile to its top.
    void Collect();
    void Collect(const SceneObject& object, UiScope scope);
    SceneObject* HitTestCollected(vec2 pixel) const;
    std::optional<vec2> ReachablePixel(const Item& control) const;

    std::vector<Ref<Canvas>> canvases;
    std::vector<Item> items;
    PointerRouter router;
    int deafnessCount = 0;
};

}  // namespace mm
