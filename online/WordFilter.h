// The local sensitive-word filter: a word list from the assets in a character tree, and the masking
// of every listed word in a text by one "*" per character. Off unless the build's useWordFilter is set.
// The tree is shared by every field and built once per process.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class WordFilter : public engine::Component {
  public:
    static constexpr std::string_view kAssetName = "word_filter.txt";
    // The asset read; another scene setting may name another list.
    static inline std::string ListAsset{kAssetName};

    struct Node {
        int IsEnd = 0;
        std::map<wchar_t, std::unique_ptr<Node>> children;
    };

    static inline WordFilter* _inst = nullptr;
    static inline bool _loaded = false;
    static inline std::unique_ptr<Node> _map;

    // Loads the list when the switch is on and no list was read yet.
    void Start() override;
    void OnDestroy() override {
        if (_inst == this) _inst = nullptr;
    }

    // `txt` with every matched stretch masked; unchanged without a tree.
    static std::string SearchFilterWordAndReplace(const std::string& txt);
    // Characters to mask at `beginIndex` (code points): the longest listed word starting there, 0 for none.
    static int _checkFilterWord(const std::string& txt, int beginIndex);
    static void InitFilter(const std::vector<std::string>& words);
    // Upper case for comparison (ASCII and what the C library's locale knows).
    static std::wstring ToUpper(std::wstring_view text);

    // Back to no list (tests).
    static void Reset() {
        _loaded = false;
        _map.reset();
    }

  private:
    static int _matchLength(const std::wstring& upper, std::size_t beginIndex);
};

}  // namespace TamselPuzzle
