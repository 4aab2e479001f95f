// libFuzzer target: record bytes from anywhere must decode or fail with SaveDecodeError, nothing else.
//
// Every input is tried as each record type; whatever decodes must encode and decode back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "levels/save/GameSaveData.h"
#include "levels/save/GameSaveSettings.h"
#include "levels/save/PlayerProgressData.h"
#include "levels/save/SaveFormat.h"

namespace {

using namespace TamselPuzzle;

template <class T>
void TryDecode(const std::uint8_t* data, std::size_t size) {
    std::optional<T> record;
    try {
        record = SaveFormat::Decode<T>(data, size);
    } catch (const SaveDecodeError&) {
        return;
    }
    if (!record) return;
    const engine::Bytes again = SaveFormat::Encode(*record);
    std::optional<T> back;
    try {
        back = SaveFormat::Decode<T>(again);
    } catch (const SaveDecodeError& e) {
        std::fprintf(stderr, "re-encoded record does not decode: %s\n", e.what());
        std::abort();
    }
    // Compared as bytes: a stored NaN is equal to itself only that way.
    if (!back || SaveFormat::Encode(*back) != again) {
        std::fprintf(stderr, "re-encoded record decodes differently\n");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetQuiet(true), true);
    (void)quiet;
    TryDecode<GameSaveData>(data, size);
    TryDecode<GameSaveSettings>(data, size);
    TryDecode<PlayerProgressData>(data, size);
    TryDecode<SaveTexture>(data, size);
    return 0;
}
