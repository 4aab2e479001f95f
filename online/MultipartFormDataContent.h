// A multipart form-data body built by the caller: named parts and headers of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Http.h"

namespace TamselPuzzle {

class MultipartFormDataContent {
  public:
    // A plain-text part in UTF-8.
    void Add(std::string name, std::string_view text);
    // A binary part.
    void Add(std::string name, const engine::Bytes& bytes);
    void AddHeader(std::string name, std::string value);
    // Header names compare in any letter case.
    bool HasHeader(std::string_view name) const;

    const std::vector<engine::HttpPart>& Parts() const { return parts_; }
    const std::vector<engine::HttpHeader>& Headers() const { return headers_; }

  private:
    std::vector<engine::HttpPart> parts_;
    std::vector<engine::HttpHeader> headers_;
};

}  // namespace TamselPuzzle
