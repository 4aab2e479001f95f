// The thumbnail's custom block: its thirteen properties, skipping unknown ones and refusing bad frames.
#include "levels/save/SaveTexture.h"

#include <gtest/gtest.h>

#include "levels/save/GameSaveData.h"
#include "levels/save/SaveBytes.h"
#include "levels/save/SaveFormat.h"
#include "levels/save/SaveTestRecords.h"

namespace TamselPuzzle {
namespace {

using testing::SaveBytes;

// Property names in stored order, read by walking the frames of the encoded block.
std::vector<std::string> PropertyNames(const engine::Bytes& value) {
    SaveReader r(value.data(), value.size());
    EXPECT_TRUE(r.ReadHasValue());
    // 0x66 opens the block and 0x67 closes it; the eight bytes after the opening tag give the
    // position of the closing one, counted from the start of the data.
    r.Expect(0x66, "custom block");
    const std::size_t end = r.ReadEndOffset(0x67);
    std::vector<std::string> names;
    while (r.Position() < end) {
        r.Expect(0x64, "property");
        names.push_back(r.ReadString());
        // Jumps over the value without parsing it. The end offset is the position of the
        // property's 0x65 byte, so one past it lies the next property or the end of the block.
        r.SkipTo(r.ReadEndOffset(0x65) + 1);
    }
    // The closing byte has to be the last one, so nothing may follow the block.
    EXPECT_EQ(end, value.size() - 1);
    return names;
}

// A texture block built by hand from property blocks with correct end offsets.
struct TextureBlock {
    SaveBytes b;
    // Holds one position, that of the block's own end offset, which Close fills in; the offsets of
    // properties are patched at once in prop.
    std::vector<std::size_t> patches;
    TextureBlock() {
        // A has-value byte, then the opening tag, so the offset reserved next sits at byte 2.
        b.u8(1).u8(0x66);
        patches.push_back(b.b.size());
        b.i64(0);
    }
    template <class Fn>
    TextureBlock& prop(std::string_view name, Fn value) {
        b.u8(0x64).str(name);
        const std::size_t at = b.b.size();
        // Eight bytes are reserved here because the end is known only after the value has been
        // written.
        b.i64(0);
        value(b);
        // Patched before 0x65 is appended, so the offset points at that closing byte and not past
        // it.
        Patch(at, b.b.size());
        b.u8(0x65);
        return *this;
    }
    void Patch(std::size_t at, std::size_t v) {
        // Lowest byte first: 300 becomes 0x2C, 0x01 and six zeros.
        for (int i = 0; i < 8; ++i) b.b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    engine::Bytes Close() {
        // Call Close once, after the last property: anything added later would lie behind the
        // closing tag and outside the patched offset.
        Patch(patches[0], b.b.size());
        b.u8(0x67);
        return b.b;
    }
};

TEST(SaveTexture, WritesThirteenPropertiesInOrder) {
    const auto tex = *SaveTexture::FromImage(testing::TestImage(16, 9));
    const std::vector<std::string> expected = {
        "width",     "height",    "rawTextureData", "dimension",  "filterMode", "anisoLevel", "wrapMode",
        "wrapModeU", "wrapModeV", "wrapModeW",      "mipMapBias", "name",       "hideFlags"};
    EXPECT_EQ(PropertyNames(SaveFormat::Encode(tex)), expected);

    const auto back = SaveFormat::Decode<SaveTexture>(SaveFormat::Encode(tex));
    EXPECT_EQ(back->width, 16);
    EXPECT_EQ(back->height, 9);
    EXPECT_EQ(back->DecodeImage(), testing::TestImage(16, 9));
}

TEST(SaveTexture, ReaderSkipsUnknownPropertiesAndTakesSizeFromThePng) {
    const auto png = *testing::TestImage(4, 3).EncodePng();
    TextureBlock t;
    // Rank 1, length 3, then three elements with a has-value byte each. The reader does not know
    // the name, so it has to rely on the frame to get past this.
    t.prop("isReadable", [](SaveBytes& b) { b.u8(1).i32(1).i32(3).u8(1).u8(9).u8(1).u8(9).u8(1).u8(9); });
    // Contradicts the 4 by 3 picture on purpose; the checks below expect the picture's size to
    // win.
    t.prop("width", [](SaveBytes& b) { b.u8(1).i32(999); });
    t.prop("rawTextureData", [&](SaveBytes& b) {
        b.u8(1).i32(1).i32(static_cast<std::int32_t>(png.size()));
        for (auto byte : png) b.u8(1).u8(byte);
    });
    // Sets all three axes; wrapModeV, stored after it, then replaces one, which leaves Clamp,
    // Mirror, Clamp.
    t.prop("wrapMode", [](SaveBytes& b) { b.u8(1).str("Clamp"); });
    t.prop("wrapModeV", [](SaveBytes& b) { b.u8(1).str("Mirror"); });
    t.prop("hideFlags", [](SaveBytes& b) { b.u8(1).str("HideInHierarchy, DontSaveInEditor"); });
    t.prop("futureThing", [](SaveBytes& b) { b.u8(1).str("anything at all"); });
    engine::Bytes bytes = t.Close();
    bytes.push_back(0xAB);  // whatever follows the block is not the block's

    SaveReader r(bytes.data(), bytes.size());
    std::optional<SaveTexture> tex;
    ReadSaveValue(r, tex);
    ASSERT_TRUE(tex);
    EXPECT_EQ(r.Remaining(), 1u);
    EXPECT_EQ(tex->width, 4);
    EXPECT_EQ(tex->height, 3);
    EXPECT_EQ(tex->png, png);
    EXPECT_EQ(tex->wrapModeU, TextureWrapMode::Clamp);
    EXPECT_EQ(tex->wrapModeV, TextureWrapMode::Mirror);
    EXPECT_EQ(tex->wrapModeW, TextureWrapMode::Clamp);
    EXPECT_EQ(static_cast<std::uint32_t>(tex->hideFlags), 5u);
    EXPECT_EQ(tex->filterMode, TextureFilterMode::Bilinear);  // not stored: stays
}

// Matches part of the message, so a refusal for another reason fails too. Other exception types
// are not caught here and fail the calling test.
void ExpectDecodeError(const engine::Bytes& bytes, std::string_view why) {
    try {
        SaveFormat::Decode<SaveTexture>(bytes);
        ADD_FAILURE() << "decoded, expected: " << why;
    } catch (const SaveDecodeError& e) {
        EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
}

TEST(SaveTexture, BadFramesAndHugeImagesAreDecodeErrors) {
    // An end offset pointing backwards.
    SaveBytes back;
    // Offset 1 is the position of the 0x66 tag, while the reader already stands at byte 10.
    back.u8(1).u8(0x66).i64(1).u8(0x67);
    ExpectDecodeError(back.b, "is not ahead");
    // An end offset past the data.
    SaveBytes past;
    // Claims 1048576 in a block of 11 bytes.
    past.u8(1).u8(0x66).i64(1 << 20).u8(0x67);
    ExpectDecodeError(past.b, "is not ahead");
    // A property whose value overruns its frame.
    TextureBlock over;
    // The frame holds six bytes, but a has-value byte and the integer take five, so reading stops
    // one byte before the end offset.
    over.prop("anisoLevel", [](SaveBytes& b) { b.u8(1).i32(2).u8(0); });
    ExpectDecodeError(over.Close(), "does not end at its end offset");
    // A byte array of rank 2.
    TextureBlock rank;
    rank.prop("rawTextureData", [](SaveBytes& b) { b.u8(1).i32(2).i32(1).i32(1).u8(1).u8(0); });
    ExpectDecodeError(rank.Close(), "rank 2");
    // An unknown wrap mode.
    TextureBlock wrap;
    wrap.prop("wrapMode", [](SaveBytes& b) { b.u8(1).str("Spiral"); });
    ExpectDecodeError(wrap.Close(), "unknown enumeration name 'Spiral'");
    // A PNG header claiming more than the cap: refused before any pixels are decoded.
    auto huge = *testing::TestImage(1, 1).EncodePng();
    const std::uint32_t side = SaveTexture::kMaxSide + 1;
    // The width starts at byte 16, after the 8-byte signature and the chunk's length and type of 4
    // bytes each. PNG stores it highest byte first, the reverse of Patch.
    for (int i = 0; i < 4; ++i) huge[16 + i] = static_cast<std::uint8_t>(side >> (24 - 8 * i));  // IHDR width
    TextureBlock big;
    big.prop("rawTextureData", [&](SaveBytes& b) {
        b.u8(1).i32(1).i32(static_cast<std::int32_t>(huge.size()));
        for (auto byte : huge) b.u8(1).u8(byte);
    });
    ExpectDecodeError(big.Close(), "is larger than");
}

}  // namespace
}  // namespace TamselPuzzle
