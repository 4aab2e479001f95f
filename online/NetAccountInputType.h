// The rule set of an account field.
#pragma once

namespace TamselPuzzle {

enum class NetAccountInputType { Login = 0, AccountRegister = 1, PhoneRegister = 2 };

}  // namespace TamselPuzzle
