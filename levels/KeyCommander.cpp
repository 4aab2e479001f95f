// The key sequence watcher.
#include "levels/KeyCommander.h"

#include <algorithm>
#include <utility>

#include "input/ControlManager.h"
#include "levels/GameSceneManager.h"

namespace TamselPuzzle {

void KeyCommander::Update() {
    // Keys pressed in the same frame reach CheckKey in this table's order, so Up is taken before
    // B.
    static constexpr std::pair<KeyCode, Key> kWatched[] = {
        {KeyCode::UpArrow, Key::Up},
        {KeyCode::DownArrow, Key::Down},
        {KeyCode::LeftArrow, Key::Left},
        {KeyCode::RightArrow, Key::Right},
        {KeyCode::A, Key::A},
        {KeyCode::B, Key::B},
    };
    for (const auto& watched : kWatched)
        if (ControlManager::GetKeyDown(watched.first)) CheckKey(watched.second);
}

void KeyCommander::CheckKey(Key key) {
    _currentSeq.push_back(key);
    if (_currentSeq.size() < _secretCodeSeq.size()) return;
    if (std::equal(_currentSeq.begin(), _currentSeq.end(), _secretCodeSeq.begin(), _secretCodeSeq.end())) {
        // Emptied before the event, so the next match needs ten new keys.
        _currentSeq = {};
        GameSceneManager::SecretCodeToNextLevelEvent();
    } else {
        // A full window without a match loses only its oldest key. Nine remain, so wrong keys
        // before a correct sequence do not spoil it.
        _currentSeq.erase(_currentSeq.begin());
    }
}

}  // namespace TamselPuzzle
