// stb_image / stb_image_write behind Image.
#include "engine/io/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

void AppendToBytes(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

struct StbiFree {
    void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

}  // namespace

Image::Image(int width, int height) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("image size must not be negative");
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

std::optional<ImageInfo> Image::ReadInfo(const std::uint8_t* data, std::size_t size) {
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    if (stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels) != 1) return std::nullopt;
    return ImageInfo{w, h};
}

std::optional<Image> Image::Decode(const std::uint8_t* data, std::size_t size, const ImageLimits& limits) {
    auto info = ReadInfo(data, size);
    if (!info || !limits.Allows(info->width, info->height)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, StbiFree> pixels(
        stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4));
    if (!pixels || w != info->width || h != info->height) return std::nullopt;
    Image img(w, h);
    std::memcpy(img.pixels_.data(), pixels.get(), img.pixels_.size());
    return img;
}

std::optional<Bytes> Image::EncodePng() const {
    if (Empty()) return std::nullopt;
    Bytes out;
    if (stbi_write_png_to_func(AppendToBytes, &out, width_, height_, 4, pixels_.data(), width_ * 4) == 0) {
        return std::nullopt;
    }
    return out;
}

std::optional<Bytes> Image::EncodeJpeg(int quality) const {
    if (Empty()) return std::nullopt;
    if (quality < 1) quality = 1;
    if (quality > 100) quality = 100;
    Bytes out;
    if (stbi_write_jpg_to_func(AppendToBytes, &out, width_, height_, 4, pixels_.data(), quality) == 0) {
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
