// The record file in use: the preferences store's unless another has been set.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/antiaddiction/AntiBaseSaveFile.h"

namespace OrvelGame::AntiAddiction {

class AntiSaveSystem {
  public:
    // Made (a preferences file with the empty account) whenever none is set.
    static AntiBaseSaveFile& SaveFile();
    // Null drops the file: the next use makes a new preferences file.
    static void SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> file);

    static void SetString(std::string_view key, const std::string& value) {
        SaveFile().SetString(key, value);
    }
    static std::string GetString(std::string_view key, const std::string& def = {}) {
        return SaveFile().GetString(key, def);
    }
    static void SetFloat(std::string_view key, float value) { SaveFile().SetFloat(key, value); }
    static float GetFloat(std::string_view key, float def = 0.f) { return SaveFile().GetFloat(key, def); }
    static void SetInt(std::string_view key, int value) { SaveFile().SetInt(key, value); }
    static int GetInt(std::string_view key, int def = 0) { return SaveFile().GetInt(key, def); }
    static void Save() { SaveFile().Save(); }
};

}  // namespace OrvelGame::AntiAddiction
