/*
 * Builds stored names: key "Pay" becomes "Anti_Pay", or "Anti_a1_Pay" for account "a1".
 */
#include "platform/antiaddiction/AntiBaseSaveFile.h"

namespace OrvelGame::AntiAddiction {

std::string AntiBaseSaveFile::ExchangeKey(std::string_view key) const {
    std::string out = "Anti_";
    if (!account.empty()) out += account + "_";
    out += key;
    return out;
}

}  // namespace OrvelGame::AntiAddiction
