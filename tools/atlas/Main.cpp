// atlas OUT_DIR FONT SVG_DIR PNG_DIR KEY...
//
// Writes OUT_DIR/atlas.rgba, raw premultiplied texels, and OUT_DIR/atlas.txt, a record a line:
//     page WIDTH HEIGHT
//     sprite KEY NATIVE_WIDTH NATIVE_HEIGHT BORDER_LEFT TOP RIGHT BOTTOM  X Y WIDTH HEIGHT
//     glyph CODE ADVANCE LEFT BOTTOM RIGHT TOP  X Y WIDTH HEIGHT
//     kerning FIRST SECOND SHIFT
//     font SPREAD CAP_HEIGHT
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>

#include "Font.h"
#include "Picture.h"

namespace atlas {
namespace {

constexpr int kPageWidth = 4096;
constexpr int kMaxPageHeight = 4096;
// The page is drawn down to a quarter of its size, where a block of this side is one texel. Pictures start
// on a block and have a block of their own edge around them, so that no neighbour shines through.
constexpr int kBlock = 4;

struct Item {
    std::string record;
    Picture picture;
    int x = 0, y = 0;
};

template <class... Fields>
std::string Record(const Fields&... fields) {
    std::ostringstream line;
    ((line << fields << ' '), ...);
    return line.str();
}

std::string RootAttribute(const std::string& svg, const std::string& name, const std::string& fallback) {
    const size_t root = svg.find("<svg");
    const size_t at = svg.find(name + "=\"", root);
    if (at > svg.find('>', root)) return fallback;
    const size_t value = at + name.size() + 2;
    return svg.substr(value, svg.find('"', value) - value);
}

Item LoadSprite(const std::string& key, const std::string& svgDir, const std::string& pngDir) {
    const std::string svg = ReadFile(svgDir + "/" + key + ".svg");
    const Picture picture = LoadPng(pngDir + "/" + key + ".png");

    int left = 0, top = 0, right = 0, bottom = 0;
    std::istringstream border(RootAttribute(svg, "data-border", "0 0 0 0"));
    if (!(border >> left >> top >> right >> bottom) || std::min({left, top, right, bottom}) < 0 ||
        left + right > picture.width || top + bottom > picture.height)
        throw std::runtime_error(key + ": data-border must be \"left top right bottom\" within the picture");

    float scale = 0;
    std::istringstream(RootAttribute(svg, "data-scale", "1")) >> scale;
    if (scale <= 0 || scale > 1) throw std::runtime_error(key + ": data-scale must be above 0 and at most 1");

    return {Record("sprite", key, picture.width, picture.height, left, top, right, bottom),
            scale < 1 ? Shrink(picture, scale) : picture};
}

int BlocksFor(int texels) {
    return (texels + kBlock - 1) / kBlock + 2;
}

// Gives every item its place and returns the page's height.
int Pack(std::vector<Item>& items) {
    std::vector<stbrp_rect> places;
    for (const Item& item : items)
        places.push_back({0, BlocksFor(item.picture.width), BlocksFor(item.picture.height), 0, 0, 0});
    std::vector<stbrp_node> nodes(kPageWidth / kBlock);
    stbrp_context packer;
    stbrp_init_target(&packer, kPageWidth / kBlock, kMaxPageHeight / kBlock, nodes.data(),
                      static_cast<int>(nodes.size()));
    if (!stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size())))
        throw std::runtime_error(
            "the sprites do not fit on the page: store the big ones smaller (data-scale)");

    int height = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].x = (places[i].x + 1) * kBlock;
        items[i].y = (places[i].y + 1) * kBlock;
        height = std::max(height, (places[i].y + places[i].h) * kBlock);
    }
    return height;
}

void Paste(const Item& item, Picture& page) {
    const Picture& picture = item.picture;
    for (int y = -kBlock; y < (BlocksFor(picture.height) - 1) * kBlock; ++y)
        for (int x = -kBlock; x < (BlocksFor(picture.width) - 1) * kBlock; ++x)
            page.At(item.x + x, item.y + y) =
                picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
}

void Write(const std::string& outDir, const std::vector<Item>& items, const Font& font, int height) {
    Picture page(kPageWidth, height);
    std::ofstream index(outDir + "/atlas.txt");
    index << Record("page", page.width, page.height) << '\n';
    for (const Item& item : items) {
        Paste(item, page);
        index << item.record << Record(item.x, item.y, item.picture.width, item.picture.height) << '\n';
    }
    for (const auto& [first, second, shift] : font.kernings)
        index << Record("kerning", unsigned{first}, unsigned{second}, shift) << '\n';
    index << Record("font", font.spread, font.capHeight) << '\n';

    std::ofstream texels(outDir + "/atlas.rgba", std::ios::binary);
    texels.write(reinterpret_cast<const char*>(page.texels.data()),
                 static_cast<std::streamsize>(page.texels.size() * sizeof(Texel)));
    if (!index.flush() || !texels.flush()) throw std::runtime_error("cannot write to " + outDir);
}

void Run(std::span<char*> arguments) {
    if (arguments.size() < 5) throw std::runtime_error("usage: atlas OUT_DIR FONT SVG_DIR PNG_DIR KEY...");
    std::vector<Item> items{{Record("sprite white 100 100 0 0 0 0"), Picture(1, 1, {255, 255, 255, 255})}};
    for (const char* key : arguments.subspan(5))
        items.push_back(LoadSprite(key, arguments[3], arguments[4]));
    const Font font = BakeFont(arguments[2]);
    for (const auto& [code, advance, left, bottom, right, top, field] : font.glyphs)
        items.push_back({Record("glyph", unsigned{code}, advance, left, bottom, right, top), field});
    Write(arguments[1], items, font, Pack(items));
}

}  // namespace
}  // namespace atlas

int main(int count, char** arguments) {
    try {
        atlas::Run({arguments, static_cast<size_t>(count)});
    } catch (const std::exception& error) {
        std::cerr << "atlas: " << error.what() << '\n';
        return 1;
    }
}
