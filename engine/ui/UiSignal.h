// A list of listeners a UI element calls when something happens to it (a click, a new value).
//
//   button->onClick.AddListener([] { ... });
//   int id = slider->onValueChanged.AddListener([](float v) { ... });
//   slider->onValueChanged.RemoveListener(id);
//
// Listeners run in the order they were added. A listener may add or remove listeners: the call runs
// the listeners present when it began. Main thread only.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <typename... Args>
class UiSignal {
  public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) e.fn(args...);
    }

  private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine::ui
