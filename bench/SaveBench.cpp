// Speed of the map record: encode, decode and an encrypted file write plus read of a full map.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "levels/save/GameSaveData.h"
#include "levels/save/SaveFileStore.h"
#include "levels/save/SaveFormat.h"

namespace {

using namespace TamselPuzzle;

// A 640x360 picture with smooth areas and some grain, as a rendered thumbnail has.
engine::Image Thumbnail() {
    engine::Image img(640, 360);
    auto& px = img.Pixels();
    // The fixed seed makes the same picture in each run, so the byte counts can be compared
    // between runs.
    std::uint32_t seed = 12345;
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 640; ++x) {
            // A linear congruential step that relies on unsigned wrap-around. The grain takes the
            // top three bits, 0 to 7, since the low bits of such a generator repeat in short
            // cycles.
            seed = seed * 1664525u + 1013904223u;
            const std::size_t i = (static_cast<std::size_t>(y) * 640 + x) * 4;
            const int grain = static_cast<int>(seed >> 29);
            px[i] = static_cast<std::uint8_t>(x * 255 / 640 + grain);
            px[i + 1] = static_cast<std::uint8_t>(y * 255 / 360 + grain);
            // Squares of 40 pixels that alternate between 60 and 180, without grain.
            px[i + 2] = static_cast<std::uint8_t>(((x / 40 + y / 40) % 2) * 120 + 60);
            px[i + 3] = 255;
        }
    }
    return img;
}

// A 19-ring field of 1141 blocks with 300 tracks, 40 buildings, 10 trains and a thumbnail.
const GameSaveData& FullMap() {
    // Built on the first call and kept for the whole process, so the benchmarks share one record.
    // They call this before their loops, which keeps the building out of the time.
    static const GameSaveData map = [] {
        GameSaveData m;
        m.version = 5;
        const int r = 19;
        for (int x = -r; x <= r; ++x) {
            // The limits keep x + y within -19 to 19 too, which cuts the square to a hexagon: x =
            // 19 leaves y from -19 to 0 (20 cells), x = 0 has all 39.
            for (int y = std::max(-r, -x - r); y <= std::min(r, -x + r); ++y) m.Blocks.push_back({x, y});
        }
        for (std::size_t i = 0; i < m.Blocks.size(); ++i) {
            const IntVector2 c = m.Blocks[i];
            if (i % 2 == 0) m.Levels.Add(c, static_cast<int>(i % 9) + 1);
            if (i % 17 == 0) m.InvisibleBlocks.push_back(c);
            // Coordinates and ids are two lists matched by position, so they must grow together.
            if (i % 5 == 0) {
                m.BlockTypeCoords.push_back(c);
                m.BlockTypeId.push_back(i % 10 == 0 ? 1 : 2);
            }
        }
        // Every third block gets a track, up to index 897 of 1141. The trains below take multiples
        // of 3 as well, at most 276, so their parts stand on tracked blocks, while the buildings
        // take the block after a tracked one.
        for (int i = 0; i < 300; ++i) {
            m.AttachObjects.push_back(
                {m.Blocks[i * 3], std::string("Route"), std::string("track_straight"), i % 6, i % 4 == 0});
        }
        for (int i = 0; i < 40; ++i) {
            m.Factories.push_back({m.Blocks[i * 3 + 1], std::string("Factory"), std::string("factory1"),
                                   i % 6, i % 5, i % 2 == 0, false});
        }
        for (int i = 0; i < 10; ++i) {
            GameSaveTrainData t;
            for (int c = 0; c < 3; ++c) {
                // Three lists matched by position: part 0 is the head, the other two are cabins.
                t.PartsCoords.push_back(m.Blocks[i * 30 + c * 3]);
                t.PartsID.push_back(c == 0 ? "train_head1" : "train_cabin1");
                t.PartsDirection.push_back(c % 2 == 0);
            }
            m.Trains.push_back(t);
        }
        for (int i = 0; i < 12; ++i) {
            m.SpecialBlocks.push_back({m.Blocks[i * 7 + 2], i % 2 == 0,
                                       std::string(i % 2 ? "movable" : "trigger"), i % 4 + 1, 2, false});
        }
        for (int g = 0; g < 5; ++g) {
            GameSaveToyStack s;
            s.StackList = {{1, true, 1, false, 0, 0, false, g}, {0, false, 0, true, 1, 2, true, 3}};
            s.Number = g + 1;
            m.GoalList.push_back(s);
        }
        m.ScreenShot = SaveTexture::FromImage(Thumbnail());
        m.info_title = "Bench map";
        m.info_desc = "A full field";
        return m;
    }();
    return map;
}

void BM_EncodeMap(benchmark::State& state) {
    const GameSaveData& map = FullMap();
    std::size_t size = 0;
    for (auto _ : state) {
        engine::Bytes b = SaveFormat::Encode(map);
        size = b.size();
        benchmark::DoNotOptimize(b.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
    // Set beside the total, this shows how much of the encoded map is the picture.
    state.counters["png_bytes"] = static_cast<double>(map.ScreenShot->png.size());
}
BENCHMARK(BM_EncodeMap)->Unit(benchmark::kMillisecond);

void BM_DecodeMap(benchmark::State& state) {
    const engine::Bytes bytes = SaveFormat::Encode(FullMap());
    for (auto _ : state) {
        auto map = SaveFormat::Decode<GameSaveData>(bytes);
        benchmark::DoNotOptimize(map->Blocks.data());
    }
}
BENCHMARK(BM_DecodeMap)->Unit(benchmark::kMillisecond);

void BM_EncryptedWriteRead(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const auto dir = std::filesystem::temp_directory_path() / "save_bench";
    const auto path = dir / "bench.bytes";
    const SaveFileStore store;
    const GameSaveData& map = FullMap();
    for (auto _ : state) {
        // The read takes the file that this pass has just written, so the figure is the sum of
        // both; each pass writes to the same path.
        store.Write(path, map);
        auto back = store.Read<GameSaveData>(path);
        benchmark::DoNotOptimize(back->Blocks.data());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EncryptedWriteRead)->Unit(benchmark::kMillisecond);

}  // namespace
