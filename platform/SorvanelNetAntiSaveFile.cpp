/*
 * Fills a player's record from JSON text and sends it back to the web service on saving. The
 * constructor caches the members in their written order, which the upload keeps. A save without
 * Anti_IsGuest sends nothing.
 */
#include "platform/SorvanelNetAntiSaveFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "online/NetworkManager.h"
#include "platform/PlatformManager.h"

namespace TamselPuzzle {

SorvanelNetAntiSaveFile::SorvanelNetAntiSaveFile(const std::string& json) {
    if (json.empty()) {
        engine::Log::Info("未认证过的状态");
        return;
    }
    // Member order matters (it is the upload's order): read it as written.
    const auto parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_null()) {
        engine::Log::Info("数据为空");
        return;
    }
    bool sound = !parsed.is_discarded() && parsed.is_object();
    if (sound) {
        // The members are all checked before the first is cached, so {"a":"x","b":3} adds nothing,
        // not even "a".
        for (auto it = parsed.begin(); it != parsed.end(); ++it) sound = sound && it.value().is_string();
    }
    if (!sound) {
        // The text itself stays out of the log.
        engine::Log::Warning("[AntiAddiction] 账号上的防沉迷记录无法识别，已忽略");
        refused = true;
        return;
    }
    for (auto it = parsed.begin(); it != parsed.end(); ++it)
        CacheValue(it.key(), it.value().get<std::string>());
}

void SorvanelNetAntiSaveFile::SaveNowImplement() {
    if (!HasData("Anti_IsGuest")) {
        engine::Log::Info("认证未完成，不上传(不包含 Anti_IsGuest 数据):");
        return;
    }
    NetworkManager::ServiceModule.ModifyAntiAddictionInfo(
        ToJson(), [](const SuccessResponse& r) { engine::Log::Info("上传认证成功：" + r.message); },
        [](const FailResponse& f) { engine::Log::Info("上传认证失败：" + f.message); });
    // Does not depend on the upload's result, so a failed upload does not hold back the age tip.
    PlatformManager::CheckAgeTipTime();
}

}  // namespace TamselPuzzle
