// The storage facade: the only way the game writes and reads its record files.
//
//   MultiPlatformTool::Save(path, settingsRecord);
//   std::optional<GameSaveSettings> s = MultiPlatformTool::Load(path, GameSaveSettings{});
//   std::string root = MultiPlatformTool::PersistentDataPath();
//
// Inst() makes and initialises the default implementation on first use; SetInst swaps in another.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "levels/save/MultiPlatformToolBase.h"

namespace TamselPuzzle {

class MultiPlatformTool {
  public:
    static constexpr std::string_view kNotInitMessage = "MultiPlatformTool is Not Init";

    static MultiPlatformToolBase& Inst();
    // Null: the default implementation is made again on next use.
    static void SetInst(std::unique_ptr<MultiPlatformToolBase> impl);

    // Writes nothing (and logs) while the implementation is not initialised.
    template <class T>
    static bool Save(const std::string& path, const T& data) {
        MultiPlatformToolBase& impl = Inst();
        if (!impl.isInit) {
            engine::Log::Warning(kNotInitMessage);
            return false;
        }
        return impl.Save(path, data);
    }
    template <class T>
    static std::optional<T> Load(const std::string& path) {
        return Inst().template Load<T>(path);
    }
    // The default (and a log line) while the implementation is not initialised.
    template <class T>
    static std::optional<T> Load(const std::string& identifier, T defaultValue) {
        MultiPlatformToolBase& impl = Inst();
        if (!impl.isInit) {
            engine::Log::Warning(kNotInitMessage);
            return defaultValue;
        }
        return impl.Load<T>(identifier, std::move(defaultValue));
    }

    static std::string PersistentDataPath() { return Inst().PersistentDataPath(); }
    static bool CreateDirectory(const std::string& path) { return Inst().CreateDirectory(path); }
    static bool Exists(const std::string& path) { return Inst().Exists(path); }
    static std::vector<std::string> GetFiles(const std::string& path, const std::string& searchPattern) {
        return Inst().GetFiles(path, searchPattern);
    }

  private:
    static inline std::unique_ptr<MultiPlatformToolBase> inst_;
};

}  // namespace TamselPuzzle
