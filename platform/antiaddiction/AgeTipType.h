// The age rating shown on the age-tip buttons.
#pragma once

namespace OrvelGame::AntiAddiction {

enum class AgeTipType { Eight = 0, Twelve = 1, Sixteen = 2 };

}  // namespace OrvelGame::AntiAddiction
