// Query strings for GET requests: each value percent-encoded as UTF-8 by curl's own escaping.
//
//   std::string url = engine::UrlEncode::WithQuery("https://host/VerifyIdcard",
//                                                  {{"cardNo", number}, {"realName", name}});
//   // https://host/VerifyIdcard?cardNo=...&realName=%E5%BC%A0...
//
// Every byte but the unreserved ones (letters, digits, '-', '.', '_', '~') is escaped, so a value can
// never add a parameter or end the query. Values are taken as the UTF-8 bytes they hold.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class UrlEncode {
  public:
    static std::string Escape(std::string_view value);
    // `base` followed by '?' (or '&' when it holds a query already) and the escaped pairs in order.
    static std::string WithQuery(std::string_view base,
                                 const std::vector<std::pair<std::string, std::string>>& params);
    // True for https addresses, and for http only on a loopback host (127.0.0.1, localhost, [::1]).
    static bool IsSecureOrLoopback(std::string_view url);
};

}  // namespace engine
