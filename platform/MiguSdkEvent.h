// A subscriber list of the desktop store bridge; adding and removing are safe from any thread, and
// raising calls a copy of the list, so a handler may change it.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace TamselPuzzle {

template <typename T>
class MiguSdkEvent {
  public:
    using Token = std::uint64_t;
    using Handler = std::function<void(const T&)>;

    Token Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(next_, std::move(handler));
        return next_++;
    }
    void Remove(Token token) {
        std::lock_guard lock(mutex_);
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == token) {
                handlers_.erase(it);
                return;
            }
        }
    }
    bool Empty() const {
        std::lock_guard lock(mutex_);
        return handlers_.empty();
    }
    void Raise(const T& value) const {
        std::vector<std::pair<Token, Handler>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (const auto& [token, handler] : copy) handler(value);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Token, Handler>> handlers_;
    Token next_ = 1;
};

}  // namespace TamselPuzzle
