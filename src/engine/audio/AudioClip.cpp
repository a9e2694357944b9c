/*
 * Turns the bytes of a wave file into an AudioClip: the header is read at fixed offsets and
 * checked as a whole before the samples are copied out.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace mm {

AudioClip AudioClip::FromWave(std::string name, std::string_view bytes) {
    constexpr std::size_t kEncodingAt = 20, kChannelsAt = 22, kRateAt = 24, kBitsAt = 34, kDataTagAt = 36,
                          kDataSizeAt = 40, kHeaderSize = 44;
    constexpr int kPcm = 1, kHighestRate = 192000;
    auto u16 = [&](std::size_t at) { return std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8; };
    auto u32 = [&](std::size_t at) { return std::size_t(u16(at)) | std::size_t(u16(at + 2)) << 16; };

    // The size test comes first because the later terms index the header without a bounds check. A
    // file of 48 bytes passes only if its data size field says 48 - 44 = 4, so a file with
    // anything after the samples is refused too.
    const bool valid = bytes.size() >= kHeaderSize + sizeof(std::int16_t) && bytes.starts_with("RIFF") &&
                       bytes.substr(kDataTagAt, 4) == "data" && u16(kEncodingAt) == kPcm &&
                       u16(kBitsAt) == 16 && (u16(kChannelsAt) == 1 || u16(kChannelsAt) == 2) &&
                       u32(kRateAt) > 0 && u32(kRateAt) <= kHighestRate &&
                       u32(kDataSizeAt) == bytes.size() - kHeaderSize;
    if (!valid) throw std::runtime_error("The sound " + name + " is not a whole 16-bit wave file");

    AudioClip clip{std::move(name), u16(kChannelsAt), int(u32(kRateAt)), {}};
    // The samples are copied as raw bytes, and a wave file stores them low byte first.
    static_assert(std::endian::native == std::endian::little);
    clip.samples.resize(u32(kDataSizeAt) / sizeof(std::int16_t));
    std::memcpy(clip.samples.data(), bytes.data() + kHeaderSize, clip.samples.size() * sizeof(std::int16_t));
    return clip;
}

}  // namespace mm
