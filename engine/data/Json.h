// JSON for settings assets and small data files: parsing that reports instead of throwing, and typed
// field readers that name the file and the field in every error.
//
//   auto parsed = engine::Json::Parse(text, "settings/BuildSettings.json");
//   if (!parsed) { engine::Log::Error(parsed.error); return false; }
//   engine::Json::Reader r(parsed.value, "settings/BuildSettings.json");
//   int width = r.Int("width", 1280);          // missing: the default
//   bool store = r.Bool("storeBuild", false);  // wrong type: the default, and an error is recorded
//   if (!r.Ok()) engine::Log::Error(r.ErrorText());
//
// Errors read "file <source> field <field>: expected <kind>"; fields of nested objects are named with
// dots and indices ("levels[2].mapName"). A Reader points into the value it reads: keep the value alive.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Json {
  public:
    using Value = nlohmann::json;

    struct ParseResult {
        Value value;        // null when parsing failed
        std::string error;  // empty on success: "<source>: parse error at line 3, column 7: ..."
        bool Ok() const { return error.empty(); }
        explicit operator bool() const { return Ok(); }
    };

    // `source` names the text in the error (a file or asset name).
    static ParseResult Parse(std::string_view text, std::string_view source);

    // Typed reads of one object's fields. Missing fields give the default silently; a field of the
    // wrong type gives the default and records an error. Readers made by Object()/Objects() share
    // their parent's error list.
    class Reader {
      public:
        Reader(const Value& object, std::string source);
        Reader(Value&&, std::string) = delete;  // it would point into a dead temporary

        bool Has(std::string_view field) const;
        int Int(std::string_view field, int def = 0);  // integral numbers in int range only
        float Float(std::string_view field, float def = 0.0f);
        double Double(std::string_view field, double def = 0.0);
        bool Bool(std::string_view field, bool def = false);
        std::string String(std::string_view field, std::string def = {});
        // A nested object; missing or of the wrong type reads as an empty object.
        Reader Object(std::string_view field);
        // An array of objects; elements that are not objects are skipped with an error.
        std::vector<Reader> Objects(std::string_view field);
        // A raw array, or nullptr when missing or not an array.
        const Value* Array(std::string_view field);
        // Records "expected <kind>" for a field whose value a caller found unusable (a bad colour code).
        void Invalid(std::string_view field, std::string_view kind) { Expected(field, kind); }

        bool Ok() const { return errors_->empty(); }
        const std::vector<std::string>& Errors() const { return *errors_; }
        // Every error, one a line.
        std::string ErrorText() const;

      private:
        Reader(const Value* object, std::string source, std::string prefix,
               std::shared_ptr<std::vector<std::string>> errors);
        const Value* Find(std::string_view field) const;
        void Expected(std::string_view field, std::string_view kind);

        const Value* object_;
        std::string source_;
        std::string prefix_;
        std::shared_ptr<std::vector<std::string>> errors_;
    };
};

}  // namespace engine
