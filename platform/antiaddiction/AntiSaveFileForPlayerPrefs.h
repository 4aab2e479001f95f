// The record in the engine's preferences store, one preference per stored key.
#pragma once

#include "platform/antiaddiction/AntiBaseSaveFile.h"

namespace OrvelGame::AntiAddiction {

// Stores the base class's record in the engine preferences by overriding its storage steps, which
// work on stored keys. The account goes to the base constructor and is not kept here.
class AntiSaveFileForPlayerPrefs : public AntiBaseSaveFile {
  public:
    // Explicit, so a plain string does not turn into a record file by itself.
    explicit AntiSaveFileForPlayerPrefs(std::string account = {}) : AntiBaseSaveFile(std::move(account)) {}

    bool IsWrongKind(const std::string& storedKey, bool wantInt) override;
    void SetStringImplement(const std::string& storedKey, const std::string& value) override;
    std::string GetStringImplement(const std::string& storedKey, const std::string& def) override;
    void SetFloatImplement(const std::string& storedKey, float value) override;
    float GetFloatImplement(const std::string& storedKey, float def) override;
    void SetIntImplement(const std::string& storedKey, int value) override;
    int GetIntImplement(const std::string& storedKey, int def) override;
    void SaveNowImplement() override;
};

}  // namespace OrvelGame::AntiAddiction
