#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"

namespace mm {

class Graphic;

// One look for each index, such as a frame for each rarity. An index without a look changes nothing.
class PickerSource {
public:
    virtual ~PickerSource() = default;
    virtual void SetFrame(Graphic& graphic, int index) const = 0;
};

using SharedPickerSource = std::shared_ptr<const PickerSource>;

class PickerColorSource final : public PickerSource {
public:
    explicit PickerColorSource(std::vector<Color> colors) : colors(std::move(colors)) {}
    void SetFrame(Graphic& graphic, int index) const override;

    std::vector<Color> colors;
};

// For images only.
class PickerSpriteSource final : public PickerSource {
public:
    explicit PickerSpriteSource(std::vector<Sprite> sprites) : sprites(std::move(sprites)) {}
    void SetFrame(Graphic& graphic, int index) const override;

    std::vector<Sprite> sprites;
};

// Each index has sources of its own, which are all asked for that same index.
class PickerMultiSource final : public PickerSource {
public:
    struct MultiSource {
        std::vector<SharedPickerSource> sources;
    };

    explicit PickerMultiSource(std::vector<MultiSource> sources) : sources(std::move(sources)) {}
    void SetFrame(Graphic& graphic, int index) const override;

    std::vector<MultiSource> sources;
};

// The entry at that index, or null.
template <class T>
const T* Picked(const std::vector<T>& entries, int index) {
    return index >= 0 && index < std::ssize(entries) ? &entries[static_cast<size_t>(index)] : nullptr;
}

}  // namespace mm
