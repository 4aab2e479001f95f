// Gives a model the material of the current language on its first frame: Chinese in the mainland
// build for "zh-CN", a hybrid look for the other Chinese variants (and "zh-CN" elsewhere), English for
// every other language.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace TamselPuzzle {

class LocalizedMaterial : public engine::Component {
  public:
    enum class Look { Chinese, English, Hybrid };

    // "zh" is the game's own code for its (simplified) Chinese texts, so it counts as "zh-CN".
    static inline const std::vector<std::string> LangMainland{"zh-CN", "zh"};
    static inline const std::vector<std::string> LangZh{"zh-HK", "zh-MO", "zh-SG", "zh-TW"};

    // One material per slot of the renderer; the renderer here draws one, the first.
    std::vector<std::shared_ptr<engine::Material>> matChinese;
    std::vector<std::shared_ptr<engine::Material>> matEnglish;
    std::vector<std::shared_ptr<engine::Material>> matHybrid;
    engine::MeshRenderer* meshRdr = nullptr;

    void Start() override;
    void LocalizeMaterial();
    // Exact, case-sensitive language codes.
    static Look LookFor(std::string_view language, bool isCN);
};

}  // namespace TamselPuzzle
