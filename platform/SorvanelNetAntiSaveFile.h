// The anti-addiction record of a logged-in player, kept on the makers' web service as the user's
// `antiAddictionInfo` (a JSON object of string members) and uploaded whole at every save.
#pragma once

#include <string>

#include "platform/antiaddiction/AntiDictionarySaveFile.h"

namespace TamselPuzzle {

class SorvanelNetAntiSaveFile : public OrvelGame::AntiAddiction::AntiDictionarySaveFile {
  public:
    // A text that is no JSON object of string members is refused (logged) and gives an empty record.
    explicit SorvanelNetAntiSaveFile(const std::string& json);

    // True when the text was refused as damaged or foreign.
    bool refused = false;

    void SaveNowImplement() override;
};

}  // namespace TamselPuzzle
