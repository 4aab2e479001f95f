// A store that is not there.
#include "platform/NullStoreService.h"

#include <utility>

#include "engine/core/MainThread.h"

namespace TamselPuzzle {

// An empty callback ends the call before anything is posted. Otherwise the callback is moved into
// the posted task, which owns it until it runs.
void NullStoreService::Login(const std::vector<std::string>&, std::function<void(LoginResult)> done) {
    if (!done) return;
    engine::MainThread::Post([done = std::move(done)] {
        LoginResult r;
        r.outcome = LoginOutcome::Failed;
        r.error = kNotAvailable;
        done(r);
    });
}

// Same path as Login, with nullopt as the answer.
void NullStoreService::GetCurrentAccount(std::function<void(std::optional<Account>)> done) {
    if (!done) return;
    engine::MainThread::Post([done = std::move(done)] { done(std::nullopt); });
}

}  // namespace TamselPuzzle
