/*
 * Loads PNGs into premultiplied texels, shrinks pictures by averaging areas, and reads whole
 * files. Premultiplying on loading is what lets the shrinking average the four channels
 * independently: a transparent texel has no colour left to bleed into its neighbours. Files that
 * cannot be opened or decoded throw with their path.
 */
#include "Picture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace atlas {
namespace {

Texel Mean(const Picture& picture, float left, float top, float right, float bottom) {
    const auto overlap = [](int cell, float from, float to) {
        // The length of the cell that lies within the range. For 1.67 to 3.33 the cells 1, 2 and 3
        // count 0.33, 1 and 0.33.
        return std::min(static_cast<float>(cell + 1), to) - std::max(static_cast<float>(cell), from);
    };
    std::array<float, 4> sum{};
    // The size checks matter at the far edges, where rounding in the float bounds could otherwise
    // reach one texel too far.
    for (int y = static_cast<int>(top); y < picture.height && static_cast<float>(y) < bottom; ++y)
        for (int x = static_cast<int>(left); x < picture.width && static_cast<float>(x) < right; ++x)
            for (size_t channel = 0; channel < sum.size(); ++channel)
                sum[channel] += picture.At(x, y)[channel] * overlap(x, left, right) * overlap(y, top, bottom);
    Texel mean;
    for (size_t channel = 0; channel < sum.size(); ++channel)
        mean[channel] =
            static_cast<std::uint8_t>(std::lround(sum[channel] / (right - left) / (bottom - top)));
    return mean;
}

}  // namespace

Picture LoadPng(const std::string& path) {
    int width = 0, height = 0;
    // Asking for 4 channels gives an alpha for every texel, 255 where the image has none, so the
    // steps of 4 below hold for any PNG.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(path.c_str(), &width, &height, nullptr, 4),
                                                         stbi_image_free);
    if (!data) throw std::runtime_error("cannot read " + path);
    Picture picture(width, height);
    const stbi_uc* straight = data.get();
    for (Texel& texel : picture.texels) {
        const auto weighted = [&](int channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Full
            // alpha keeps the colour unchanged and zero alpha clears it.
            return static_cast<std::uint8_t>((straight[channel] * straight[3] + 127) / 255);
        };
        texel = {weighted(0), weighted(1), weighted(2), straight[3]};
        straight += 4;
    }
    return picture;
}

Picture Shrink(const Picture& picture, float scale) {
    const auto scaled = [scale](int length) {
        // At least 1, so that a very thin picture does not vanish.
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(length) * scale)));
    };
    Picture small(scaled(picture.width), scaled(picture.height));
    // Taken from the rounded sizes and not from the scale, so that the areas cover the picture
    // exactly. A width of 5 at scale 0.5 becomes 3, with steps of 1.67 and not 2.
    const float stepX = static_cast<float>(picture.width) / static_cast<float>(small.width);
    const float stepY = static_cast<float>(picture.height) / static_cast<float>(small.height);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            const float left = static_cast<float>(x) * stepX, top = static_cast<float>(y) * stepY;
            small.At(x, y) = Mean(picture, left, top, left + stepX, top + stepY);
        }
    return small;
}

std::string ReadFile(const std::string& path) {
    // Binary, because fonts are read through this too and their bytes must arrive unchanged. An
    // empty file gives an empty string and is no error.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace atlas
