// An RGBA image in memory, decoded from PNG (libpng) or JPEG (libjpeg-turbo) and encoded to either
// (stb_image_write).
//
//   std::optional<Image> img = Image::Decode(bytes);                    // PNG or JPEG, by its signature
//   std::optional<Image> png = Image::Decode(bytes, {}, ImageFormat::Png);  // that format only
//   std::optional<ImageInfo> info = Image::ReadInfo(bytes);             // size from the header alone
//   std::optional<Bytes> out = img->EncodePng();
//
// Pixels are rows top to bottom, 4 bytes (R, G, B, A) each. No other format is read. Decoding checks the
// header's size against the limits before any pixel memory is allocated, so untrusted bytes cannot choose
// a huge allocation; bytes that do not decode give none, never a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

enum class ImageFormat { Png, Jpeg };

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

    // The format by its signature; none for anything else.
    static std::optional<ImageFormat> FormatOf(const std::uint8_t* data, std::size_t size);

    // `only`: refuse any other format.
    static std::optional<ImageInfo> ReadInfo(const std::uint8_t* data, std::size_t size,
                                             std::optional<ImageFormat> only = std::nullopt);
    static std::optional<ImageInfo> ReadInfo(const Bytes& bytes,
                                             std::optional<ImageFormat> only = std::nullopt) {
        return ReadInfo(bytes.data(), bytes.size(), only);
    }
    static std::optional<Image> Decode(const std::uint8_t* data, std::size_t size,
                                       const ImageLimits& limits = {},
                                       std::optional<ImageFormat> only = std::nullopt);
    static std::optional<Image> Decode(const Bytes& bytes, const ImageLimits& limits = {},
                                       std::optional<ImageFormat> only = std::nullopt) {
        return Decode(bytes.data(), bytes.size(), limits, only);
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
