// An RGBA image in memory, decoded from PNG or JPEG and encoded to either (stb_image / stb_image_write).
//
//   std::optional<Image> img = Image::Decode(bytes);          // none: not an image, or larger than the
//   limits std::optional<ImageInfo> info = Image::ReadInfo(bytes);   // size from the header alone, no pixels
//   decoded std::optional<Bytes> png = img->EncodePng();
//
// Pixels are rows top to bottom, 4 bytes (R, G, B, A) each. Decoding checks the header's size against the
// limits before any pixel memory is allocated, so untrusted bytes cannot choose a huge allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

struct ImageInfo {
    int width = 0;
    int height = 0;
};

struct ImageLimits {
    int maxWidth = 8192;
    int maxHeight = 8192;
    std::int64_t maxPixels = 4096LL * 4096LL;

    bool Allows(int width, int height) const {
        return width > 0 && height > 0 && width <= maxWidth && height <= maxHeight &&
               static_cast<std::int64_t>(width) * height <= maxPixels;
    }
};

class Image {
  public:
    Image() = default;
    // A black, transparent image; std::invalid_argument for a negative size.
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    std::vector<std::uint8_t>& Pixels() { return pixels_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    static std::optional<ImageInfo> ReadInfo(const std::uint8_t* data, std::size_t size);
    static std::optional<ImageInfo> ReadInfo(const Bytes& bytes) {
        return ReadInfo(bytes.data(), bytes.size());
    }
    static std::optional<Image> Decode(const std::uint8_t* data, std::size_t size,
                                       const ImageLimits& limits = {});
    static std::optional<Image> Decode(const Bytes& bytes, const ImageLimits& limits = {}) {
        return Decode(bytes.data(), bytes.size(), limits);
    }

    // None for an empty image.
    std::optional<Bytes> EncodePng() const;
    // quality 1 to 100; the alpha channel is dropped.
    std::optional<Bytes> EncodeJpeg(int quality = 90) const;

    bool operator==(const Image&) const = default;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
