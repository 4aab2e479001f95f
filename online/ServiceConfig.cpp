// The web client's settings asset.
#include "online/ServiceConfig.h"

#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "levels/SettingsAsset.h"

namespace TamselPuzzle {

namespace {
// Keeps one process-wide copy of the web client's settings, filled from the asset by the first
// Instance() call and dropped by Unload(). Read turns the JSON into a ServiceConfig, and
// Instance() then lays the environment's address over it.
std::optional<ServiceConfig>& Held() {
    static std::optional<ServiceConfig> held;
    return held;
}
}  // namespace

const ServiceConfig* ServiceConfig::Instance() {
    std::optional<ServiceConfig>& held = Held();
    if (!held) {
        auto loaded = SettingsAsset::Load<ServiceConfig>(kAssetName);
        for (const auto& e : loaded.errors) engine::Log::Error("[NetworkManager] " + e);
        // An asset that did not parse leaves held empty, and the address override below then has
        // nothing to change. An empty variable keeps the asset's url.
        if (loaded.parsed) held = std::move(loaded.value);
        // Development runs point the game at another service (the stand-in in tools/) without an edit.
        if (const char* url = std::getenv("TAMSEL_SERVICE_URL"); held && url && *url) held->url = url;
    }
    // Points into the held copy, so it must not be used after Unload().
    return held ? &*held : nullptr;
}

void ServiceConfig::Unload() {
    Held().reset();
}

ServiceConfig ServiceConfig::Read(engine::Json::Reader& r) {
    ServiceConfig c;
    c.testModeInEditor = r.Bool("testModeInEditor", c.testModeInEditor);
    c.testUrl = r.String("testUrl", c.testUrl);
    c.showLog = r.Bool("showLog", c.showLog);
    c.url = r.String("url", c.url);
    c.projectName = r.String("projectName", c.projectName);
    c.responseCode_Success = r.String("responseCode_Success", c.responseCode_Success);
    if (r.Has("ignoreTokenMethods")) {
        const engine::Json::Value* list = r.Array("ignoreTokenMethods");
        // A missing key skips this block and reports nothing. For ["a", 5, "b"] the texts "a" and
        // "b" are kept and the key is reported once.
        bool ok = list != nullptr;
        if (list) {
            for (const auto& item : *list) {
                if (item.is_string()) {
                    c.ignoreTokenMethods.push_back(item.get<std::string>());
                } else {
                    ok = false;
                }
            }
        }
        if (!ok) r.Invalid("ignoreTokenMethods", "list of texts");
    }
    return c;
}

}  // namespace TamselPuzzle
