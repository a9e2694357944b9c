#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "toolkit/widgets/PickerSource.h"

namespace mm {

class ExImage : public Image {
public:
    virtual void SetSprite(Sprite value) { sprite = value; }
};

// Shows its object only while it has a sprite.
class ExActivableImage final : public ExImage {
public:
    // Shows and hides the parent instead.
    bool activeParent = false;
    // Raised with true when the image is enabled and false when it is disabled, or the other way round.
    Event<bool> activeEvent;
    bool revertEvent = false;

    void SetSprite(Sprite value) override;

protected:
    void OnEnable() override { activeEvent.Raise(!revertEvent); }
    void OnDisable() override { activeEvent.Raise(revertEvent); }
};

// One of two sprites.
class ExToggleImage final : public ExImage {
public:
    Sprite activeSprite;
    Sprite inactiveSprite;
    bool isNativeSize = false;

    bool IsOn() const { return isOn; }
    void IsOn(bool value);

private:
    bool isOn = true;
};

// An image that takes its look from a picker source, by a number or an enumerator.
class ExPickerImage final : public ExImage {
public:
    SharedPickerSource source;

    void SetFrame(auto index) {
        if (source) source->SetFrame(*this, static_cast<int>(index));
    }
};

// The same for whatever graphic stands on its object.
class ExPickerComponent final : public Component {
public:
    SharedPickerSource source;
    Ref<Graphic> graphic;

    void SetFrame(auto index) {
        if (!graphic) graphic = Node().Get<Graphic>();
        if (source) source->SetFrame(*graphic, static_cast<int>(index));
    }
};

// Picks a sprite, a colour and a text for the image, the graphic and the label on its object.
class ImageSpritePicker : public Component {
public:
    std::vector<Sprite> frames;
    std::vector<Color> colors;
    std::vector<std::string> texts;
    bool isPixelPerfect = false;

    void setFrameIndex(int index);

protected:
    virtual Image& GetImage() const { return Node().Get<Image>(); }
    virtual void ChangeImageSprite(int index) { GetImage().sprite = frames.at(static_cast<size_t>(index)); }
};

// Rounds off the corners of the image on its object, if that has a sprite.
class ExRoundedCornersEffect final : public UiComponent {
public:
    float radius = 24;

    void Decorate(Painter& painter) const override;
};

}  // namespace mm
