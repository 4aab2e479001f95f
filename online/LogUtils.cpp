// The web client's log lines.
#include "online/LogUtils.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "online/ServiceConfig.h"

namespace TamselPuzzle {

namespace {
constexpr std::size_t kMaxLoggedBody = 4000;
constexpr std::array<std::string_view, 8> kSecretFields = {
    "token", "password", "captcha", "antiAddictionInfo", "idCard", "idNumber", "identity", "realName"};
constexpr std::array<std::string_view, 4> kSecretRoutes = {"playerLogin", "sorvanelUserRegister",
                                                           "getUserInfoByToken", "modifyAntiAddictionInfo"};

bool IsSecretField(std::string key) {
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
    const ServiceConfig* cfg = ServiceConfig::Instance();
    return cfg && cfg->showLog;
}

void LogUtils::Log(std::string_view message) {
    if (Enabled()) engine::Log::Info(message);
}

void LogUtils::Log(std::string_view message, std::string_view context) {
    if (Enabled()) engine::Log::Info(engine::Str(message, " (", context, ")"));
}

std::string LogUtils::Mask(std::string_view body) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(body, nullptr, false);
    std::string out;
    if (j.is_discarded()) {
        out = std::string(body);
    } else {
        MaskValue(j);
        out = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    if (out.size() > kMaxLoggedBody) out = out.substr(0, kMaxLoggedBody) + "...";
    return out;
}

bool LogUtils::IsSecretRoute(std::string_view url) {
    std::string_view path = url.substr(0, url.find('?'));
    const auto slash = path.rfind('/');
    const std::string_view route = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (std::string_view r : kSecretRoutes) {
        if (route == r) return true;
    }
    return false;
}

}  // namespace TamselPuzzle
