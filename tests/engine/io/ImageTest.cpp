// PNG and JPEG through Image: round trips, header-only size, the size limits and hostile files.
#include "engine/io/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

Image Pattern(int w, int h) {
    Image img(w, h);
    for (std::size_t i = 0; i < img.Pixels().size(); ++i) img.Pixels()[i] = static_cast<std::uint8_t>(i * 13);
    return img;
}

Bytes Fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(TP_SOURCE_DIR) / "tests" / "fixtures" / "pictures" / name,
                     std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Image, PngRoundTripsExactlyAndJpegKeepsSize) {
    const Image img = Pattern(7, 5);
    const auto png = img.EncodePng();
    ASSERT_TRUE(png);
    EXPECT_EQ(Image::ReadInfo(*png)->width, 7);
    EXPECT_EQ(Image::Decode(*png), img);

    const auto jpg = img.EncodeJpeg(80);
    ASSERT_TRUE(jpg);
    const auto back = Image::Decode(*jpg);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 7);
    EXPECT_EQ(back->Height(), 5);
    EXPECT_EQ(Image::ReadInfo(*jpg)->height, 5);
    EXPECT_FALSE(Image{}.EncodePng());
}

TEST(Image, RefusesGarbageAndImagesOverTheLimits) {
    EXPECT_FALSE(Image::Decode(Bytes{1, 2, 3, 4, 5}));
    EXPECT_FALSE(Image::Decode(Bytes{}));
    const auto png = *Pattern(40, 10).EncodePng();
    ImageLimits small;
    small.maxWidth = 32;
    EXPECT_FALSE(Image::Decode(png, small));
    small = ImageLimits{};
    small.maxPixels = 399;
    EXPECT_FALSE(Image::Decode(png, small));
    EXPECT_TRUE(Image::Decode(png));
}

TEST(Image, ReadsOnlyTheFormatAskedFor) {
    const auto png = *Pattern(4, 4).EncodePng();
    const auto jpg = *Pattern(4, 4).EncodeJpeg();
    EXPECT_TRUE(Image::Decode(png, {}, ImageFormat::Png));
    EXPECT_FALSE(Image::Decode(png, {}, ImageFormat::Jpeg));
    EXPECT_TRUE(Image::Decode(jpg, {}, ImageFormat::Jpeg));
    EXPECT_FALSE(Image::Decode(jpg, {}, ImageFormat::Png));
    EXPECT_FALSE(Image::ReadInfo(jpg, ImageFormat::Png));
}

// Files that crashed, hung or over-allocated an all-format decoder: each is no picture at all.
TEST(Image, HostileFilesGiveNoPicture) {
    for (const char* name :
         {"pnm16_header.pgm", "radiance_header.hdr", "pnm_overflow.ppm", "jpeg_huffman_overrun.jpg",
          "jpeg_huge.jpg", "png_no_idat.png", "png_claims_large.png", "png_huge.png", "png_truncated.png"}) {
        const Bytes bytes = Fixture(name);
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_FALSE(Image::Decode(bytes)) << name;
    }
    // Sizes come from the header alone: the oversized ones are known, and refused, without pixels.
    EXPECT_EQ(Image::ReadInfo(Fixture("png_huge.png")).value_or(ImageInfo{}).width, 100000);
    EXPECT_EQ(Image::ReadInfo(Fixture("jpeg_huge.jpg")).value_or(ImageInfo{}).height, 65000);
}

}  // namespace
}  // namespace engine
