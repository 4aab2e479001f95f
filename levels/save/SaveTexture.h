// A map thumbnail as records store it: the PNG bytes of the image with its size and sampling settings.
//
// The PNG is kept as stored, so a record encodes and decodes without re-compressing the image; pixels are
// decoded on demand (DecodeImage). Reading a record takes the size from the PNG header and refuses images
// larger than kMaxSide on either side.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/io/Image.h"
#include "levels/save/SaveSchema.h"

namespace TamselPuzzle {

class SaveReader;
class SaveWriter;
template <class T>
struct SaveCustomCodec;

enum class TextureDimension {
    Unknown = -1,
    None = 0,
    Any = 1,
    Tex2D = 2,
    Tex3D = 3,
    Cube = 4,
    Tex2DArray = 5,
    CubeArray = 6
};
enum class TextureFilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
enum class HideFlags : std::uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

struct SaveTexture {
    static constexpr int kMaxSide = 2048;

    int width = 0;
    int height = 0;
    engine::Bytes png;  // the image encoded as PNG
    TextureFilterMode filterMode = TextureFilterMode::Bilinear;
    int anisoLevel = 1;
    TextureWrapMode wrapModeU = TextureWrapMode::Repeat;
    TextureWrapMode wrapModeV = TextureWrapMode::Repeat;
    TextureWrapMode wrapModeW = TextureWrapMode::Repeat;
    float mipMapBias = 0.0f;
    std::string name;
    HideFlags hideFlags = HideFlags::None;

    // Encodes the image as PNG once; none for an empty image.
    static std::optional<SaveTexture> FromImage(const engine::Image& image);
    // The pixels; none when the bytes are not a PNG that decodes or exceed kMaxSide.
    std::optional<engine::Image> DecodeImage() const;

    bool operator==(const SaveTexture&) const = default;
};

// Custom block of framed properties (width, height, rawTextureData, dimension, filterMode, anisoLevel,
// wrapMode, wrapModeU, wrapModeV, wrapModeW, mipMapBias, name, hideFlags).
template <>
struct SaveCustomCodec<SaveTexture> {
    static void Write(SaveWriter& w, const SaveTexture& t);
    static void Read(SaveReader& r, SaveTexture& t);
};

template <>
struct SaveEnumTraits<TextureDimension> {
    static constexpr bool kFlags = false;
    static std::span<const SaveEnumName<TextureDimension>> Names();
};
template <>
struct SaveEnumTraits<TextureFilterMode> {
    static constexpr bool kFlags = false;
    static std::span<const SaveEnumName<TextureFilterMode>> Names();
};
template <>
struct SaveEnumTraits<TextureWrapMode> {
    static constexpr bool kFlags = false;
    static std::span<const SaveEnumName<TextureWrapMode>> Names();
};
template <>
struct SaveEnumTraits<HideFlags> {
    static constexpr bool kFlags = true;
    static std::span<const SaveEnumName<HideFlags>> Names();
};

}  // namespace TamselPuzzle
