// The record in memory: stored key -> text, in the order the keys were first written; numbers are
// kept as their decimal text.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/antiaddiction/AntiBaseSaveFile.h"

namespace OrvelGame::AntiAddiction {

class AntiDictionarySaveFile : public AntiBaseSaveFile {
  public:
    using CacheData = std::vector<std::pair<std::string, std::string>>;

    AntiDictionarySaveFile() = default;

    const CacheData& GetCacheData() const { return cacheData; }
    bool HasData(const std::string& storedKey) const;
    void CacheValue(const std::string& storedKey, const std::string& value);

    // The map as one JSON object of string members, in its order, without whitespace.
    std::string ToJson() const;

    bool IsWrongKind(const std::string& storedKey, bool wantInt) override;
    void SetStringImplement(const std::string& storedKey, const std::string& value) override;
    std::string GetStringImplement(const std::string& storedKey, const std::string& def) override;
    void SetFloatImplement(const std::string& storedKey, float value) override;
    float GetFloatImplement(const std::string& storedKey, float def) override;
    void SetIntImplement(const std::string& storedKey, int value) override;
    int GetIntImplement(const std::string& storedKey, int def) override;
    void SaveNowImplement() override {}

  protected:
    const std::string* _find(const std::string& storedKey) const;
    CacheData cacheData;
};

}  // namespace OrvelGame::AntiAddiction
