// Encoding of records to bytes and back: the format of map uploads, story maps, cloud maps and record files.
//
//   engine::Bytes bytes = SaveFormat::Encode(record);               // 01, then the record's member block
//   std::optional<GameSaveData> map = SaveFormat::Decode<GameSaveData>(bytes);   // none: stored as absent
//
// Decode treats its input as untrusted: anything damaged, truncated or foreign throws SaveDecodeError.
// Members are found by name, so a stream with the members in another order reads the same; a member the
// type does not have, an unknown enumeration name or a repeated dictionary key is an error. Members the
// stream does not name keep their constructor values. No name in the stream ever selects a type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/io/Files.h"
#include "levels/save/SaveDecodeError.h"
#include "levels/save/SaveValueCodec.h"

namespace TamselPuzzle {

class SaveFormat {
  public:
    template <class T>
    static engine::Bytes Encode(const T& value) {
        SaveWriter w;
        w.Reserve(4096);
        WriteSaveValue(w, value);
        return w.Take();
    }

    template <class T>
    static std::optional<T> Decode(const std::uint8_t* data, std::size_t size) {
        SaveReader r(data, size);
        std::optional<T> out;
        ReadSaveValue(r, out);
        return out;
    }
    template <class T>
    static std::optional<T> Decode(const engine::Bytes& bytes) {
        return Decode<T>(bytes.data(), bytes.size());
    }
};

}  // namespace TamselPuzzle
