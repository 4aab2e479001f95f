// The storage facade's one implementation: the encrypted file store with its default settings under
// the player's data folder, and the file system's folder operations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/save/MultiPlatformToolBase.h"
#include "levels/save/SaveFileStore.h"

namespace TamselPuzzle {

class MultiPlatformToolDefaul : public MultiPlatformToolBase {
  public:
    void Init() override { isInit = true; }

    std::string PersistentDataPath() const override;
    bool CreateDirectory(const std::string& path) override;
    bool Exists(const std::string& path) const override;
    std::vector<std::string> GetFiles(const std::string& path,
                                      const std::string& searchPattern) const override;

  protected:
    bool SaveEncoded(const std::string& path, const engine::Bytes& encoded) override;
    std::optional<engine::Bytes> LoadEncoded(const std::string& identifier) override;

  private:
    // Default settings; relative names are taken under the data folder, which tests may move.
    SaveFileStore _store() const;
};

}  // namespace TamselPuzzle
