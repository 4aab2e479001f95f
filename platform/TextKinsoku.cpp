// Line-start punctuation fix.
#include "platform/TextKinsoku.h"

#include <regex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/Utf8.h"
#include "ui/UiText.h"

namespace TamselPuzzle {

// One regular-expression group of alternatives. UpdateFormatting uses it alone and inside a larger
// pattern, so a replacement list must also be a valid expression that can stand as one
// alternative.
const std::string TextKinsoku::kDefaultPuncList =
    "(\\！|\\？|\\，|\\。|\\》|\\）|\\：|\\”|\\’|\\、|\\；|\\+|\\-|\\!|\\?|\\,|\\.|\\.\"|\\!\"|\\?\"|\\=)";

void TextKinsoku::Start() {
    _text = gameObject()->GetComponent<UiText>();
    UpdateFormatting();
}

void TextKinsoku::UpdateFormatting() {
    // A label's localisation may ask before this component's first frame.
    if (!_text) _text = gameObject()->GetComponent<UiText>();
    if (!_text) {
        engine::Log::Warning("<color=cyan>[kinsoku]</color> text component not found in " +
                             gameObject()->name());
        return;
    }
    std::wregex punc, tail;
    try {
        const std::wstring list = Utf8::ToWide(puncList);
        punc = std::wregex(list);
        // Matches one character and the run of punctuation or colour tags after it at the line's
        // end, so that the whole run moves down together.
        tail = std::wregex(L".(</color>|<color=#\\w{6}>|" + list + L")+$");
    } catch (const std::regex_error& e) {
        engine::Log::Warning("<color=cyan>[kinsoku]</color> bad punctuation list in " + gameObject()->name() +
                             ": " + e.what());
        return;
    }
    const std::vector<int> starts =
        _text->TextGenerator().LineStarts(_text->text, _text->GetGenerationSettings(_text->rectSize));
    textStr = Utf8::ToWide(_text->text);
    const int size = static_cast<int>(textStr.size());
    int index = -1;
    for (std::size_t l = 1; l < starts.size(); ++l) {
        const int first = starts[l];
        const int prev = starts[l - 1];
        // Skips empty lines and a start beyond the text, which keeps both substr calls in range.
        if (first <= prev || first >= size) continue;
        if (!std::regex_search(textStr.substr(first, 1), punc)) continue;
        const std::wstring previous = textStr.substr(prev, first - prev);
        std::wsmatch m;
        if (std::regex_search(previous, m, tail)) {
            // With "AB。" before a line starting with "，", the match is "B。" (length 2) and first
            // is 3, so the break goes in at 1: "A", then "B。，".
            index = first - static_cast<int>(m.length(0));
            break;
        }
        // Without such a run, only the last character moves: "ABC" before "，D" gives 2, so "AB",
        // then "C，D".
        index = first - 1;
    }
    if (index >= 0) {
        textStr.insert(static_cast<std::size_t>(index), 1, L'\n');
        _text->text = Utf8::FromWide(textStr);
    }
    _text->SetVerticesDirty();
}

}  // namespace TamselPuzzle
