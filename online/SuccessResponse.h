// An answer whose code is the success code.
#pragma once

#include "online/BaseResponse.h"

namespace TamselPuzzle {

struct SuccessResponse : BaseResponse {};

}  // namespace TamselPuzzle
