// Term tables per language, the missing-term warnings and the language-changed subscribers.
#include "engine/data/Localization.h"

#include <cstdlib>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "engine/data/Paths.h"

namespace engine {
namespace {
using Terms = std::map<std::string, std::string, std::less<>>;

// terms belongs to language only once loaded is true; before that the table is empty and Loaded()
// fills it on the first lookup. warned holds the keys already reported as missing in the current
// language.
struct State {
    std::string language{Localization::kDefaultLanguage};
    bool loaded = false;
    Terms terms;
    std::set<std::string, std::less<>> warned;
};

// A function-local static is built on first use, so it is ready even for callers running during
// static initialisation.
State& TheState() {
    static State state;
    return state;
}

std::string AssetName(std::string_view language) {
    return Str("i18n/", language, ".json");
}

// Adds the texts of one term file; false when the file is not an object of texts.
bool AddTerms(const std::string& name, const Json::Value& file, Terms& terms) {
    if (!file.is_object()) {
        Log::Warning(Str("[Localization] asset ", name, ": expected an object of term texts"));
        return false;
    }
    for (const auto& [key, value] : file.items()) {
        if (!value.is_string()) {
            // A bad entry costs only itself; the remaining terms of the file are still added.
            Log::Warning(Str("[Localization] asset ", name, " field ", key, ": expected string"));
        } else if (!terms.emplace(key, value.get<std::string>()).second) {
            Log::Warning(Str("[Localization] asset ", name, ": term ", key, " defined twice"));
        }
    }
    return true;
}

// The main file "i18n/<language>.json" is required: without it the result is null. The part files
// are optional, and one that fails is logged and skipped.
std::optional<Terms> LoadTerms(std::string_view language) {
    // The language may come from the settings file: it names an asset only when it is a plain name.
    if (!Paths::IsSafeName(language, 32)) {
        Log::Warning(Str("[Localization] refused language name '", language, "'"));
        return std::nullopt;
    }
    std::string name = AssetName(language);
    auto parsed = Assets::LoadJson(name);
    if (!parsed) {
        Log::Warning(Str("[Localization] language '", language, "' not loaded: ", parsed.error));
        return std::nullopt;
    }
    Terms terms;
    if (!AddTerms(name, parsed.value, terms)) return std::nullopt;
    // Each area of the game keeps its terms in a file of its own under "i18n/<language>/".
    for (const auto& part : Assets::List(Str("i18n/", language), ".json")) {
        auto more = Assets::LoadJson(part);
        if (!more) {
            Log::Warning(Str("[Localization] ", more.error));
            continue;
        }
        AddTerms(part, more.value, terms);
    }
    return terms;
}

State& Loaded() {
    State& s = TheState();
    if (!s.loaded) {
        // Set before loading, so a language that fails to load leaves an empty table and is not
        // read again, with the same warning, on every lookup.
        s.loaded = true;
        s.terms = LoadTerms(s.language).value_or(Terms{});
    }
    return s;
}

// Appends the code points of UTF-8 text; malformed bytes are skipped.
void AddCodePoints(std::string_view text, std::set<char32_t>& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned char c = *p;
        // Counts the continuation bytes from the lead byte's high bits: 110 means 1, 1110 means 2,
        // 11110 means 3. A stray continuation byte gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // The sequence needs extra + 1 bytes, so one cut off at the end of the text is rejected
        // before p[i] could read past it.
        if (extra < 0 || end - p <= extra) {
            ++p;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes.
        // For E2 82 AC this starts with 2, then gives 0x82, then 0x20AC.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        if (ok) out.insert(cp);
        // After a broken sequence only the lead byte is skipped, so a valid character starting
        // right behind it is still found.
        p += ok ? extra + 1 : 1;
    }
}
}  // namespace

Localization::LanguageChangedEvent Localization::OnLanguageChanged;

Localization::LanguageChangedEvent::Token Localization::LanguageChangedEvent::Subscribe(
    std::function<void()> handler) {
    // Tokens are running numbers, not positions, so erasing one handler does not disturb the
    // tokens of the others.
    Token token = next_++;
    handlers_.emplace_back(token, std::move(handler));
    return token;
}

bool Localization::LanguageChangedEvent::Unsubscribe(Token token) {
    auto it =
        std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == token; });
    if (it == handlers_.end()) return false;
    handlers_.erase(it);
    return true;
}

