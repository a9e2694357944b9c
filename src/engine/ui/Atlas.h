#pragma once

#include <iosfwd>
#include <vector>

#include "engine/text/Font.h"
#include "engine/ui/Sprite.h"

namespace mm {

// What is where on the page that tools/atlas packs at build time. It is read once and never changes.
class Atlas {
public:
    static const Atlas& Get();

    ivec2 PageSize() const { return pageSize; }
    const Sprite::Facts* FindSprite(std::string_view key) const;
    const Sprite::Facts& White() const { return *white; }
    const Font& GetFont() const { return font; }

private:
    Atlas();
    void ReadRecord(const std::string& kind, std::istream& fields);
    Box ReadUv(std::istream& fields) const;

    ivec2 pageSize{0};
    std::vector<Sprite::Facts> sprites;  // Sorted by key.
    const Sprite::Facts* white = nullptr;
    Font font;
};

}  // namespace mm
