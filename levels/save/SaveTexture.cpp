// The thumbnail's custom block: framed properties that a reader may skip by their end offsets.
#include "levels/save/SaveTexture.h"

#include <string_view>
#include <vector>

#include "levels/save/SaveValueCodec.h"

namespace TamselPuzzle {

// Stores an image as one framed block: an opening mark, an end offset, a run of properties framed
// the same way, and a closing mark. Write reserves an end offset, emits the content, then patches
// the offset. Read walks the frames first and decodes the known values afterwards, through a
// window of their own. The size of a texture read back comes from the PNG header, bounded by
// ThumbnailLimits, and not from the stored width and height. The name tables supply the text under
// which the value codec stores the enumerations.
std::span<const SaveEnumName<TextureDimension>> SaveEnumTraits<TextureDimension>::Names() {
    static constexpr std::array<SaveEnumName<TextureDimension>, 8> kNames = {{
        {"Unknown", TextureDimension::Unknown},
        {"None", TextureDimension::None},
        {"Any", TextureDimension::Any},
        {"Tex2D", TextureDimension::Tex2D},
        {"Tex3D", TextureDimension::Tex3D},
        {"Cube", TextureDimension::Cube},
        {"Tex2DArray", TextureDimension::Tex2DArray},
        {"CubeArray", TextureDimension::CubeArray},
    }};
    return kNames;
}

std::span<const SaveEnumName<TextureFilterMode>> SaveEnumTraits<TextureFilterMode>::Names() {
    static constexpr std::array<SaveEnumName<TextureFilterMode>, 3> kNames = {{
        {"Point", TextureFilterMode::Point},
        {"Bilinear", TextureFilterMode::Bilinear},
        {"Trilinear", TextureFilterMode::Trilinear},
    }};
    return kNames;
}

std::span<const SaveEnumName<TextureWrapMode>> SaveEnumTraits<TextureWrapMode>::Names() {
    static constexpr std::array<SaveEnumName<TextureWrapMode>, 4> kNames = {{
        {"Repeat", TextureWrapMode::Repeat},
        {"Clamp", TextureWrapMode::Clamp},
        {"Mirror", TextureWrapMode::Mirror},
        {"MirrorOnce", TextureWrapMode::MirrorOnce},
    }};
    return kNames;
}

// The last two entries are combinations: DontSave is 4 + 16 + 32 = 52, and HideAndDontSave is 52 +
// 8 + 1 = 61. Having names of their own, they are stored as one word instead of a list of parts.
std::span<const SaveEnumName<HideFlags>> SaveEnumTraits<HideFlags>::Names() {
    static constexpr std::array<SaveEnumName<HideFlags>, 9> kNames = {{
        {"None", HideFlags::None},
        {"HideInHierarchy", HideFlags::HideInHierarchy},
        {"HideInInspector", HideFlags::HideInInspector},
        {"DontSaveInEditor", HideFlags::DontSaveInEditor},
        {"NotEditable", HideFlags::NotEditable},
        {"DontSaveInBuild", HideFlags::DontSaveInBuild},
        {"DontUnloadUnusedAsset", HideFlags::DontUnloadUnusedAsset},
        {"DontSave", HideFlags::DontSave},
        {"HideAndDontSave", HideFlags::HideAndDontSave},
    }};
    return kNames;
}

namespace {

engine::ImageLimits ThumbnailLimits() {
    engine::ImageLimits limits;
    limits.maxWidth = SaveTexture::kMaxSide;
    limits.maxHeight = SaveTexture::kMaxSide;
    // 2048 x 2048 is 4194304 pixels. One factor is widened first so that the product is computed
    // in 64 bits even if kMaxSide grows.
    limits.maxPixels = static_cast<std::int64_t>(SaveTexture::kMaxSide) * SaveTexture::kMaxSide;
    return limits;
}

template <class T>
void WriteProperty(SaveWriter& w, std::string_view name, const T& value) {
    w.WriteByte(SaveWriter::kPropertyOpen);
    w.WriteString(name);
    // The length of the value is not known yet, so room for the offset is left here. It has to be
    // patched right before the closing mark is written, because the reader expects that mark
    // exactly at the offset.
    const std::size_t at = w.ReserveEndOffset();
    WriteSaveValue(w, value);
    w.PatchEndOffset(at);
    w.WriteByte(SaveWriter::kPropertyClose);
}

struct FoundProperty {
    std::string name;
    std::size_t valueStart;
    std::size_t end;  // position of the closing mark
};

template <class T>
T ReadProperty(const SaveReader& block, const FoundProperty& p) {
    // The window stops at the property's closing mark, so a value cannot run on into the next
    // property. Bytes left over after the value are refused too.
    SaveReader r = block.Window(p.valueStart, p.end);
    T value{};
    ReadSaveValue(r, value);
    if (r.Remaining() != 0) r.Fail(engine::Str("property '", p.name, "' does not end at its end offset"));
    return value;
}

}  // namespace

std::optional<SaveTexture> SaveTexture::FromImage(const engine::Image& image) {
    auto png = image.EncodePng();
    if (!png) return std::nullopt;
    SaveTexture t;
    t.width = image.Width();
    t.height = image.Height();
    t.png = std::move(*png);
    return t;
}

std::optional<engine::Image> SaveTexture::DecodeImage() const {
    // The limits apply here as well as in Read, because FromImage fills png without checking them.
    return engine::Image::Decode(png, ThumbnailLimits(), engine::ImageFormat::Png);
}

void SaveCustomCodec<SaveTexture>::Write(SaveWriter& w, const SaveTexture& t) {
    w.WriteByte(SaveWriter::kCustomOpen);
    const std::size_t at = w.ReserveEndOffset();
    WriteProperty(w, "width", static_cast<std::int32_t>(t.width));
    WriteProperty(w, "height", static_cast<std::int32_t>(t.height));
    WriteProperty(w, "rawTextureData", t.png);
    // SaveTexture has no field for this, so a constant is written; Read decodes it and drops the
    // result.
    WriteProperty(w, "dimension", TextureDimension::Tex2D);
    WriteProperty(w, "filterMode", t.filterMode);
    WriteProperty(w, "anisoLevel", static_cast<std::int32_t>(t.anisoLevel));
    // wrapMode repeats the U mode and has to come before the three axis modes. Read applies
    // properties in stored order and wrapMode sets all three axes, so written last it would
    // overwrite V and W.
    WriteProperty(w, "wrapMode", t.wrapModeU);
    WriteProperty(w, "wrapModeU", t.wrapModeU);
    WriteProperty(w, "wrapModeV", t.wrapModeV);
    WriteProperty(w, "wrapModeW", t.wrapModeW);
    WriteProperty(w, "mipMapBias", t.mipMapBias);
    WriteProperty(w, "name", t.name);
    WriteProperty(w, "hideFlags", t.hideFlags);
    w.PatchEndOffset(at);
    w.WriteByte(SaveWriter::kCustomClose);
}

void SaveCustomCodec<SaveTexture>::Read(SaveReader& r, SaveTexture& t) {
    r.Expect(SaveWriter::kCustomOpen, "the opening mark of an image block");
    const std::size_t blockEnd = r.ReadEndOffset(SaveWriter::kCustomClose);
    // This window leaves out the block's closing mark, so the loop below ends exactly when the
    // properties do.
    SaveReader block = r.Window(r.Position(), blockEnd);

    // First pass: find every property by its frame, without reading values.
    std::vector<FoundProperty> found;
    while (block.Remaining() > 0) {
        block.Expect(SaveWriter::kPropertyOpen, "a property mark");
        FoundProperty p;
        p.name = block.ReadString();
        p.end = block.ReadEndOffset(SaveWriter::kPropertyClose);
        p.valueStart = block.Position();
        found.push_back(std::move(p));
        // The next frame starts one past this closing mark: with the mark at 40, it starts at 41.
        // End offsets must lie ahead, so the window shrinks on each turn and the loop ends. The
        // last window is empty, but the second pass can still cut windows from it because
        // positions are absolute.
        block = block.Window(found.back().end + 1, blockEnd);
    }

    // Second pass: apply the known ones in stored order; unknown names are passed over.
    for (const FoundProperty& p : found) {
        if (p.name == "width" || p.name == "height" || p.name == "anisoLevel") {
            // Width and height are decoded so that a malformed value still fails, then dropped in
            // favour of the PNG header.
            auto v = ReadProperty<std::int32_t>(block, p);
            if (p.name == "anisoLevel") t.anisoLevel = v;
        } else if (p.name == "rawTextureData") {
            auto bytes = ReadProperty<std::optional<std::vector<std::uint8_t>>>(block, p);
            // An absent value leaves the image bytes and size as they were.
            if (!bytes) continue;
            t.png = std::move(*bytes);
            // Cleared first, so bytes without a readable PNG header are kept with a size of 0 x 0
            // instead of failing the record.
            t.width = 0;
            t.height = 0;
            if (auto info = engine::Image::ReadInfo(t.png, engine::ImageFormat::Png)) {
                if (!ThumbnailLimits().Allows(info->width, info->height)) {
                    block.Fail(engine::Str("image of ", info->width, "x", info->height, " is larger than ",
                                           SaveTexture::kMaxSide, " on a side"));
                }
                t.width = info->width;
                t.height = info->height;
            }
        } else if (p.name == "dimension") {
            ReadProperty<TextureDimension>(block, p);
        } else if (p.name == "filterMode") {
            t.filterMode = ReadProperty<TextureFilterMode>(block, p);
        } else if (p.name == "wrapMode") {
            const auto mode = ReadProperty<TextureWrapMode>(block, p);
            // A block that names just wrapMode gets the same mode on all axes; axis properties
            // stored after it refine that.
            t.wrapModeU = t.wrapModeV = t.wrapModeW = mode;
        } else if (p.name == "wrapModeU") {
            t.wrapModeU = ReadProperty<TextureWrapMode>(block, p);
        } else if (p.name == "wrapModeV") {
            t.wrapModeV = ReadProperty<TextureWrapMode>(block, p);
        } else if (p.name == "wrapModeW") {
            t.wrapModeW = ReadProperty<TextureWrapMode>(block, p);
        } else if (p.name == "mipMapBias") {
            t.mipMapBias = ReadProperty<float>(block, p);
        } else if (p.name == "name") {
            // Read as optional so that a stored absent name becomes the empty string.
            auto name = ReadProperty<std::optional<std::string>>(block, p);
            t.name = name.value_or("");
        } else if (p.name == "hideFlags") {
            t.hideFlags = ReadProperty<HideFlags>(block, p);
        }
    }

    // The closing mark lies outside the block window, so it gets a one-byte window of its own.
    // Both passes worked on copies and r has not moved since the end offset was read; without the
    // jump below, the next read of the record would start inside this block.
    SaveReader tail = r.Window(blockEnd, blockEnd + 1);
    tail.Expect(SaveWriter::kCustomClose, "the closing mark of an image block");
    r.SkipTo(blockEnd + 1);
}

}  // namespace TamselPuzzle
