// The settings record's login name.
#include "levels/save/GameSaveSettings.h"

namespace TamselPuzzle {

void GameSaveSettings::set_login_info(std::string_view user, std::string_view /*password*/) {
    last_login_user = std::string(user);
    last_login_password.clear();
}

}  // namespace TamselPuzzle
