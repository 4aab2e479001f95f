// PNG and JPEG through Image: round trips, header-only size and the size limits.
#include "engine/io/Image.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Image Pattern(int w, int h) {
    Image img(w, h);
    for (std::size_t i = 0; i < img.Pixels().size(); ++i) img.Pixels()[i] = static_cast<std::uint8_t>(i * 13);
    return img;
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

}  // namespace
}  // namespace engine
