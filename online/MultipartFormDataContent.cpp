// A multipart body.
#include "online/MultipartFormDataContent.h"

#include <algorithm>
#include <cctype>

namespace TamselPuzzle {

// Collects the parts and headers of a multipart body in the order they are added, for a request to
// copy later. Text and binary parts differ just in their content type, and repeated names are kept
// side by side.
void MultipartFormDataContent::Add(std::string name, std::string_view text) {
    parts_.push_back({std::move(name), engine::Bytes(text.begin(), text.end()), "text/plain; charset=utf-8"});
}

void MultipartFormDataContent::Add(std::string name, const engine::Bytes& bytes) {
    parts_.push_back({std::move(name), bytes, "application/octet-stream"});
}

void MultipartFormDataContent::AddHeader(std::string name, std::string value) {
    headers_.push_back({std::move(name), std::move(value)});
}

// The four-iterator std::equal also compares lengths, so "Token" matches "token" but "tok" does
// not. The casts keep negative chars out of std::tolower, where they would be undefined.
bool MultipartFormDataContent::HasHeader(std::string_view name) const {
    return std::any_of(headers_.begin(), headers_.end(), [name](const engine::HttpHeader& h) {
        return std::equal(h.name.begin(), h.name.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    });
}

}  // namespace TamselPuzzle
