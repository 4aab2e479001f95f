// Where the anti-addiction record lives: typed entries by key, each stored under "Anti_" + key (or
// "Anti_" + account + "_" + key), written through the kinds' own operations.
#pragma once

#include <string>
#include <string_view>

namespace OrvelGame::AntiAddiction {

class AntiBaseSaveFile {
  public:
    explicit AntiBaseSaveFile(std::string account = {}) : account(std::move(account)) {}
    virtual ~AntiBaseSaveFile() = default;

    std::string account;

    std::string ExchangeKey(std::string_view key) const;

    void SetString(std::string_view key, const std::string& value) {
        SetStringImplement(ExchangeKey(key), value);
    }
    std::string GetString(std::string_view key, const std::string& def = {}) {
        return GetStringImplement(ExchangeKey(key), def);
    }
    void SetFloat(std::string_view key, float value) { SetFloatImplement(ExchangeKey(key), value); }
    float GetFloat(std::string_view key, float def = 0.f) { return GetFloatImplement(ExchangeKey(key), def); }
    void SetInt(std::string_view key, int value) { SetIntImplement(ExchangeKey(key), value); }
    int GetInt(std::string_view key, int def = 0) { return GetIntImplement(ExchangeKey(key), def); }
    void Save() { SaveNowImplement(); }

    // The stored key holds a value that is not of the kind asked for (a damaged or foreign entry).
    virtual bool IsWrongKind(const std::string& storedKey, bool wantInt) = 0;

    virtual void SetStringImplement(const std::string& storedKey, const std::string& value) = 0;
    virtual std::string GetStringImplement(const std::string& storedKey, const std::string& def) = 0;
    virtual void SetFloatImplement(const std::string& storedKey, float value) = 0;
    virtual float GetFloatImplement(const std::string& storedKey, float def) = 0;
    virtual void SetIntImplement(const std::string& storedKey, int value) = 0;
    virtual int GetIntImplement(const std::string& storedKey, int def) = 0;
    virtual void SaveNowImplement() = 0;
};

}  // namespace OrvelGame::AntiAddiction
