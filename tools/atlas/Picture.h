#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace atlas {

// RGBA with premultiplied alpha.
using Texel = std::array<std::uint8_t, 4>;

// Texels, top row first.
struct Picture {
    Picture(int width, int height, Texel fill = {})
        : width(width), height(height), texels(static_cast<size_t>(width * height), fill) {}

    Texel& At(int x, int y) { return texels[static_cast<size_t>(y * width + x)]; }
    const Texel& At(int x, int y) const { return texels[static_cast<size_t>(y * width + x)]; }

    int width;
    int height;
    std::vector<Texel> texels;
};

Picture LoadPng(const std::string& path);
// Each new texel is the mean of the area that it covers. `scale` is above 0 and at most 1.
Picture Shrink(const Picture& picture, float scale);
std::string ReadFile(const std::string& path);

}  // namespace atlas
