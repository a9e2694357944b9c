#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace mm {

// Paints several graphics in one colour.
class GroupColorUI final : public Component {
public:
    std::vector<Ref<Graphic>> graphics;
    // Multiplies the colour that each graphic had when the group first saw it, rather than replacing it.
    bool mul = false;

    Color GetColor() const { return color; }
    void SetColor(Color value);

protected:
    void OnEnable() override { SetColor(color); }

private:
    struct CacheGraphicColor {
        Ref<Graphic> key;
        Color color;
    };

    Color OwnColor(const Ref<Graphic>& graphic);

    Color color = kWhite;
    std::vector<CacheGraphicColor> cacheColor;
};

}  // namespace mm
