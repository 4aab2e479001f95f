// The store where there is none (desktop builds): it does not start, a login fails with "store not
// available" and there is no current account. Answers come on the next main-thread pass, as a real
// store's would.
#pragma once

#include "platform/IStoreService.h"

namespace TamselPuzzle {

class NullStoreService : public IStoreService {
  public:
    static constexpr const char* kNotAvailable = "store not available";

    bool Init(const Options&) override { return false; }
    void Login(const std::vector<std::string>& scopes, std::function<void(LoginResult)> done) override;
    void GetCurrentAccount(std::function<void(std::optional<Account>)> done) override;
    void RegisterComplianceCallback(ComplianceCallback) override {}
    void StartCompliance(const std::string&) override {}
};

}  // namespace TamselPuzzle
