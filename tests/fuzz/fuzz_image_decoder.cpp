// libFuzzer target: picture bytes from anywhere (map thumbnails, the thumbnail folder) must decode within
// the limits or give none; nothing else. What decodes has the size its header gave and whole pixel rows.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/io/Image.h"

namespace {

void Check(const std::uint8_t* data, std::size_t size, std::optional<engine::ImageFormat> only) {
    engine::ImageLimits limits;
    limits.maxWidth = limits.maxHeight = 2048;
    limits.maxPixels = 2048LL * 2048LL;
    const auto info = engine::Image::ReadInfo(data, size, only);
    const auto image = engine::Image::Decode(data, size, limits, only);
    if (!image) return;
    const std::size_t expected =
        static_cast<std::size_t>(image->Width()) * static_cast<std::size_t>(image->Height()) * 4;
    if (!info || info->width != image->Width() || info->height != image->Height() ||
        !limits.Allows(image->Width(), image->Height()) || image->Pixels().size() != expected) {
        std::fprintf(stderr, "decoded picture does not match its header or the limits\n");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check(data, size, std::nullopt);
    Check(data, size, engine::ImageFormat::Png);
    Check(data, size, engine::ImageFormat::Jpeg);
    return 0;
}
