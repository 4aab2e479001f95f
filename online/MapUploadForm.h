// The form of a map upload.
#pragma once

#include <string>

#include "online/BasePostForm.h"

namespace TamselPuzzle {

class MapUploadForm : public BasePostForm {
  public:
    MapUploadForm(int diff, std::string title, std::string desc)
        : difficult(diff), map_title(std::move(title)), map_desc(std::move(desc)) {}

    int difficult = 0;
    std::string map_title;
    std::string map_desc;

    nlohmann::json ToJson() const override {
        return {{"difficult", difficult}, {"map_title", map_title}, {"map_desc", map_desc}};
    }
};

}  // namespace TamselPuzzle
