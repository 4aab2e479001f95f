// Sensitive-word masking.
#include "online/WordFilter.h"

#include <unicode/uchar.h>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "platform/PlatformManager.h"
#include "platform/Utf8.h"

namespace TamselPuzzle {

namespace {
bool FilterOn() {
    return PlatformManager::Inst && PlatformManager::Inst->build.useWordFilter;
}
}  // namespace

std::wstring WordFilter::ToUpper(std::wstring_view text) {
    // ICU's simple mapping: every cased letter of any script, one character for one, so positions in
    // the upper-cased text are positions in the player's text.
    std::wstring out(text);
    for (auto& c : out) c = static_cast<wchar_t>(u_toupper(static_cast<UChar32>(c)));
    return out;
}

void WordFilter::Start() {
    _inst = this;
    if (!FilterOn() || _loaded) return;
    auto text = engine::Assets::LoadText(ListAsset);
    if (!text) {
        engine::Log::Warning("屏蔽词库读取失败");
        return;
    }
    std::string all;
    all.reserve(text->size());
    for (std::size_t i = 0; i < text->size(); ++i) {
        if ((*text)[i] == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') continue;
        all.push_back((*text)[i]);
    }
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = all.find('\n', start);
        lines.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    InitFilter(lines);
    engine::Log::Info(engine::Str("屏蔽词共", lines.size(), "行"));
    _loaded = true;
}

void WordFilter::InitFilter(const std::vector<std::string>& words) {
    _map = std::make_unique<Node>();
    for (const auto& word : words) {
        if (word.empty()) continue;
        Node* node = _map.get();
        for (wchar_t c : ToUpper(Utf8::ToWide(word))) {
            auto& child = node->children[c];
            if (!child) child = std::make_unique<Node>();
            node = child.get();
        }
        node->IsEnd = 1;
    }
}

int WordFilter::_matchLength(const std::wstring& upper, std::size_t beginIndex) {
    if (!_map || beginIndex >= upper.size()) return 0;
    // After a word's last character the walk stays where it was, so that character and its siblings
    // go on matching: with "AB" listed, "ABBB" is masked whole and "ABC" of a listed "ABC" never is.
    const Node* node = _map.get();
    bool wordEnd = false;
    int count = 0;
    while (true) {
        auto it = node->children.find(upper[beginIndex + static_cast<std::size_t>(count)]);
        if (it == node->children.end()) break;
        if (it->second->IsEnd) {
            wordEnd = true;
        } else {
            node = it->second.get();
        }
        ++count;
        if (beginIndex + static_cast<std::size_t>(count) >= upper.size()) break;
    }
    return wordEnd ? count : 0;
}

int WordFilter::_checkFilterWord(const std::string& txt, int beginIndex) {
    if (beginIndex < 0) return 0;
    return _matchLength(ToUpper(Utf8::ToWide(txt)), static_cast<std::size_t>(beginIndex));
}

std::string WordFilter::SearchFilterWordAndReplace(const std::string& txt) {
    if (!_map) return txt;
    const std::wstring original = Utf8::ToWide(txt);
    const std::wstring upper = ToUpper(original);
    std::wstring copy = original;
    bool masked = false;
    for (std::size_t i = 0; i < upper.size();) {
        const int n = _matchLength(upper, i);
        if (n == 0) {
            ++i;
            continue;
        }
        copy.replace(i, static_cast<std::size_t>(n), static_cast<std::size_t>(n), L'*');
        masked = true;
        i += static_cast<std::size_t>(n);
    }
    // Untouched text comes back byte for byte.
    return masked ? Utf8::FromWide(copy) : txt;
}

}  // namespace TamselPuzzle
