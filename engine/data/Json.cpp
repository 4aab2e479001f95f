// Parsing with reported errors and the typed field readers.
#include "engine/data/Json.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {
const Json::Value& EmptyObject() {
    static const Json::Value empty = Json::Value::object();
    return empty;
}

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the prefix helps nobody.
std::string WithoutExceptionTag(std::string message) {
    if (!message.empty() && message[0] == '[') {
        auto end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    return message;
}
}  // namespace

// On failure the error holds at least the source and a colon, so it is never empty and Ok() is
// reliably false.
Json::ParseResult Json::Parse(std::string_view text, std::string_view source) {
    ParseResult result;
    try {
        result.value = Value::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        result.value = nullptr;
        result.error = Str(source, ": ", WithoutExceptionTag(e.what()));
    }
    return result;
}

Json::Reader::Reader(const Value& object, std::string source)
    : Reader(&object, std::move(source), "", std::make_shared<std::vector<std::string>>()) {
    // The delegated constructor has already stored the pointer and created the error list. A
    // non-object is reported once and replaced by the empty object, so later reads return defaults
    // and Find() can count on object_ being an object.
    if (!object.is_object()) {
        errors_->push_back(Str("file ", source_, ": expected object"));
        object_ = &EmptyObject();
    }
}

Json::Reader::Reader(const Value* object, std::string source, std::string prefix,
                     std::shared_ptr<std::vector<std::string>> errors)
    : object_(object), source_(std::move(source)), prefix_(std::move(prefix)), errors_(std::move(errors)) {}

// The pointer leads into the value being read, not to a copy. A field that is present but null is
// found too, so the typed readers report it as a wrong type instead of treating it as missing.
const Json::Value* Json::Reader::Find(std::string_view field) const {
    auto it = object_->find(field);
    return it == object_->end() ? nullptr : &*it;
}

bool Json::Reader::Has(std::string_view field) const {
    return Find(field) != nullptr;
}

// prefix_ already ends in a dot when nested: "levels[2]." and "mapName" give "field
// levels[2].mapName".
void Json::Reader::Expected(std::string_view field, std::string_view kind) {
    errors_->push_back(Str("file ", source_, " field ", prefix_, field, ": expected ", kind));
}

int Json::Reader::Int(std::string_view field, int def) {
    const Value* v = Find(field);
    if (!v) return def;
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    // Unsigned is tested first because is_number_integer() is true for unsigned values as well,
    // and a huge one read as int64 would wrap. 2147483648 fails the range test and falls through
    // to the error below.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(hi)) return static_cast<int>(u);
    } else if (v->is_number_integer()) {
        auto i = v->get<std::int64_t>();
        if (i >= lo && i <= hi) return static_cast<int>(i);
    } else if (v->is_number_float()) {
        double d = v->get<double>();
        // Accepts 1280.0 but not 12.5. The range is tested before the cast, since casting a double
        // outside the range of int is undefined.
        if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi) return static_cast<int>(d);
    }
    Expected(field, "integer");
    return def;
}

// is_number() covers integers too, so a field written as 2 reads as 2.0 without an error.
double Json::Reader::Double(std::string_view field, double def) {
    const Value* v = Find(field);
    if (!v) return def;
    if (v->is_number()) return v->get<double>();
    Expected(field, "number");
    return def;
}

float Json::Reader::Float(std::string_view field, float def) {
    const Value* v = Find(field);
    if (!v) return def;
    if (v->is_number()) return static_cast<float>(v->get<double>());
    Expected(field, "number");
    return def;
}

bool Json::Reader::Bool(std::string_view field, bool def) {
    const Value* v = Find(field);
    if (!v) return def;
    if (v->is_boolean()) return v->get<bool>();
    Expected(field, "boolean");
    return def;
}

std::string Json::Reader::String(std::string_view field, std::string def) {
    const Value* v = Find(field);
    if (!v) return def;
    if (v->is_string()) return v->get<std::string>();
    Expected(field, "string");
    return def;
}

Json::Reader Json::Reader::Object(std::string_view field) {
    const Value* v = Find(field);
    std::string prefix = Str(prefix_, field, ".");
    if (v && v->is_object()) return Reader(v, source_, std::move(prefix), errors_);
    if (v) Expected(field, "object");
    return Reader(&EmptyObject(), source_, std::move(prefix), errors_);
}

std::vector<Json::Reader> Json::Reader::Objects(std::string_view field) {
    std::vector<Reader> out;
    const Value* v = Array(field);
    if (!v) return out;
    for (std::size_t i = 0; i < v->size(); ++i) {
        // The index is the position in the file, so skipped elements do not shift the names of
        // later ones. The returned vector can be shorter than the array, and its positions need
        // not match these indices.
        std::string name = Str(field, "[", i, "]");
        const Value& element = (*v)[i];
        if (element.is_object()) {
            out.push_back(Reader(&element, source_, Str(prefix_, name, "."), errors_));
        } else {
            Expected(name, "object");
        }
    }
    return out;
}

// A missing field returns null silently; only a present value of another kind is recorded.
// Objects() relies on this and adds no error of its own.
const Json::Value* Json::Reader::Array(std::string_view field) {
    const Value* v = Find(field);
    if (!v) return nullptr;
    if (v->is_array()) return v;
    Expected(field, "array");
    return nullptr;
}

// The list is shared, so calling this on a nested reader also returns the errors of its parent and
// siblings.
std::string Json::Reader::ErrorText() const {
    std::string out;
    for (const auto& e : *errors_) {
        if (!out.empty()) out += '\n';
        out += e;
    }
    return out;
}

}  // namespace engine
