// Texts by term key in the current language, from the assets "i18n/<language>.json" and every
// "i18n/<language>/*.json" beside it (each one flat JSON object: term key -> text; a key defined in
// two files warns and the first file read keeps it).
//
//   engine::Localization::SetLanguage("zh");
//   label = engine::Localization::Get("Menu/level_title_placeholder");
//   auto token = engine::Localization::OnLanguageChanged.Subscribe([this] { Refresh(); });
//   engine::Localization::OnLanguageChanged.Unsubscribe(token);
//
// The language starts as "en" and its file is read on first use. Get() of a missing term returns the
// key itself and warns once per key and language; TryGet() is the silent lookup for code that asks
// whether a text is a term at all.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Localization {
  public:
    // Subscribers called after the current language changed. Subscribing or unsubscribing from
    // inside a handler is allowed; a handler removed during a call is not called afterwards.
    class LanguageChangedEvent {
      public:
        using Token = std::uint64_t;
        Token Subscribe(std::function<void()> handler);
        bool Unsubscribe(Token token);
        std::size_t Count() const { return handlers_.size(); }
        void Clear() { handlers_.clear(); }

      private:
        friend class Localization;
        void Invoke();
        std::vector<std::pair<Token, std::function<void()>>> handlers_;
        Token next_ = 1;
    };
    static LanguageChangedEvent OnLanguageChanged;

    static constexpr std::string_view kDefaultLanguage = "en";

    // Loads the language's terms; on a missing or damaged file logs a warning, keeps the current
    // language and returns false. Subscribers hear of it only when the language actually changed.
    static bool SetLanguage(std::string_view language);
    static const std::string& CurrentLanguage();

    static std::string Get(std::string_view key);
    static std::optional<std::string> TryGet(std::string_view key);
    static bool HasTerm(std::string_view key) { return TryGet(key).has_value(); }

    // The language of a system locale ("zh_CN.UTF-8", "en_US", "C") among Languages(): its language
    // part when a file has it, else kDefaultLanguage.
    static std::string LanguageOfLocale(std::string_view locale);
    // The system's locale from LC_ALL, LC_MESSAGES or LANG, first set wins; "" when none is.
    static std::string SystemLocale();

    // The languages with a file among the assets, sorted ("en", "zh").
    static std::vector<std::string> Languages();
    // Every distinct character (code point) of every language file's texts, sorted ascending: what
    // the font atlas must hold.
    static std::u32string AllCharacters();

    // Back to "en" with nothing loaded, no warnings remembered and no subscribers.
    static void Reset();
};

}  // namespace engine
