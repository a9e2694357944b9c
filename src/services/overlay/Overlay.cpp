/*
 * Small builders for UI made in code. Each picture or text becomes a child object positioned by
 * Placed, and the returned reference lets callers adjust it or nest more under its node. NewCanvas
 * gives the inactive root to build under, which the caller activates when it is complete. OnTap
 * then turns a finished graphic into a button.
 */
#include "services/overlay/Overlay.h"

#include "engine/scene/World.h"
#include "engine/ui/Selectable.h"

namespace mm::overlay {
namespace {

// Runs its action on a click. An empty std::function would throw there, so OnTap assigns one as
// soon as it adds the button.
class PlainButton final : public Selectable {
public:
    std::function<void()> action;

    void OnPointerClick(const PointerEvent&) override { action(); }
};

SceneObject& Placed(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Rect().SetAnchor(place.anchor).SetAnchoredPosition(place.position).SetSizeDelta(place.size);
    return object;
}

}  // namespace

void MakeCanvas(SceneObject& root, Layer layer) {
    // The enum value is the sorting order. Counting on from Banner = 900, Consent is 903 and Toast
    // 904, so a toast lies above the consent form.
    root.Add<Canvas>().sortingOrder = static_cast<int>(layer);
    root.Add<CanvasScaler>();
}

SceneObject& NewCanvas(std::string name, Layer layer) {
    // The second argument makes the object start inactive, so a half-built canvas is not shown.
    SceneObject& root = Shared<World>().Persistent().AddChild(std::move(name), false);
    MakeCanvas(root, layer);
    return root;
}

Image& Backdrop(SceneObject& parent, Color color) {
    // No sprite and an empty place: the colour alone fills the image, and Stretch replaces the
    // zero size.
    Image& image = Picture(parent, {}, {}, color);
    image.Rect().Stretch();
    image.raycastTarget = true;
    return image;
}

Image& Picture(SceneObject& parent, Sprite sprite, Place place, Color color) {
    auto& image = Placed(parent, "Picture", place).Add<Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

Label& Text(SceneObject& parent, std::string_view text, float size, Color color, Place place) {
    auto& label = Placed(parent, "Text", place).Add<Label>();
    label.SetText(text);
    label.fontSize = size;
    label.color = color;
    label.wrap = true;
    return label;
}

Label& Title(SceneObject& parent, std::string_view text, float size, Place place) {
    // Takes wrapping and placement from Text, then adds the outline in kInk.
    Label& label = Text(parent, text, size, kWhite, place);
    label.outlineColor = kInk;
    label.outlineWidth = 0.1f;
    label.outlineDrop = 0.06f;
    return label;
}

void OnTap(Graphic& graphic, std::string name, std::function<void()> action) {
    // Replaces the general name that Placed gave, such as "Picture", so each control can be told
    // apart by name.
    graphic.Node().name = std::move(name);
    auto& button = graphic.Node().Add<PlainButton>();
    button.targetGraphic = graphic;
    button.action = std::move(action);
}

}  // namespace mm::overlay
