// The Android store's SDK as the game uses it: start with the game's client identity, log in, ask for
// the current account, and run the store's compliance (age and play-time) service for an account.
// Answers of Login and GetCurrentAccount arrive later, on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace TamselPuzzle {

class IStoreService {
  public:
    struct Options {
        std::string clientId;
        std::string clientToken;
        std::string clientPublicKey;
        std::string region = "CN";
        bool sdkLogging = false;
        // Compliance service: no account switching offered, age ranges used.
        bool complianceSwitchAccount = false;
        bool complianceUseAgeRange = true;
    };
    struct Account {
        std::string unionId;
    };
    enum class LoginOutcome { Success, Cancelled, Failed };
    struct LoginResult {
        LoginOutcome outcome = LoginOutcome::Failed;
        Account account;
        std::string error;
    };
    using ComplianceCallback = std::function<void(int code, const std::string& extra)>;

    virtual ~IStoreService() = default;

    // False when there is no store on this platform; then nothing else does anything useful.
    virtual bool Init(const Options& options) = 0;
    virtual void Login(const std::vector<std::string>& scopes, std::function<void(LoginResult)> done) = 0;
    virtual void GetCurrentAccount(std::function<void(std::optional<Account>)> done) = 0;
    virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;
    virtual void StartCompliance(const std::string& unionId) = 0;
};

}  // namespace TamselPuzzle
