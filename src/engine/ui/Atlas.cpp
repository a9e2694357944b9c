/*
 * Reads the index of the picture atlas once, on first use, and answers lookups of sprites by key.
 * The constructor passes each record to ReadRecord, then sorts the sprites so that FindSprite can
 * search by halves. The atlas texture is described separately, on the first call of AtlasTexture,
 * and takes its size from the index.
 */
#include "engine/ui/Atlas.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Shared.h"
#include "engine/render/DrawList.h"

namespace mm {
namespace {

// As many as the gaps between the pictures allow.
constexpr int kLevels = 3;

struct Page {
    Page() {
        texture.size = Atlas::Get().PageSize();
        texture.levels = kLevels;
        texture.file = AssetPath("atlas.rgba");
    }
    Texture texture;
};

}  // namespace

const Texture& AtlasTexture() {
    return Shared<Page>().texture;
}

const Atlas& Atlas::Get() {
    static const Atlas atlas;
    return atlas;
}

Atlas::Atlas() {
    const std::string path = AssetPath("atlas.txt");
    // A file that cannot be opened yields no records and so fails the check at the end.
    std::ifstream index(path);
    std::string kind;
    while (index >> kind)
        ReadRecord(kind, index);
    std::ranges::sort(sprites, {}, &Sprite::Facts::key);
    // This points into `sprites`, so it is taken after the sort, and the list must not change
    // afterwards.
    white = FindSprite("white");
    // The font's record is the last one.
    if (!white || font.capHeight <= 0) throw std::runtime_error(path + " is missing or damaged");
}

const Sprite::Facts* Atlas::FindSprite(std::string_view key) const {
    // Gives the first key not less than the wanted one, which may be a different key or the end of
    // the list.
    const auto at = std::ranges::lower_bound(sprites, key, {}, &Sprite::Facts::key);
    return at != sprites.end() && at->key == key ? &*at : nullptr;
}

void Atlas::ReadRecord(const std::string& kind, std::istream& fields) {
    if (kind == "page") {
        // Must come before the sprites and glyphs in the file, since ReadUv divides by it.
        fields >> pageSize.x >> pageSize.y;
    } else if (kind == "sprite") {
        auto& [key, size, border, uv] = sprites.emplace_back();
        fields >> key >> size.x >> size.y >> border.left >> border.top >> border.right >> border.bottom;
        uv = ReadUv(fields);
    } else if (kind == "glyph") {
        auto& [code, advance, box, uv] = font.glyphs.emplace_back();
        fields >> code >> advance >> box.min.x >> box.min.y >> box.max.x >> box.max.y;
        uv = ReadUv(fields);
    } else if (kind == "kerning") {
        auto& [pair, shift] = font.kernings.emplace_back();
        fields >> pair.first >> pair.second >> shift;
    } else if (kind == "font") {
        fields >> font.spread >> font.capHeight;
    }
}

Box Atlas::ReadUv(std::istream& fields) const {
    vec2 corner{0}, size{0};
    fields >> corner.x >> corner.y >> size.x >> size.y;
    const vec2 page(pageSize);
    // The box's min takes the larger y. On a page of 1000 by 1000, corner (100, 200) and size (50,
    // 40) give min (0.1, 0.24) and max (0.15, 0.2).
    return {(corner + vec2(0, size.y)) / page, (corner + vec2(size.x, 0)) / page};
}

}  // namespace mm
