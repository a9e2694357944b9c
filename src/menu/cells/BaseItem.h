#pragma once

#include <optional>

#include "toolkit/widgets/ExImage.h"

namespace mm {

// A cell that shows the picture of anything that has an IconSprite, or nothing.
template <class T>
class BaseItem : public Component {
public:
    Ref<ExImage> iconImage;
    bool iconNativeSize = false;

    void Load(const std::optional<T>& item) {
        LoadIcon(item ? item->IconSprite() : Sprite());
        InternalLoad(item);
    }
    void LoadIcon(Sprite sprite) {
        iconImage->SetSprite(sprite);
        if (iconNativeSize) iconImage->SetNativeSize();
    }

protected:
    virtual void InternalLoad(const std::optional<T>& item) = 0;
};

}  // namespace mm
