// A parameterless callback list that can be subscribed to and unsubscribed from at any time, also
// from inside a handler.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace OrvelGame::AntiAddiction {

class AntiEvent {
  public:
    using Token = std::uint64_t;

    Token Subscribe(std::function<void()> handler) {
        handlers_.emplace_back(next_, std::move(handler));
        return next_++;
    }
    void Unsubscribe(Token token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == token) {
                handlers_.erase(it);
                return;
            }
        }
    }
    void Invoke() const {
        const auto copy = handlers_;
        for (const auto& [token, handler] : copy) handler();
    }
    std::size_t Count() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

  private:
    std::vector<std::pair<Token, std::function<void()>>> handlers_;
    Token next_ = 1;
};

}  // namespace OrvelGame::AntiAddiction
