/*
 * Holds save values as text in an insertion-ordered vector and converts numbers at the typed
 * getters and setters. Setters end in CacheValue and getters start from _find, so a key has one
 * entry whatever type it was written as. ToJson turns the same vector into text; nothing here
 * writes to storage.
 */
#include "platform/antiaddiction/AntiDictionarySaveFile.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

namespace OrvelGame::AntiAddiction {

namespace {
std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Succeeds only if the whole trimmed text is a decimal int: " 12 " gives 12, while "12.5" stops at
// the point and fails. errno is cleared first because strtol sets it on overflow but never resets
// it. On failure out keeps its value.
bool ParseInt(const std::string& text, int& out) {
    const std::string t = Trim(text);
    if (t.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// The classic locale fixes the decimal point as '.', matching FloatText on any system. The eof
// check rejects trailing text such as "1.5x".
bool ParseFloat(const std::string& text, float& out) {
    const std::string t = Trim(text);
    if (t.empty()) return false;
    std::istringstream in(t);
    in.imbue(std::locale::classic());
    float v = 0.f;
    in >> v;
    if (in.fail() || !in.eof()) return false;
    out = v;
    return true;
}

// Default stream precision keeps six significant digits, so 1234567 is stored as "1.23457e+06".
std::string FloatText(float v) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << v;
    return os.str();
}
}  // namespace

// The pointer aims into cacheData, so use it before the next CacheValue, which may reallocate the
// vector.
const std::string* AntiDictionarySaveFile::_find(const std::string& storedKey) const {
    for (const auto& [k, v] : cacheData)
        if (k == storedKey) return &v;
    return nullptr;
}

bool AntiDictionarySaveFile::HasData(const std::string& storedKey) const {
    return _find(storedKey) != nullptr;
}

// An existing key is overwritten in place and keeps its position; a new one goes to the end.
void AntiDictionarySaveFile::CacheValue(const std::string& storedKey, const std::string& value) {
    for (auto& [k, v] : cacheData) {
        if (k == storedKey) {
            v = value;
            return;
        }
    }
    cacheData.emplace_back(storedKey, value);
}

std::string AntiDictionarySaveFile::ToJson() const {
    std::string out = "{";
    bool first = true;
    for (const auto& [k, v] : cacheData) {
        if (!first) out += ',';
        first = false;
        // Dumping key and value through the JSON library adds the quotes and escapes.
        out += nlohmann::json(k).dump();
        out += ':';
        out += nlohmann::json(v).dump();
    }
    out += '}';
    return out;
}

// Only present text that is no int counts as wrong; a missing key, or wantInt false, gives false.
bool AntiDictionarySaveFile::IsWrongKind(const std::string& storedKey, bool wantInt) {
    const std::string* v = _find(storedKey);
    int ignored = 0;
    return v && wantInt && !ParseInt(*v, ignored);
}

void AntiDictionarySaveFile::SetStringImplement(const std::string& storedKey, const std::string& value) {
    CacheValue(storedKey, value);
}
std::string AntiDictionarySaveFile::GetStringImplement(const std::string& storedKey, const std::string& def) {
    const std::string* v = _find(storedKey);
    return v ? *v : def;
}
void AntiDictionarySaveFile::SetFloatImplement(const std::string& storedKey, float value) {
    CacheValue(storedKey, FloatText(value));
}
float AntiDictionarySaveFile::GetFloatImplement(const std::string& storedKey, float def) {
    const std::string* v = _find(storedKey);
    if (!v) return def;
    float out = 0.f;
    return ParseFloat(*v, out) ? out : 0.f;
}
void AntiDictionarySaveFile::SetIntImplement(const std::string& storedKey, int value) {
    CacheValue(storedKey, std::to_string(value));
}
// The default covers a missing key only: with def 5, stored "abc" gives 0.
int AntiDictionarySaveFile::GetIntImplement(const std::string& storedKey, int def) {
    const std::string* v = _find(storedKey);
    if (!v) return def;
    int out = 0;
    return ParseInt(*v, out) ? out : 0;
}

}  // namespace OrvelGame::AntiAddiction