void Localization::LanguageChangedEvent::Invoke() {
    // Handlers may subscribe or unsubscribe while running, which would invalidate iterators into
    // handlers_. Looping over a copy avoids that; a handler added meanwhile waits for the next
    // Invoke().
    auto snapshot = handlers_;
    for (auto& entry : snapshot) {
        const auto token = entry.first;
        auto& handler = entry.second;
        // A handler removed by an earlier one in this same round is still in the copy, so it is
        // looked up again before the call.
        bool still =
            std::any_of(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == token; });
        if (still && handler) handler();
    }
}

// The new table is loaded before any state changes, so on failure the old language and its terms
// stay in use.
bool Localization::SetLanguage(std::string_view language) {
    State& s = TheState();
    if (s.loaded && s.language == language) return true;
    auto terms = LoadTerms(language);
    if (!terms) return false;
    bool changed = s.language != language;
    s.language = std::string(language);
    s.terms = std::move(*terms);
    s.loaded = true;
    s.warned.clear();
    // Runs last, so handlers that call Get() already see the new language. Loading the current
    // language for the first time does not notify anyone.
    if (changed) OnLanguageChanged.Invoke();
    return true;
}

const std::string& Localization::CurrentLanguage() {
    return TheState().language;
}

std::optional<std::string> Localization::TryGet(std::string_view key) {
    const Terms& terms = Loaded().terms;
    auto it = terms.find(key);
    if (it == terms.end()) return std::nullopt;
    return it->second;
}

// Falls back to the key itself, so the caller has something to show. Each missing key is logged
// once until the language is switched or Reset() is called.
std::string Localization::Get(std::string_view key) {
    if (auto text = TryGet(key)) return *text;
    State& s = TheState();
    if (s.warned.insert(std::string(key)).second) {
        Log::Warning(Str("[Localization] no term '", key, "' in language '", s.language, "'"));
    }
    return std::string(key);
}

// "zh_CN.UTF-8" is cut at the first separator to "zh". If no such language is listed, or the
// locale is empty, the default is returned.
std::string Localization::LanguageOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    for (const auto& known : Languages()) {
        if (!language.empty() && known == language) return known;
    }
    return std::string(kDefaultLanguage);
}

std::string Localization::SystemLocale() {
    // The first variable with a non-empty value wins, in this order; one set to "" counts as
    // unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "";
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> out;
    for (const auto& name : Assets::List("i18n", ".json")) {
        std::string_view file = std::string_view(name).substr(5);  // after "i18n/"
        file.remove_suffix(5);                                     // ".json"
        // An asset named just "i18n/.json" leaves nothing after both cuts and is no language.
        if (!file.empty()) out.emplace_back(file);
    }
    return out;
}

// Loads each language into a temporary table, leaving the current one untouched. The set makes the
// result free of duplicates and sorted by code point.
std::u32string Localization::AllCharacters() {
    std::set<char32_t> chars;
    for (const auto& language : Languages()) {
        if (auto terms = LoadTerms(language)) {
            for (const auto& [key, text] : *terms) AddCodePoints(text, chars);
        }
    }
    return std::u32string(chars.begin(), chars.end());
}

// Sets the default language directly, so no handler is called; its terms are read again at the
// next lookup.
void Localization::Reset() {
    State& s = TheState();
    s.language = std::string(kDefaultLanguage);
    s.loaded = false;
    s.terms.clear();
    s.warned.clear();
    OnLanguageChanged.Clear();
}

}  // namespace engine
