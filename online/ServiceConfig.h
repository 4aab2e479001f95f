// The web client's settings asset "ServiceConfig": the service's address, the project's path segment,
// the success code, the routes sent without the token and whether the client logs its requests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace TamselPuzzle {

struct ServiceConfig {
    static constexpr std::string_view kAssetName = "settings/ServiceConfig.json";

    bool testModeInEditor = true;
    std::string testUrl;
    bool showLog = false;
    std::string url;
    std::string projectName = "tamsel";
    std::string responseCode_Success = "200";
    std::vector<std::string> ignoreTokenMethods;

    const std::string& Url() const { return url; }

    // Loaded on first use and held; null when the asset cannot be loaded (tried again next time).
    static const ServiceConfig* Instance();
    // Forgets the held asset: the next Instance() loads it again.
    static void Unload();

    static ServiceConfig Read(engine::Json::Reader& r);
};

}  // namespace TamselPuzzle
