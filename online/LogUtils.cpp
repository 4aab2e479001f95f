// The web client's log lines.
#include "online/LogUtils.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "online/JsonUtils.h"
#include "online/ServiceConfig.h"
#include "online/UserModule.h"

namespace TamselPuzzle {

namespace {
// Decides what the web client may log and strips credentials from it. Callers pass a body through
// Mask and an address through Address, after asking IsSecretRoute whether the body may appear. Log
// then drops the line when logging is off and otherwise runs Scrub over the whole message,
// whatever the caller did before.
constexpr std::size_t kMaxLoggedBody = 4000;
constexpr std::array<std::string_view, 13> kSecretFields = {
    "token", "password", "captcha", "antiAddictionInfo", "idCard", "idNumber", "identity", "realName",
    "name",  "phone",    "proof",   "smsCode",           "mobile"};
constexpr std::array<std::string_view, 4> kSecretRoutes = {"playerLogin", "sorvanelUserRegister",
                                                           "getUserInfoByToken", "modifyAntiAddictionInfo"};

bool IsSecretField(std::string key) {
    // Both sides are lowered because the table itself holds capitals, as in "idCard". Whole keys
    // are compared: "PHONE" matches, "phoneType" does not.
    for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view f : kSecretFields) {
        std::string lower(f);
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (key == lower) return true;
    }
    return false;
}

void MaskValue(nlohmann::ordered_json& j) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (IsSecretField(it.key())) {
                // The whole value goes, even an object or array, so nothing below a secret key is
                // walked.
                it.value() = "***";
            } else {
                MaskValue(it.value());
            }
        }
    } else if (j.is_array()) {
        for (auto& item : j) MaskValue(item);
    }
}
}  // namespace

bool LogUtils::Enabled() {
    // A missing config counts as logging off.
    const ServiceConfig* cfg = ServiceConfig::Instance();
    return cfg && cfg->showLog;
}

void LogUtils::Log(std::string_view message) {
    if (Enabled()) engine::Log::Info(Scrub(message));
}

void LogUtils::Log(std::string_view message, std::string_view context) {
    if (Enabled()) engine::Log::Info(Scrub(engine::Str(message, " (", context, ")")));
}

std::string LogUtils::Scrub(std::string_view text) {
    std::string out(text);
    const std::string token = UserModule::Token();
    // An empty token would match at every position and the loop below would never end.
    if (token.size() < 4) return out;
    // Stepping 3 moves past the "***" just written, so the search never reads its own replacement.
    for (std::size_t at = 0; (at = out.find(token, at)) != std::string::npos; at += 3)
        out.replace(at, token.size(), "***");
    return out;
}

std::string LogUtils::Address(std::string_view url) {
    return std::string(url.substr(0, url.find('?')));
}

std::string LogUtils::Mask(std::string_view body) {
    // Checked before parsing because MaskValue calls itself once for each level of nesting.
    if (!JsonUtils::NestingWithin(body, JsonUtils::kMaxNesting))
        return "(answer nested too deeply, not logged)";
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(body, nullptr, false);
    std::string out;
    if (j.is_discarded()) {
        out = std::string(body);
    } else {
        MaskValue(j);
        out = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    if (out.size() > kMaxLoggedBody) out = out.substr(0, kMaxLoggedBody) + "...";
    return Scrub(out);
}

bool LogUtils::IsSecretRoute(std::string_view url) {
    std::string_view path = url.substr(0, url.find('?'));
    const auto slash = path.rfind('/');
    // Only the last path segment is compared, case included: "api/playerLogin?x=1" gives
    // "playerLogin".
    const std::string_view route = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (std::string_view r : kSecretRoutes) {
        if (route == r) return true;
    }
    return false;
}

}  // namespace TamselPuzzle
