// Language-dependent materials.
#include "platform/LocalizedMaterial.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Localization.h"
#include "engine/scene3d/MeshRenderer.h"
#include "platform/PlatformManager.h"

namespace TamselPuzzle {

namespace {
// Compares whole strings, so a code with an extra suffix such as "zh-CN-x" is not found.
bool Holds(const std::vector<std::string>& list, std::string_view code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}
}  // namespace

// isCN matters just for the mainland list: "zh" gives Chinese when it is true and Hybrid when
// false, while "zh-TW" gives Hybrid either way and "fr" gives English.
LocalizedMaterial::Look LocalizedMaterial::LookFor(std::string_view language, bool isCN) {
    if (Holds(LangMainland, language)) return isCN ? Look::Chinese : Look::Hybrid;
    if (Holds(LangZh, language)) return Look::Hybrid;
    return Look::English;
}

void LocalizedMaterial::Start() {
    // The renderer has to be found first, because LocalizeMaterial returns without doing anything
    // while meshRdr is null.
    meshRdr = gameObject()->GetComponent<engine::MeshRenderer>();
    LocalizeMaterial();
}

void LocalizedMaterial::LocalizeMaterial() {
    if (!meshRdr) return;
    const Look look = LookFor(engine::Localization::CurrentLanguage(), PlatformManager::IsCN());
    const auto& set = look == Look::Chinese ? matChinese : look == Look::Hybrid ? matHybrid : matEnglish;
    // An empty set leaves the model's own material.
    if (!set.empty()) meshRdr->SetSharedMaterial(set.front());
}

}  // namespace TamselPuzzle
