// The input format patterns.
#include "online/ServiceFormatConfig.h"

#include <optional>
#include <regex>

#include "engine/core/Log.h"
#include "levels/SettingsAsset.h"

namespace TamselPuzzle {

namespace {
// Checks input texts against patterns that come from a settings asset or from built-in defaults.
// Instance() holds one process-wide copy, and the per-input checks run its patterns through
// IsMatch.
std::optional<ServiceFormatConfig>& Held() {
    static std::optional<ServiceFormatConfig> held;
    return held;
}
}  // namespace

bool ServiceFormatConfig::IsMatch(std::string_view str, const std::string& pattern) {
    try {
        // The pattern is compiled anew on each call, so a bad one logs an error at every check,
        // not just at load.
        const std::regex re(pattern);
        return std::regex_search(str.begin(), str.end(), re);
    } catch (const std::regex_error& e) {
        engine::Log::Error(engine::Str("[NetworkManager] bad pattern in ", kAssetName, ": ", e.what()));
        return false;
    }
}

const ServiceFormatConfig& ServiceFormatConfig::Instance() {
    std::optional<ServiceFormatConfig>& held = Held();
    // Defaults used after a failed load are held too, so the asset is not tried again before
    // Unload().
    if (!held) held = SettingsAsset::LoadOrDefault<ServiceFormatConfig>(kAssetName);
    return *held;
}

void ServiceFormatConfig::Unload() {
    Held().reset();
}

ServiceFormatConfig ServiceFormatConfig::Read(engine::Json::Reader& r) {
    ServiceFormatConfig c;
    c.phoneRegex = r.String("phoneRegex", c.phoneRegex);
    c.captchaRegex = r.String("captchaRegex", c.captchaRegex);
    c.mailRegex = r.String("mailRegex", c.mailRegex);
    c.idCardRegex = r.String("idCardRegex", c.idCardRegex);
    c.postalRegex = r.String("postalRegex", c.postalRegex);
    // The default takes 5 to 16 characters: one letter, then 4 to 15 letters, digits or
    // underscores.
    c.accountRegex = r.String("accountRegex", c.accountRegex);
    return c;
}

}  // namespace TamselPuzzle
