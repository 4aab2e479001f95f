// One block picture of the toy maker (stand-in).
#include "ui/ToyBlockImage.h"

#include "world/objects/ToyCodeTable.h"

namespace TamselPuzzle {

float ToyBlockImage::GetToyHeight(std::string_view toyName) {
    return ToyCodeTable::PictureHeight(toyName).value_or(0.f);
}

}  // namespace TamselPuzzle
