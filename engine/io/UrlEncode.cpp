/*
 * Percent-encodes text through curl, joins name and value pairs onto a base URL, and tests whether
 * a URL uses https or points at the local machine. The query builder runs both names and values
 * through the escaping; the URL test works on its own with plain string matching.
 */
#include "engine/io/UrlEncode.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {

std::string UrlEncode::Escape(std::string_view value) {
    // curl takes a length of 0 to mean a null-terminated string, which a string_view need not be.
    if (value.empty()) return {};
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) return {};
    char* escaped = curl_easy_escape(easy.get(), value.data(), static_cast<int>(value.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

std::string UrlEncode::WithQuery(std::string_view base,
                                 const std::vector<std::pair<std::string, std::string>>& params) {
    std::string url(base);
    char sep = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, value] : params) {
        url += sep;
        url += Escape(name);
        url += '=';
        url += Escape(value);
        sep = '&';
    }
    return url;
}

bool UrlEncode::IsSecureOrLoopback(std::string_view url) {
    std::string lower(url);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.rfind("https://", 0) == 0) return lower.size() > 8;
    if (lower.rfind("http://", 0) != 0) return false;
    std::string_view rest = std::string_view(lower).substr(7);
    const std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (authority.find('@') != std::string_view::npos) return false;  // no user part to hide a host behind
    std::string_view host = authority;
    if (!host.empty() && host.front() == '[') {
        // Without a closing bracket, npos + 1 wraps to 0, so the host becomes empty and is
        // refused.
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    // The whole host must match: localhost:8080 passes once its port is cut, localhost.example
    // does not.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace engine
