// The preferences store: string, int and float values by key, kept in the data folder as one JSON
// file "prefs.json".
//
//   engine::Prefs::SetString("Player_Token", token);
//   engine::Prefs::Save();                       // nothing reaches the disk before Save
//   int n = engine::Prefs::GetInt("Anti_PlayTime", 0);
//
// The file is read on first use. Each key holds one type; reading it as another type gives the
// default. A damaged file is logged, set aside as "prefs.json.damaged" (".damaged.2" ... when an earlier
// copy is there) and the store starts empty.
// Save() writes the whole file atomically and readable by the owner only, since it holds the login
// token. Values are never logged. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
  public:
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file; false (and a logged error) when it could not be written.
    static bool Save();

    static std::filesystem::path FilePath();  // Paths::DataDir() / "prefs.json"

    // Forgets the values in memory (not the file); the next use reads the file again.
    static void Reset();
};

}  // namespace engine
