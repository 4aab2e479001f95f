// The modal overlay that blocks the scene under a panel. It is on while anybody holds it: the plain
// holder that EnableBlocking/DisableBlocking switch, or a modal panel that holds it by its view name until
// that panel closes, so closing a menu behind an open panel does not take the overlay away from it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace TamselPuzzle {

class ModalOverlay {
  public:
    static void EnableBlocking() {
        _plain = true;
        _update();
        engine::Log::Debug("ModalOverlay.EnableBlocking");
    }
    static void DisableBlocking() {
        _plain = false;
        _update();
        engine::Log::Debug("ModalOverlay.DisableBlocking");
    }
    // A panel holds the overlay while it is open (once, however often it asks).
    static void Hold(std::string_view owner) {
        if (std::find(_owners.begin(), _owners.end(), owner) == _owners.end()) _owners.emplace_back(owner);
        _update();
        engine::Log::Debug("ModalOverlay.Hold " + std::string(owner));
    }
    static void Release(std::string_view owner) {
        std::erase(_owners, std::string(owner));
        _update();
        engine::Log::Debug("ModalOverlay.Release " + std::string(owner));
    }
    static bool IsHeldBy(std::string_view owner) {
        return std::find(_owners.begin(), _owners.end(), owner) != _owners.end();
    }
    // Nobody holds it (a new scene).
    static void Reset() {
        _plain = false;
        _owners.clear();
        _update();
    }

    // Whether it blocks now; read-only for callers.
    static inline bool Blocking = false;

  private:
    static void _update() { Blocking = _plain || !_owners.empty(); }
    static inline bool _plain = false;
    static inline std::vector<std::string> _owners;
};

}  // namespace TamselPuzzle
