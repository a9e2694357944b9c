/*
 * Swaps the sprites, colours and texts of image widgets, where a missing sprite can also hide the
 * object or its parent.
 */
#include "toolkit/widgets/ExImage.h"

#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"

namespace mm {

void ExActivableImage::SetSprite(Sprite value) {
    sprite = value;
    (activeParent ? *Node().Parent() : Node()).SetActive(static_cast<bool>(sprite));
}

void ExToggleImage::IsOn(bool value) {
    isOn = value;
    sprite = isOn ? activeSprite : inactiveSprite;
    if (isNativeSize) SetNativeSize();
}

// Each list is checked on its own, so their lengths may differ: with three frames and one colour,
// index 2 changes the sprite and keeps the colour.
void ImageSpritePicker::setFrameIndex(int index) {
    // This check keeps the at() in ChangeImageSprite from throwing.
    if (Picked(frames, index)) ChangeImageSprite(index);
    if (isPixelPerfect) GetImage().SetNativeSize();
    if (const Color* color = Picked(colors, index)) Node().Get<Graphic>().color = *color;
    if (const std::string* text = Picked(texts, index))
        if (auto* label = Node().Find<Label>()) label->SetText(*text);
}

void ExRoundedCornersEffect::Decorate(Painter& painter) const {
    if (const auto* image = Node().Find<Image>(); image && image->ShownSprite())
        painter.cornerRadius = radius;
}

}  // namespace mm
